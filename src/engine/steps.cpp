// The operations' run-time steps. "Pops t, s": t is the top of the stack, s
// the value under it, and a two-operand operation reads `s OP t`. A byte
// operand of 256 or more raises the error the operation names.
#include "engine/steps.h"

#include <string>

#include "engine/engine.h"

namespace step {

namespace {

using e = engine_error;

uint16_t truth(bool b) { return b ? 1 : 0; }
// Takes the whole range 0x7F00 to 0x7FFF as carried, which is wider than the steps carried and
// available: they compare with with_location exactly.
bool carried_place(uint16_t location) { return (location >> 8) == 0x7F; }

// Object t's location word, for any t below 256: the table need not hold
// the object (only OBJ, WEIG, the list, and GET and DROP for the weight of
// an object they move, read its record).
uint16_t &place(play &p, uint16_t t) {
  return p.state.location[p.byte_operand(t, e::object_not_found)];
}

// Trace only: the caller has already stored the new location.
void moved(play &p, uint8_t object, uint16_t to) {
  if (!p.tracing()) return;
  if (to == with_location) p.changed("object %u to carried", object);
  else p.changed("object %u to room %u", object, to);
}

uint8_t marker(play &p) { return p.byte_operand(p.pop(), e::illegal_value); }
// Counters run from 0 to 127, a tighter limit than a byte operand's: 128 raises illegal_value.
uint8_t counter_number(play &p, uint16_t t) {
  if (t >= 128) p.fail(e::illegal_value);
  return static_cast<uint8_t>(t);
}
// Reads the counter back for the trace, so it must be called after the change.
void counter_changed(play &p, uint8_t c) {
  if (p.tracing()) p.changed("counter %u = %u", c, p.state.counters[c]);
}

}  // namespace

void nothing(play &) {}

void bit_and(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(s & t);
}
void bit_or(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(s | t);
}
// A logical NOT, unlike its bitwise neighbours: 0 gives 1 and 5 gives 0.
void bit_not(play &p) { p.push(truth(p.pop() == 0)); }
void bit_xor(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(s ^ t);
}

void hold(play &p) { p.hold(p.pop()); }

// GET and DROP test the location word first: an object the table lacks
// fails as any other would ("You can't see that.", "You haven't got that."),
// and is error 5 only once it would be moved.
void get(play &p) {
  uint16_t t = p.pop();
  uint16_t &loc = place(p, t);
  auto n = static_cast<uint8_t>(t);
  if (carried_place(loc)) return p.fails_with(system_message::already_got);
  if (loc != p.state.room) return p.fails_with(system_message::cannot_see);
  record r = p.object_record(n);
  unsigned total = unsigned{object_weight(r)} + p.state.weight;
  if (total > 255 || total > p.state.strength) return p.fails_with(system_message::too_heavy);
  loc = with_location;
  p.state.weight = static_cast<uint8_t>(total);
  moved(p, n, loc);
}

void drop(play &p) {
  uint16_t t = p.pop();
  uint16_t &loc = place(p, t);
  auto n = static_cast<uint8_t>(t);
  if (!carried_place(loc)) return p.fails_with(system_message::not_got);
  record r = p.object_record(n);
  loc = p.state.room;
  p.state.weight = static_cast<uint8_t>(p.state.weight - object_weight(r));
  moved(p, n, loc);
}

void swap(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  // Both operands are checked before either location changes, so a bad number leaves both objects
  // in place.
  uint16_t &a = place(p, t), &b = place(p, s);
  std::swap(a, b);
  moved(p, static_cast<uint8_t>(t), a);
  moved(p, static_cast<uint8_t>(s), b);
}

// The object is s and the place t: 5 then 12 on the stack puts object 5 in room 12. The place is
// stored unchecked, as a full 16-bit word.
void to(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  place(p, s) = t;
  moved(p, static_cast<uint8_t>(s), t);
}

void obj(play &p) { p.object_text(p.byte_operand(p.pop(), e::object_not_found)); }

void set(play &p) {
  uint8_t m = marker(p);
  p.state.markers.set(m);
  if (p.tracing()) p.changed("marker %u set", m);
}
void reset(play &p) {
  uint8_t m = marker(p);
  p.state.markers.reset(m);
  if (p.tracing()) p.changed("marker %u reset", m);
}
void is_set(play &p) { p.push(truth(p.state.markers.test(marker(p)))); }
void is_reset(play &p) { p.push(truth(!p.state.markers.test(marker(p)))); }

// The counter's number is on top, its value beneath. Only the value's low 8 bits are kept, so 300
// is stored as 44.
void counter_set(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  uint8_t c = counter_number(p, t);
  p.state.counters[c] = static_cast<uint8_t>(s);
  counter_changed(p, c);
}
void counter(play &p) { p.push(p.state.counters[counter_number(p, p.pop())]); }
void decrement(play &p) {
  uint8_t c = counter_number(p, p.pop());
  // Stops at 0 instead of wrapping to 255; increment likewise stops at 255.
  if (p.state.counters[c] > 0) p.state.counters[c]--;
  counter_changed(p, c);
}
void increment(play &p) {
  uint8_t c = counter_number(p, p.pop());
  if (p.state.counters[c] < 255) p.state.counters[c]++;
  counter_changed(p, c);
}
void counter_equals(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  // The value is compared in all 16 bits, so 256 or more equals no counter.
  p.push(truth(p.state.counters[counter_number(p, t)] == s));
}

// Shows the room without going there: state.room keeps its value, unlike in go_to.
void desc(play &p) { p.describe(p.pop()); }
void look(play &p) { p.describe(p.state.room); }
void mess(play &p) { p.message(p.pop()); }
void prin(play &p) { p.out().write(std::to_string(p.pop())); }

void random(play &p) {
  // The operand is cut to its low byte before the test for zero, so 256 raises rand_of_zero and
  // 257 acts as 1. The result lies between 0 and n - 1.
  uint8_t n = static_cast<uint8_t>(p.pop());
  if (n == 0) p.fail(e::rand_of_zero);
  p.push(p.next_random() % n);
}

// Signed 16-bit differences whose sign bit is clear: s <= t and s >= t.
void at_most(play &p) {
  // With s = 3 and t = 5 the difference is 2, so the answer is 1; with them exchanged it is
  // 0xFFFE, sign bit set, so 0. The difference wraps: s = 0 against t = 0x8000 also gives 0.
  uint16_t t = p.pop(), s = p.pop();
  p.push(truth((static_cast<uint16_t>(t - s) & 0x8000) == 0));
}
void at_least(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(truth((static_cast<uint16_t>(s - t) & 0x8000) == 0));
}
// The language leaves the order of these two pops open, which equality does not mind. Steps where
// the order matters, such as minus, pop into t and s in turn.
void equals(play &p) { p.push(truth(p.pop() == p.pop())); }

void save(play &p) { p.save_game(); }
void load(play &p) { p.load_game(); }

void here(play &p) { p.push(truth(place(p, p.pop()) == p.state.room)); }
void available(play &p) {
  uint16_t loc = place(p, p.pop());
  p.push(truth(loc == p.state.room || loc == with_location));
}
void carried(play &p) { p.push(truth(place(p, p.pop()) == with_location)); }

void plus(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(static_cast<uint16_t>(s + t));
}
void minus(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(static_cast<uint16_t>(s - t));
}

void turn(play &p) { p.push(p.state.turn()); }
void at(play &p) { p.push(truth(p.pop() == p.state.room)); }

// Unlike get, this needs no object record and looks at no weight. Location 0 counts as nowhere and
// is refused; an object already in the room simply stays.
void bring(play &p) {
  uint16_t t = p.pop();
  uint16_t &loc = place(p, t);
  if (carried_place(loc)) return p.fails_with(system_message::already_got);
  if (loc == 0) return p.fails_with(system_message::not_anywhere);
  loc = p.state.room;
  moved(p, static_cast<uint8_t>(t), loc);
}

// Goes to the object's room, and does nothing if it is carried. A location that is no room in the
// table ends in room_not_found, raised when go_to describes it.
void find(play &p) {
  uint16_t loc = place(p, p.pop());
  if (carried_place(loc)) return;
  p.go_to(loc);
}

// `s IN t`: t is the object, s the room.
void in(play &p) {
  uint16_t t = p.pop(), s = p.pop();
  p.push(truth(place(p, t) == s));
}

void okay(play &p) {
  p.system_text(system_message::okay);
  p.out().newline();
  // Stops the table once this step returns, so the rest of the condition is not run.
  p.wait();
}
void wait(play &p) { p.wait(); }
void quit(play &p) { p.quit(); }
void exit(play &p) { p.exit_game(); }

void room(play &p) { p.push(p.state.room); }
void noun(play &p) {
  uint16_t t = p.pop();
  // Either noun will do. A noun not typed is 0, so operand 0 holds whenever a noun slot is empty.
  p.push(truth(t == p.state.noun1 || t == p.state.noun2));
}
void verb(play &p) { p.push(truth(p.pop() == p.state.verb)); }
void adverb(play &p) { p.push(truth(p.pop() == p.state.adverb)); }
void go_to(play &p) { p.go_to(p.pop()); }
void noun1(play &p) { p.push(p.state.noun1); }
void noun2(play &p) { p.push(p.state.noun2); }
void verb_number(play &p) { p.push(p.state.verb); }

void list(play &p) {
  uint16_t t = p.pop();
  // Place 0 cannot be listed. Other places are matched exactly, so with_location lists what is
  // carried.
  if (t == 0) p.fail(e::illegal_value);
  p.list_objects(t);
}

void pictures_on(play &p) { p.state.pictures = true; }
void text_only(play &p) {
  // The window is cleared at once here, whereas pictures_on only sets the flag that makes describe
  // clear it.
  p.state.pictures = false;
  p.out().clear();
}

void connection(play &p) {
  uint8_t d = p.byte_operand(p.pop(), e::illegal_value);
  // Pushes the destination room, or 0 when the current room has no exit that way.
  p.push(p.connection(d));
}

void weight(play &p) {
  uint8_t n = p.byte_operand(p.pop(), e::object_not_found);
  p.push(object_weight(p.object_record(n)));
}
void with(play &p) { p.push(with_location); }
void strength(play &p) {
  p.state.strength = p.byte_operand(p.pop(), e::illegal_value);
  if (p.tracing()) p.changed("strength = %u", p.state.strength);
}
void line_feed(play &p) { p.out().newline(); }

// Any nonzero value holds. A false one makes run_table skip to the next END; a true one also tells
// turn that the command was answered, which keeps back its "cannot" or "pardon" text.
void if_true(play &p) { p.test(p.pop() != 0); }

}  // namespace step
