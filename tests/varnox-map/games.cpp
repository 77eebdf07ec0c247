#include "games.h"

namespace map_test {

gac::image odd_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"YOU", "ARE", "IN", "A", "HALL", "CELLAR", "CAVE", "NORTH", "N", "SOUTH", "LAMP",
                "SIGN", "\"HALT\\\"", "A&LT;", "BEL\x01"});
  g.verbs({{1, "NORTH"}, {1, "N"}, {2, "SOUTH"}});
  g.nouns({{1, "LAMP"}});
  g.rooms({{1, 0, {{1, 2}, {9, 3}, {2, 7}}, "You are in a hall."},
            {2, 0, {{2, 1}}, "SIGN: \"HALT\\\" A&LT; BEL\x01."},
            {3, 0, {}, "A cellar."},
            {4, 0, {{1, 1}}, "A cave."}});
  g.local({{1, gac::condition_source("IF ( VERB ( 1 ) AND CARR ( 1 ) ) GOTO ( 3 ) END "
                                      "IF ( NOUN ( 1 ) ) GOTO ( 2 ) END "
                                      "IF ( VERB ( 2 ) ) GOTO ( ROOM ) END")},
           {5, gac::condition_source("IF ( VERB ( 2 ) ) GOTO ( 1 ) END")}});
  g.high_priority(gac::condition_source("IF ( AT ( 3 ) OR AT ( 2 ) ) GOTO ( 1 ) END"));
  g.low_priority(gac::condition_source("IF ( VERB ( 1 ) AND NOT ( AT ( 2 ) ) ) GOTO ( 6 ) END"));
  g.start_room(1);
  return g;
}

gac::image compass_game() {
  const std::vector<std::string> words = {
      "N",    "NORTH", "NORTE", "NE",        "NORTHEAST", "NORESTE", "E",         "EAST",
      "ESTE", "SE",    "SOUTHEAST", "SURESTE", "S",       "SOUTH",   "SUR",       "SW",
      "SOUTHWEST", "SUROESTE", "SO", "W",    "WEST",      "OESTE",   "O",         "NW",
      "NORTHWEST", "NOROESTE", "NO", "U",    "UP",        "SUBIR",   "arriba",    "D",
      "DOWN", "IN"};
  gac::image g(gac::machine::spectrum);
  std::vector<std::string> tokens = words;
  tokens.push_back("HERE");
  g.dictionary(tokens);
  std::vector<gac::vocab_entry> verbs;
  std::vector<gac::exit_to> exits;
  for (size_t i = 0; i < words.size(); i++) {
    verbs.push_back({static_cast<int>(i + 1), words[i]});
    exits.push_back({static_cast<int>(i + 1), 2});
  }
  g.verbs(verbs);
  g.rooms({{1, 0, exits, "HERE"}, {2, 0, {}, "HERE"}});
  g.start_room(1);
  return g;
}

gac::image one_way_game(const std::string &word) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({word, "HERE"});
  g.verbs({{1, word}});
  g.rooms({{1, 0, {{1, 2}}, "HERE"}, {2, 0, {}, "HERE"}});
  g.start_room(1);
  return g;
}

gac::image grid_game(const std::vector<gac::room> &rooms, const std::vector<gac::local_block> &local,
                     int start) {
  const std::vector<std::string> words = {"NORTH",     "SOUTH",     "EAST",      "WEST",
                                          "NORTHEAST", "NORTHWEST", "SOUTHEAST", "SOUTHWEST",
                                          "UP",        "DOWN"};
  gac::image g(gac::machine::spectrum);
  std::vector<std::string> tokens = words;
  tokens.insert(tokens.end(), {"ROOM", "QUICKLY", "COAT"});
  g.dictionary(tokens);
  std::vector<gac::vocab_entry> verbs;
  for (size_t i = 0; i < words.size(); i++) verbs.push_back({static_cast<int>(i + 1), words[i]});
  g.verbs(verbs);
  g.nouns({{1, "COAT"}});
  g.adverbs({{1, "QUICKLY"}});
  g.rooms(rooms);
  if (!local.empty()) g.local(local);
  g.start_room(start);
  return g;
}

gac::image theatre_game() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"NORTH", "SOUTH", "EAST", "WEST", "HANG", "COAT", "YOU", "ARE", "IN", "THE",
                "FOYER", "CLOAKROOM", "BAR", "OUTSIDE", "OPERA", "HOUSE"});
  g.verbs({{1, "NORTH"}, {2, "SOUTH"}, {3, "EAST"}, {4, "WEST"}, {5, "HANG"}});
  g.nouns({{1, "COAT"}});
  g.rooms({{1, 0, {{4, 2}}, "You are outside the opera house."},
            {2, 0, {{3, 1}, {4, 3}}, "You are in the foyer."},
            {3, 0, {{3, 2}}, "You are in the cloakroom."},
            {4, 0, {{1, 2}}, "You are in the bar."}});
  g.local({{2, gac::condition_source("IF ( VERB ( 2 ) AND CARR ( 1 ) ) MESS ( 0 ) WAIT END "
                                      "IF ( VERB ( 2 ) ) GOTO ( 4 ) WAIT END")},
           {3, gac::condition_source("IF ( VERB ( 5 ) AND NOUN ( 1 ) ) 1 TO 3 OKAY END")}});
  g.start_room(1);
  return g;
}

gac::image verbs_everywhere(int verbs, int rooms, bool long_words) {
  gac::image g(gac::machine::spectrum);
  // The verb table lies where the machine keeps it: the dictionary is placed
  // after it.
  g.put(g.where().verbs, gac::bytes(3 * static_cast<size_t>(verbs) + 1, 0));
  std::vector<std::string> tokens = {"A", "ROOM"};
  std::vector<gac::vocab_entry> table;
  std::string verb_tests, room_tests, moves;
  for (int v = 1; v <= verbs; v++) {
    std::string word = long_words ? std::string(40, '\x01') : "V" + std::to_string(v);
    if (v == 1 || !long_words) tokens.push_back(word);
    table.push_back({v, word});
    verb_tests += (v == 1 ? "VERB ( " : " OR VERB ( ") + std::to_string(v) + " )";
  }
  g.dictionary(tokens);
  g.verbs(table);
  std::vector<gac::room> room_table;
  for (int r = 1; r <= rooms; r++) {
    room_table.push_back({r, 0, {}, "A room."});
    room_tests += (r == 1 ? "AT ( " : " OR AT ( ") + std::to_string(r) + " )";
    moves += "GOTO ( " + std::to_string(r) + " ) ";
  }
  g.rooms(room_table);
  g.high_priority(gac::condition_source("IF ( ( " + verb_tests + " ) AND ( " + room_tests +
                                        " ) ) " + moves + "END"));
  g.start_room(1);
  return g;
}

namespace {

// Room 1's length 0xFFFC brings the room walk back to room 1 itself.
gac::image room_chain_looping_back() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"A", "DARK", "HALL"});
  gac::bytes rec = {1, 0, 0xFC, 0xFF, 5, 0, 1, 1, 0, 2, 9, 0, 0};
  gac::bytes text = g.text("A dark hall");
  rec.insert(rec.end(), text.begin(), text.end());
  g.point(g.where().rooms, g.place(rec));
  g.start_room(1);
  return g;
}

// Room 1's 4,000 exits are all NORTH to room 1: one way on the map. Its
// length leaves no description.
gac::image exits_running_on() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"NORTH"});
  g.verbs({{1, "NORTH"}});
  gac::bytes rec = {1, 0, 0xE3, 0x2E, 0, 0};  // length 2 + 3 * 4000 + 1
  for (int i = 0; i < 4000; i++) rec.insert(rec.end(), {1, 1, 0});
  rec.insert(rec.end(), {0, 0, 0});
  g.point(g.where().rooms, g.place(rec));
  g.start_room(1);
  return g;
}

// Sixteen room records of 261 bytes, numbered 0x0101, 0x0202, ... 0x1010,
// whose exit lists have no 0 where a direction could stand: each room's list
// ends where its record does, after 84 exits NORTH to room 2 (the 85th would
// not leave room for its 0), and so never runs on into the later records.
// The walk goes on from the filler of 3,500 exits as room 0x0201, whose
// exits are NORTH to room 2 too, and then as room 0x0100 of length 2, too
// short for its fields, which ends the table.
gac::image overlapping_exit_lists() {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"NORTH"});
  g.verbs({{1, "NORTH"}});
  gac::bytes table;
  for (uint8_t k = 1; k <= 16; k++) {
    table.insert(table.end(), {k, k, 0x01, 0x01, 0x02, 0x02});
    for (int i = 0; i < 85; i++) table.insert(table.end(), {1, 2, 0});
  }
  for (int i = 0; i < 3500; i++) table.insert(table.end(), {1, 2, 0});
  table.insert(table.end(), {0, 0, 0, 0, 0});
  g.point(g.where().rooms, g.place(table));
  g.start_room(0x0101);
  return g;
}

// Room 1's local block ends at its 0 before its condition's END.
gac::image unfinished_local_condition() {
  gac::image g(gac::machine::c64);
  g.dictionary({"A", "HALL", "NORTH"});
  g.verbs({{1, "NORTH"}});
  g.rooms({{1, 0, {}, "A hall"}});
  g.local({{1, gac::condition_source("IF ( VERB ( 1 ) ) GOTO ( 3 )")}});
  g.start_room(1);
  return g;
}

// Nothing: every table is empty and the starting room is 0.
gac::image empty_game() { return gac::image(gac::machine::cpc); }

}  // namespace

const std::vector<damaged_game> damaged_games = {
    {"RoomChainLoopingBack", room_chain_looping_back, false, 2,
     {R"x(  r1 [label="1 (start) A\ndark hall", style="rounded,filled,bold", fillcolor=lightyellow, pos="38.5,115.9!"];)x",
      R"x(  r9 [label="9 not in the\nroom table", style="rounded,dashed,filled", color=red, fontcolor=red, pos="172.4,23.0!"];)x",
      R"x(  r1 -> r1 [taillabel="1"];)x", R"x(  r1 -> r9 [taillabel="2"];)x"}},
    {"ExitsRunningOn", exits_running_on, false, 1,
     {R"x(  r1 [label="1 (start)", style="rounded,filled,bold", fillcolor=lightyellow, pos="36.0,18.0!"];)x",
      R"x(  r1 -> r1 [taillabel="NORTH"];)x"}},
    // the 16 rooms' and room 0x0201's NORTH to 2
    {"OverlappingExitLists", overlapping_exit_lists, false, 16 + 1,
     {R"x(  r257 -> r2 [taillabel="NORTH"];)x",
      R"x(  r4112 -> r2 [taillabel="NORTH", color=grey60, fontcolor=grey60];)x",
      R"x(  r513 -> r2 [taillabel="NORTH", color=grey60, fontcolor=grey60];)x"}},
    {"UnfinishedLocalCondition", unfinished_local_condition, false, 1,
     {R"x(  r1 -> r3 [taillabel="NORTH", style=dashed, tooltip="IF ( VERB ( 1 ) ) GOTO ( 3 )"];)x"}},
    {"EmptyGame", empty_game, false, 0,
     {R"x(  r0 [label="0 (start) not\nin the room\ntable", style="rounded,dashed,filled,bold", color=red, fontcolor=red, fillcolor=lightyellow, pos="42.3,29.2!"];)x"}},
};

}  // namespace map_test
