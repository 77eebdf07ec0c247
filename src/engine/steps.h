// Each operation's run-time step, as GAC's engine runs it: what it pops,
// pushes and does to the game in play.
#pragma once

class play;

// Beside the operation table (conditions.h) and indexed the same way: what
// each operation does when the game is played, which differs from the
// listing's model in places (`s > t` is s >= t, `-` is s - t, 31 is AVAI,
// OP28 pops nothing). Each step pops its operands from the game's stack and
// pushes its result; only the engine's table run calls them.
using run_step = void (*)(play &);
extern const run_step run_time[64];

namespace step {
void nothing(play &p);
void bit_and(play &p);
void bit_or(play &p);
void bit_not(play &p);
void bit_xor(play &p);
void hold(play &p);
void get(play &p);
void drop(play &p);
void swap(play &p);
void to(play &p);
void obj(play &p);
void set(play &p);
void reset(play &p);
void is_set(play &p);
void is_reset(play &p);
void counter_set(play &p);
void counter(play &p);
void decrement(play &p);
void increment(play &p);
void counter_equals(play &p);
void desc(play &p);
void look(play &p);
void mess(play &p);
void prin(play &p);
void random(play &p);
void at_most(play &p);
void at_least(play &p);
void equals(play &p);
void save(play &p);
void load(play &p);
void here(play &p);
void available(play &p);
void carried(play &p);
void plus(play &p);
void minus(play &p);
void turn(play &p);
void at(play &p);
void bring(play &p);
void find(play &p);
void in(play &p);
void okay(play &p);
void wait(play &p);
void quit(play &p);
void exit(play &p);
void room(play &p);
void noun(play &p);
void verb(play &p);
void adverb(play &p);
void go_to(play &p);
void noun1(play &p);
void noun2(play &p);
void verb_number(play &p);
void list(play &p);
void pictures_on(play &p);
void text_only(play &p);
void connection(play &p);
void weight(play &p);
void with(play &p);
void strength(play &p);
void line_feed(play &p);
void if_true(play &p);
}  // namespace step
