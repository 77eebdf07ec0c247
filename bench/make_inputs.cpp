// Writes the benchmark's snapshots into one directory: a game that fills a
// Spectrum's memory, damaged images whose tables never reach their
// terminators, built to make the listing's walks and look-ups as long as they
// get, and the C64 snapshot of the slowest input the fuzzing has found.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chunks.h"
#include "damaged.h"
#include "game.h"

namespace {

using gac::machine;

// The same pseudo-random numbers on every build, so every build writes the
// same files.
struct lcg {
  uint32_t s;
  int next(int n) {
    s = s * 1103515245u + 12345u;
    return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
  }
  int between(int lo, int hi) { return lo + next(hi - lo + 1); }
};

const char *const syllables[20] = {"BA", "KE", "LO", "MI", "NU", "RA", "SE", "TO", "VI", "ZU",
                                   "DA", "FE", "GO", "HI", "JU", "PA", "QE", "WO", "XI", "YU"};

// `count` distinct words: the first 400 of two syllables, the rest of three.
std::vector<std::string> words(int count) {
  std::vector<std::string> w;
  for (int i = 0; i < count; i++) {
    int j = i - 400;
    if (i < 400)
      w.push_back(std::string(syllables[i / 20]) + syllables[i % 20]);
    else
      w.push_back(std::string(syllables[j / 400]) + syllables[j / 20 % 20] + syllables[j % 20]);
  }
  return w;
}

std::string lowered(std::string s) {
  for (char &c : s) c = static_cast<char>(c | 0x20);
  return s;
}

// English of n words drawn from the whole dictionary: a capital first word,
// commas now and then, a full stop at the end.
std::string sentence(const std::vector<std::string> &dict, lcg &r, int n) {
  std::string s;
  for (int i = 0; i < n; i++) {
    std::string w = dict[static_cast<size_t>(r.next(static_cast<int>(dict.size())))];
    s += i == 0 ? w.substr(0, 1) + lowered(w.substr(1)) : lowered(w);
    s += i + 1 == n ? "." : r.next(6) == 0 ? ", " : " ";
  }
  return s;
}

// The largest n in 0..hi for which fits(n) holds, fits being monotonic.
int most(int hi, const std::function<bool(int)> &fits) {
  int lo = 0;
  while (lo < hi) {
    int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

std::string push(int v) { return "PUSH " + std::to_string(v) + " "; }

// One condition of a real game's kind, naming words, objects, rooms and
// messages that exist.
std::string condition(lcg &r, int rooms) {
  auto v = [&] { return push(r.between(1, 60)); };
  auto n = [&] { return push(r.between(1, 200)); };
  auto o = [&] { return push(r.between(1, 255)); };
  auto m = [&] { return push(r.between(1, 255)); };
  auto rm = [&] { return push(r.between(1, rooms)); };
  switch (r.next(7)) {
    case 0: return v() + "VERB " + n() + "NOUN AND " + o() + "CARR AND IF " + m() + "MESS " + o() + "GET END ";
    case 1: return v() + "VERB " + rm() + "AT AND IF " + rm() + "GOTO LOOK END ";
    case 2: return o() + "HERE PUSH 3 PUSH 5 EQU? AND IF " + m() + "MESS " + o() + rm() + "TO OKAY END ";
    case 3: return push(r.between(1, 255)) + "SET? NOT IF " + push(r.between(1, 255)) + "SET " + m() + "MESS WAIT END ";
    case 4: return push(r.between(1, 20)) + "ADVE " + v() + "VERB AND IF " + o() + o() + "SWAP " + m() + "MESS END ";
    case 5: return o() + rm() + "IN IF " + rm() + "DESC " + o() + "DROP END ";
    default: return n() + "NOUN " + o() + "OBJ AND IF " + push(10) + "RAND PUSH 4 PUSH 1 + PRIN " + o() + "WEIG LF EXIT END ";
  }
}

std::string conditions(lcg &r, int count, int rooms) {
  std::string code;
  for (int i = 0; i < count; i++) code += condition(r, rooms);
  return code;
}

std::vector<gac::vocab_entry> vocabulary(const std::vector<std::string> &dict, lcg &r, int count,
                                         int numbers) {
  std::vector<gac::vocab_entry> v;
  for (int i = 0; i < count; i++)
    v.push_back({i < numbers ? i + 1 : r.between(1, numbers),
                 dict[static_cast<size_t>(r.next(static_cast<int>(dict.size())))]});
  return v;
}

// The rooms of the full game: numbered from 1, each with one to four exits to
// other rooms of the game, and a local condition for every room.
std::vector<gac::room> room_list(const std::vector<std::string> &dict, int count) {
  lcg r{77};
  std::vector<gac::room> list;
  for (int i = 1; i <= count; i++) {
    gac::room room{i, r.between(0, 20), {}, sentence(dict, r, r.between(3, 10))};
    int exits = r.between(1, 4);
    for (int e = 0; e < exits; e++) room.exits.push_back({r.between(1, 10), r.between(1, count)});
    list.push_back(room);
  }
  return list;
}

std::vector<gac::local_code> local_list(int count) {
  lcg r{78};
  std::vector<gac::local_code> list;
  for (int i = 1; i <= count; i++) list.push_back({i, conditions(r, 1, count)});
  return list;
}

// A custom font: CHARS 256 below 96 glyphs of 8 bytes at 0x5D00.
void custom_font(gac::image &g) {
  g.chars(0x5C00);
  for (int i = 0; i < 768; i++)
    g.put_byte(static_cast<uint16_t>(0x5D00 + i), static_cast<uint8_t>(i * 37 + 11));
}

// A Spectrum game that fills the machine's memory: 2,047 tokens, 255
// messages, 255 objects, dense condition code in all three tables, and as many
// rooms (each with its local condition) as the rest of memory holds. Its texts
// and word tables are stored as GAC stores them (each text closed by a word
// of punctuation entry 0, each word referred to in mode 2), so that it plays
// by GAC's rules.
gac::image make_full_game() {
  gac::image g(machine::spectrum);
  g.closed_texts();
  g.words_as_stored();
  std::vector<std::string> dict = words(2047);
  g.dictionary(dict);
  lcg r{1};
  g.verbs(vocabulary(dict, r, 60, 60));
  g.nouns(vocabulary(dict, r, 200, 200));
  g.adverbs(vocabulary(dict, r, 20, 20));
  std::vector<gac::message> messages;
  for (int i = 1; i <= 255; i++) messages.push_back({i, sentence(dict, r, r.between(4, 20))});
  g.messages(messages);
  constexpr int nominal_rooms = 200;  // object and condition rooms lie in 1..200
  std::vector<gac::object> objects;
  for (int i = 1; i <= 255; i++) {
    int room = r.next(10) == 0 ? 0 : r.next(10) == 0 ? 0x7F00 : r.between(1, nominal_rooms);
    objects.push_back({i, r.between(1, 10), room, sentence(dict, r, r.between(2, 8))});
  }
  g.objects(objects);
  g.high_priority(conditions(r, 100, nominal_rooms));
  g.low_priority(conditions(r, 100, nominal_rooms));
  std::vector<gac::picture> pictures;
  for (int i = 1; i <= 20; i++) {
    std::string code = "INK " + std::to_string(i % 8) + " PAPER 0 BORDER 1 PLOT 10 20 LINE 10 20 200 " +
                       std::to_string(i * 5) + " RECT 5 5 100 80 FILL 50 40 SHADE 60 60 ELLIPSE 128 96 30 20";
    pictures.push_back({i, code, {}});
  }
  g.pictures(pictures);
  custom_font(g);
  g.start_room(1);
  auto with_rooms = [&](int count, gac::image &into) {
    try {
      into.local(local_list(count));
      into.rooms(room_list(dict, count));
      return true;
    } catch (const std::length_error &) {
      return false;
    }
  };
  int count = most(5000, [&](int n) {
    gac::image trial = g;
    return with_rooms(n, trial);
  });
  with_rooms(count, g);
  return g;
}

// Made once: two inputs start from it.
gac::image full_game() {
  static const gac::image full = make_full_game();
  return full;
}

// A Spectrum game whose room table never reaches its terminator: its last
// room's length (0xFFFC) brings the walk back to that room. Every exit, every
// object and every GOTO names a room the table lacks, so each look-up walks
// the whole table before writing "<unknown>".
gac::image room_loop() {
  gac::image g(machine::spectrum);
  std::vector<std::string> dict = words(100);
  g.dictionary(dict);
  std::vector<gac::object> objects;
  for (int i = 1; i <= 100; i++) objects.push_back({i, 1, 20000 + i, "Bake."});
  g.objects(objects);
  std::vector<gac::message> messages = {{1, "Bake balo."}};
  g.messages(messages);
  auto table = [&](int count) {
    std::vector<gac::room> list;
    for (int i = 1; i <= count; i++)
      list.push_back({i, 0, {{1, 10000 + i}, {2, 10000 + count + i}}, "Bake."});
    gac::bytes t = g.room_table(list);
    list.pop_back();
    size_t last = g.room_table(list).size() - 2;  // the last record, before the 0
    t[last + 2] = 0xFC;
    t[last + 3] = 0xFF;
    t.resize(t.size() - 2);  // the terminator is never reached
    return t;
  };
  int rooms = most(5000, [&](int n) {
    gac::image trial = g;
    try {
      trial.place(table(n));
      return true;
    } catch (const std::length_error &) {
      return false;
    }
  });
  g.point(g.where().rooms, g.place(table(rooms)));
  auto gotos = [](int count) {
    std::string code;
    for (int i = 0; i < count; i++) code += push(16000 + i % 16000) + "GOTO ";
    return code;
  };
  int n = most(8000, [&](int k) {
    gac::image trial = g;
    try {
      trial.high_priority(gotos(k));
      return true;
    } catch (const std::length_error &) {
      return false;
    }
  });
  g.high_priority(gotos(n));
  g.start_room(30000);
  return g;
}

// Condition code of nothing but PUSH/MESS pairs, filling whatever room the
// table gets; `number` gives the message number of the i-th pair.
std::string pairs(int count, const std::function<int(int)> &number) {
  std::string code;
  for (int i = 0; i < count; i++) code += push(number(i)) + "MESS ";
  return code;
}

// The most pairs that one condition table can hold in the image's free memory.
int most_pairs(const gac::image &g, bool high, const std::function<int(int)> &number) {
  return most(20000, [&](int k) {
    gac::image trial = g;
    try {
      if (high) trial.high_priority(pairs(k, number));
      else trial.low_priority(pairs(k, number));
      return true;
    } catch (const std::length_error &) {
      return false;
    }
  });
}

// A Spectrum game of 255 messages whose high and low priority conditions are
// PUSH/MESS pairs from one end of free memory to the other; some of the
// numbers (256 to 300) name no message, so their look-ups walk the whole table.
gac::image push_mess() {
  gac::image g(machine::spectrum);
  std::vector<std::string> dict = words(2047);
  g.dictionary(dict);
  lcg r{5};
  std::vector<gac::message> messages;
  for (int i = 1; i <= 255; i++) messages.push_back({i, sentence(dict, r, r.between(4, 12))});
  g.messages(messages);
  auto number = [](int i) { return i % 300 + 1; };
  g.high_priority(pairs(most_pairs(g, true, number), number));
  g.low_priority(pairs(most_pairs(g, false, number), number));
  return g;
}

// The same pairs naming 20 messages written in one-letter tokens that stand
// at the end of a 2,047-token dictionary: every character of every MESS
// annotation costs a walk of some 2,000 dictionary entries.
gac::image push_mess_last_tokens() {
  gac::image g(machine::spectrum);
  std::vector<std::string> dict = words(2047 - 36);
  for (char c = 'A'; c <= 'Z'; c++) dict.push_back(std::string(1, c));
  for (char c = '0'; c <= '9'; c++) dict.push_back(std::string(1, c));
  g.dictionary(dict);
  lcg r{6};
  std::vector<gac::message> messages;
  for (int i = 1; i <= 20; i++) {
    std::string text;
    for (int w = 0; w < 26; w++) {
      char c = static_cast<char>('a' + r.next(26));
      text += w == 0 ? std::string(1, static_cast<char>(c - 0x20)) : std::string(1, c);
      text += w == 25 ? "." : " ";
    }
    messages.push_back({i, text});
  }
  g.messages(messages);
  auto number = [](int i) { return i % 20 + 1; };
  g.high_priority(pairs(most_pairs(g, true, number), number));
  g.low_priority(pairs(most_pairs(g, false, number), number));
  return g;
}

// PUSH 1 MESS pairs from end to end of the high priority table, and the
// message table pointed at the same bytes: read as messages they are records
// numbered 128, each of length 1, so every MESS's look-up of message 1 walks
// every pair of the table.
gac::image push_mess_as_messages() {
  gac::image g(machine::spectrum);
  g.dictionary(words(100));
  auto one = [](int) { return 1; };
  uint16_t code = g.high_priority(pairs(most_pairs(g, true, one), one));
  g.point(g.where().messages, code);
  return g;
}

// A Commodore 64 game whose message chain loops: a record numbered 1 to 255
// of length 254 starts at offset 0x80 of every page, so the chain steps 256
// bytes at a time and comes back to its first record after going once round
// the whole of memory. The rest of the game sits between those headers, and
// everything else is packed text, so every message decodes in full.
gac::image message_loop() {
  gac::image g(machine::c64);
  std::vector<bool> kept(65536, false);  // the bytes the game's tables hold
  auto keep = [&](uint16_t addr, size_t size) {
    for (size_t i = 0; i < size; i++) kept[static_cast<uint16_t>(addr + i)] = true;
  };
  for (int page = 0; page < 256; page++) {
    uint16_t h = static_cast<uint16_t>(page << 8 | 0x80);
    g.put_byte(h, static_cast<uint8_t>(page % 255 + 1));
    g.put_byte(static_cast<uint16_t>(h + 1), 254);
    keep(h, 2);
  }
  const gac::layout &l = g.where();
  keep(0, 0x16);  // the cells that locate the tables
  keep(l.magic, 8);
  keep(l.startroom, 2);
  std::vector<std::string> dict = words(40);
  size_t dict_size = 0;
  for (const std::string &w : dict) dict_size += 1 + w.size();
  keep(g.dictionary(dict), dict_size);
  lcg r{9};
  std::vector<gac::vocab_entry> verbs = vocabulary(dict, r, 10, 10);
  std::vector<gac::vocab_entry> nouns = vocabulary(dict, r, 10, 10);
  std::vector<gac::vocab_entry> adverbs = vocabulary(dict, r, 3, 3);
  keep(g.verbs(verbs), g.word_table(verbs).size());
  keep(g.nouns(nouns), g.word_table(nouns).size());
  keep(g.adverbs(adverbs), g.word_table(adverbs).size());
  std::vector<gac::object> objects = {{1, 1, 1, "Bake balo."}, {2, 1, 2, "Banu bara."}};
  keep(g.objects(objects), g.object_table(objects).size());
  std::vector<gac::room> rooms = {{1, 0, {{1, 2}}, "Bake balo banu."},
                                  {2, 0, {{2, 1}}, "Base bato."}};
  keep(g.rooms(rooms), g.room_table(rooms).size());
  auto number = [](int i) { return i * 7 % 300 + 1; };
  std::string code = pairs(60, number);
  keep(g.high_priority(code), gac::condition_code(code).size() + 1);
  keep(g.low_priority(code), gac::condition_code(code).size() + 1);
  std::string block = pairs(30, number);
  keep(g.local({{1, block}, {2, block}}), 2 * (2 + gac::condition_code(block).size() + 1) + 2);
  std::vector<gac::picture> pictures = {{1, "INK 1 LINE 1 2 3 4 FILL 5 6", {1, 2, 3, 4, 5}}};
  keep(g.pictures(pictures), g.picture_table(pictures).size());
  g.start_room(1);
  g.point(l.messages, 0x0080);
  // Everything else is text words: a lowered token and a space each.
  for (unsigned a = 0; a < 0x10000; a += 2) {
    uint16_t at = static_cast<uint16_t>(a);
    if (!kept[at]) g.put_byte(at, static_cast<uint8_t>(r.between(1, 39)));
    if (!kept[static_cast<uint16_t>(at + 1)]) g.put_byte(static_cast<uint16_t>(at + 1), 0x48);
  }
  return g;
}

// A Commodore 64 game in which no byte has bit 7 set: no token ever ends
// where the dictionary says, so each one runs on through memory until its walk
// comes back to where it began (or a text reaches its limit). The game lies
// below 0x8000, so its table addresses survive the clearing of bit 7.
gac::image no_bit7() {
  gac::image g(machine::c64);
  // Memory from 0x8000 up holds letters, so the builder places the game below.
  g.put(0x8000, gac::bytes(0xA540 - 0x8000, 0x41));
  g.put(0xA610, gac::bytes(0xFFFF - 0xA610, 0x41));
  std::vector<std::string> dict = words(300);
  g.dictionary(dict);
  lcg r{3};
  g.verbs(vocabulary(dict, r, 8, 8));
  g.nouns(vocabulary(dict, r, 8, 8));
  g.adverbs(vocabulary(dict, r, 2, 2));
  std::vector<gac::message> messages;
  for (int i = 1; i <= 12; i++) messages.push_back({i, sentence(dict, r, 5)});
  g.messages(messages);
  g.objects({{1, 1, 1, "Bake balo."}, {2, 1, 2, "Banu bara."}, {3, 2, 0, "Bavi."}});
  g.rooms({{1, 0, {{1, 2}}, "Bake balo banu."}, {2, 0, {{2, 1}}, "Base bato."}});
  g.high_priority(conditions(r, 20, 2));
  g.low_priority(conditions(r, 20, 2));
  g.local({{1, conditions(r, 2, 2)}, {2, conditions(r, 2, 2)}});
  g.start_room(1);
  for (unsigned a = 0; a < 0x10000; a++) {
    uint16_t at = static_cast<uint16_t>(a);
    g.put_byte(at, g.at(at) & 0x7F);
  }
  return g;
}

// The Spectrum game of full_game with its room table pointed into the ROM,
// which the snapshot does not hold and which reads as 0xFF: dozens of rooms
// numbered 255 with thousands of exits each, every exit leading to room 255,
// whose description lies past thousands of exits.
gac::image rooms_unloaded() {
  gac::image g = full_game();
  g.point(g.where().rooms, 0x0000);
  return g;
}

// A C64 memory of nothing but 0xFF bytes, GAC's punctuation table aside:
// every table at 0xFFFF, the room and picture tables' first records of
// length 0xFFFF, each covering the image in one step, and the first room's
// exits filling it.
gac::image all_ff() { return gac::all_ff(machine::c64); }

// For bench/draw: a CPC game whose memory is filled with pictures, each a
// scene of random lines, outlines, ellipses and fills over one of five
// layers that it CALLs, as a real game builds its rooms' pictures.
std::string point(lcg &r) { return std::to_string(r.next(128)) + " " + std::to_string(r.next(128)); }

// `count` pictures of about `instructions` instructions each; pictures 1 to 5
// are the layers, each of the others CALLs one of them.
gac::image cpc_pictures(int count, int instructions, uint32_t seed) {
  gac::image g(machine::cpc);
  g.dictionary({"A"});
  g.rooms({{1, 6, {}, "A"}});
  g.start_room(1);
  lcg r{seed};
  std::vector<gac::picture> pictures;
  for (int n = 1; n <= count; n++) {
    std::string code;
    if (n > 5) code += "CALL " + std::to_string(r.between(1, 5)) + " ";
    for (int i = 0; i < instructions; i++) {
      switch (r.next(8)) {
        case 0: case 1: case 2: code += "LINE " + point(r) + " " + point(r) + " "; break;
        case 3: code += "RECT " + point(r) + " " + point(r) + " "; break;
        case 4: code += "ELLIPSE " + point(r) + " " + point(r) + " "; break;
        case 5: code += "INK " + std::to_string(r.next(4)) + " "; break;
        case 6: code += "SHADE " + std::to_string(r.next(256)) + " " + std::to_string(r.next(256)) + " "; break;
        case 7: code += "FILL " + point(r) + " "; break;
      }
    }
    gac::bytes palette;
    for (int i = 0; i < 8; i++) palette.push_back(static_cast<uint8_t>(r.next(27)));
    pictures.push_back({n, code, palette});
  }
  g.pictures(pictures);
  return g;
}

// As much of the CPC's memory as the builder's other tables leave: 150
// pictures of 40 instructions, about 170 bytes each.
gac::image pictures_cpc() { return cpc_pictures(150, 40, 1986); }

struct input {
  const char *file;
  gac::image (*make)();
};

const input inputs[] = {
    {"full.sna", full_game},
    {"rooms-unloaded.sna", rooms_unloaded},
    {"room-loop.sna", room_loop},
    {"message-loop.vsf", message_loop},
    {"no-bit7.vsf", no_bit7},
    {"push-mess.sna", push_mess},
    {"push-mess-as-messages.sna", push_mess_as_messages},
    {"push-mess-last-tokens.sna", push_mess_last_tokens},
    {"all-ff.vsf", all_ff},
    {"pictures-cpc.sna", pictures_cpc},
};

// A listing fuzzer input as the C64 snapshot it stands for (see fuzz/chunks.h).
bool write_finding(const char *finding, const std::string &path) {
  FILE *in = fopen(finding, "rb");
  if (in == nullptr) {
    perror(finding);
    return false;
  }
  std::vector<uint8_t> data;
  for (int c; (c = getc(in)) != EOF;) data.push_back(static_cast<uint8_t>(c));
  fclose(in);
  static fuzz::memory image;
  fuzz::game_image(C64, data.data(), data.size(), image);
  gac::image g(machine::c64);
  g.write(path, gac::vice_file(image));
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s DIRECTORY SLOWEST_FINDING\n", argv[0]);
    return 2;
  }
  std::filesystem::create_directories(argv[1]);
  for (const input &in : inputs) in.make().write(std::string(argv[1]) + "/" + in.file);
  return write_finding(argv[2], std::string(argv[1]) + "/slowest-c64-verbose.vsf") ? 0 : 1;
}
