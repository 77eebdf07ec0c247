// A small Spectrum game for the condition listing's tests: every room,
// object, message and word that a test's values can name has its own text, so
// an annotation shows which table was looked up and with which number.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game.h"
#include "run.h"

namespace cond_test {

struct named {
  std::map<int, std::string> rooms, objects, messages, nouns, verbs, adverbs;
};

inline const named &names() {
  static const named n{
      {{1, "Attic"}, {2, "Barn"}, {3, "Cellar"}, {4, "Dungeon"}, {5, "Garden"}, {6, "Hall"},
       {7, "Kitchen"}, {8, "Library"}, {9, "Pantry"}, {12, "Tower"}},
      {{1, "Coin"}, {3, "Lamp"}, {5, "Sword"}},
      {{5, "Hello"}, {7, "Goodbye"}},
      {{3, "WALL"}, {5, "DOOR"}, {254, "ROPE"}},
      {{3, "SHUT"}, {5, "OPEN"}},
      {{3, "SLOWLY"}, {5, "QUICKLY"}},
  };
  return n;
}

inline std::string upper(std::string s) {
  for (char &c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return s;
}

// The game, with empty condition tables that a test then fills.
inline gac::image named_game() {
  const named &n = names();
  std::vector<std::string> tokens;
  for (const auto *table : {&n.rooms, &n.objects, &n.messages, &n.nouns, &n.verbs, &n.adverbs})
    for (const auto &[number, text] : *table) tokens.push_back(upper(text));
  gac::image g(gac::machine::spectrum);
  g.dictionary(tokens);
  std::vector<gac::room> rooms;
  for (const auto &[number, text] : n.rooms) rooms.push_back({number, 0, {}, text});
  g.rooms(rooms);
  std::vector<gac::object> objects;
  for (const auto &[number, text] : n.objects) objects.push_back({number, 1, 1, text});
  g.objects(objects);
  std::vector<gac::message> messages;
  for (const auto &[number, text] : n.messages) messages.push_back({number, text});
  g.messages(messages);
  auto words = [](const std::map<int, std::string> &m) {
    std::vector<gac::vocab_entry> v;
    for (const auto &[number, text] : m) v.push_back({number, text});
    return v;
  };
  g.nouns(words(n.nouns));
  g.verbs(words(n.verbs));
  g.adverbs(words(n.adverbs));
  return g;
}

// What verbose mode writes after an instruction that names `value` as a
// thing of this kind: 'r' room, 'o' object, 'm' message, 'n' noun, 'v' verb,
// 'a' adverb.
inline std::string note(char kind, uint16_t value) {
  const named &n = names();
  if (value == 0xFFFF) return "";
  auto look = [](const std::map<int, std::string> &m, int k) {
    auto it = m.find(k);
    return it == m.end() ? std::string() : it->second;
  };
  switch (kind) {
    case 'r':
      if (value == 0) return "\t\t; <nowhere>";
      if (value >= 0x7F00) return "\t\t; <carried>";
      return n.rooms.count(value) ? "\t\t; " + n.rooms.at(value) : "\t\t; <unknown>";
    case 'o': return value == 0 ? "" : "\t\t; " + look(n.objects, value);
    case 'm': return value == 0 ? "" : "\t\t; " + look(n.messages, value);
    case 'n': return "\t\t; " + look(n.nouns, value & 0xFF);
    case 'v': return "\t\t; " + look(n.verbs, value & 0xFF);
    case 'a': return "\t\t; " + look(n.adverbs, value & 0xFF);
  }
  return "";
}

using gac::hex4;

}  // namespace cond_test
