// The page through the real binary: the example's entries and links, a
// hostile game's texts kept as text, and the command line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "explore.h"
#include "games.h"
#include "varnox-explore/page.h"

namespace {

using explore_test::element;
using explore_test::explore_game;
using explore_test::run_explore;

const std::string &example_page() {
  static const gac::outcome o = run_explore({VARNOX_EXAMPLE_SNA});
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  return o.out;
}

TEST(ExplorePage, EveryIdOnceAndEveryLinkItsTarget) {
  const std::string &page = example_page();
  std::multiset<std::string> ids = explore_test::values(page, " id=\"");
  for (const std::string &id : ids) EXPECT_EQ(ids.count(id), 1u) << id;
  for (const std::string &target : explore_test::values(page, "href=\"#"))
    EXPECT_EQ(ids.count(target), 1u) << "#" << target;
  // The example's entries, as the contract between the page's parts names them.
  std::vector<std::string> wanted = {"section-overview", "section-map", "section-rooms",
                                     "section-objects", "section-messages", "section-vocabulary",
                                     "section-flags", "section-conditions", "search", "map",
                                     "marker-1", "marker-3", "counter-126", "high-1", "low-1",
                                     "local-3-1", "verb-28", "noun-14", "adverb-1"};
  for (int n = 1; n <= 9; n++) {
    wanted.push_back("room-" + std::to_string(n));
    wanted.push_back("map-room-" + std::to_string(n));
  }
  for (int n = 1; n <= 11; n++) wanted.push_back("object-" + std::to_string(n));
  for (int n : {1, 30, 238, 255}) wanted.push_back("message-" + std::to_string(n));
  for (const std::string &id : wanted) EXPECT_EQ(ids.count(id), 1u) << id;
  EXPECT_EQ(page.substr(0, 16), "<!DOCTYPE html>\n");
  EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");
}

TEST(ExplorePage, TheExamplesEntries) {
  const std::string &page = example_page();
  // A condition: its place, and each operand that names something a link
  // with the text it names as its tooltip.
  EXPECT_EQ(element(page, "li", "local-2-1"),
            "<li class=\"entry\" id=\"local-2-1\"><a class=\"place\" href=\"#local-2-1\">1</a> "
            "<code>IF ( VERB ( <a href=\"#verb-1\" title=\"NORTH\">1</a> ) AND RES? ( <a "
            "href=\"#marker-6\" title=\"marker 6\">6</a> ) ) "
            "MESS ( <a href=\"#message-3\" title=\"The tower door is locked.\">3</a> ) LF WAIT "
            "END</code></li>");
  // An object: its text, weight and starting room, and the places that use
  // it, each a link to its condition.
  EXPECT_EQ(element(page, "article", "object-4"),
            "<article class=\"entry\" id=\"object-4\">\n"
            "<h3><a href=\"#object-4\">Object 4</a></h3>\n"
            "<p class=\"text\">a small brass key</p>\n"
            "<dl>\n<dt>Weight</dt><dd>1</dd>\n<dt>Starts</dt><dd>nowhere (0)</dd>\n"
            "<dt>Used</dt><dd><ul class=\"ways\">"
            "<li>tested by <code>CARR</code> in <a href=\"#local-2-4\">local 2, condition 4</a></li>"
            "<li>changed by <code>TO</code> in <a href=\"#local-7-1\">local 7, condition 1</a></li>"
            "</ul></dd>\n</dl>\n</article>");
  // A marker that only conditions name.
  EXPECT_EQ(element(page, "article", "marker-6"),
            "<article class=\"entry\" id=\"marker-6\">\n<h3><a href=\"#marker-6\">Marker 6</a></h3>\n"
            "<dl>\n<dt>Used</dt><dd><ul class=\"ways\">"
            "<li>tested by <code>SET?</code> in <a href=\"#high-5\">high priority 5</a></li>"
            "<li>tested by <code>RES?</code> in <a href=\"#local-2-1\">local 2, condition 1</a></li>"
            "<li>tested by <code>SET?</code> in <a href=\"#local-2-3\">local 2, condition 3</a></li>"
            "<li>changed by <code>SET</code> in <a href=\"#local-2-4\">local 2, condition 4</a></li>"
            "</ul></dd>\n</dl>\n</article>");
  // A word number and its synonyms, the exits that go by it, and the
  // conditions that test it.
  std::string up = element(page, "article", "verb-5");
  for (const char *part :
       {"<h3><a href=\"#verb-5\">5</a></h3>\n<p class=\"words\"><span class=\"word\">UP</span> "
        "<span class=\"word\">U</span> <span class=\"word\">CLIMB</span></p>",
        "<dt>Exits</dt><dd><ul class=\"ways\"><li>from room <a href=\"#room-3\"",
        "<li>tested by <code>VERB</code> in <a href=\"#local-5-2\">local 5, condition 2</a></li>"})
    EXPECT_NE(up.find(part), std::string::npos) << part << "\n" << up;
  // A room: its exits by their words, the objects that start there, its
  // local conditions linked to their entries, and the ways in.
  std::string kitchen = element(page, "article", "room-3");
  for (const char *part :
       {"<li><a class=\"word\" href=\"#verb-5\">UP</a> to room <a href=\"#room-7\" title=\"You "
        "are in the low loft above the kitchen. Old straw covers ...\">7</a>",
        "<li>object <a href=\"#object-2\" title=\"a storm lantern\">2</a> <span "
        "class=\"gist\">a storm lantern</span></li>",
        "<li><a class=\"place\" href=\"#local-3-1\">1</a> <code>IF ( VERB ( 17 ) AND NOUN ( 1 ) "
        "AND CARR ( 1 ) ) 1 SWAP 8 SET ( 11 ) MESS ( 6 ) LF WAIT END</code></li>",
        "<li>from room <a href=\"#room-2\""})
    EXPECT_NE(kitchen.find(part), std::string::npos) << part << "\n" << kitchen;
  // The tower's foot: a move of its local conditions, and the moves in.
  std::string foot = element(page, "article", "room-4");
  for (const char *part :
       {"<dt>Moves</dt><dd><ul class=\"ways\"><li>local move <span class=\"word\">UP</span> to "
        "room <a href=\"#room-5\"",
        "by local move <span class=\"word\">UP QUICKLY</span></li>",
        "<li>changed by <code>GOTO</code> in <a href=\"#local-2-2\">local 2, condition 2</a></li>"})
    EXPECT_NE(foot.find(part), std::string::npos) << part << "\n" << foot;
  // The map: each room a link around its box.
  EXPECT_NE(page.find("<a href=\"#room-1\"><g id=\"map-room-1\" class=\"map-room start\">"),
            std::string::npos);
}

// No text, word or file name of a game can add markup: each character HTML
// gives a meaning is a character reference, and each control character is
// written as the printout writes it on a terminal, in caret notation.
TEST(ExplorePage, AHostileGamesTextsStayText) {
  std::string path = gac::scratch_dir() + "/<i>&\"game\x1b.sna";
  explore_test::hostile_game().write(path);
  gac::outcome o = run_explore({path});
  ASSERT_EQ(o.status, 0) << o.err;
  const std::string &page = o.out;
  // and so does its file's name
  EXPECT_NE(page.find("<title>&lt;i&gt;&amp;&quot;game^[.sna - Varnox</title>"), std::string::npos);
  const struct {
    const char *stored;
    const char *shown;
  } cases[] = {
      {"<SCRIPT>HACKED=1</SCRIPT>", "&lt;SCRIPT&gt;HACKED=1&lt;/SCRIPT&gt;"},
      {"\"ONMOUSEOVER=\"HACKED=2", "&quot;ONMOUSEOVER=&quot;HACKED=2"},
      {"<IMG/SRC=X/ONERROR=HACKED=3>", "&lt;IMG/SRC=X/ONERROR=HACKED=3&gt;"},
      {"&AMP;&LT;", "&amp;AMP;&amp;LT;"},
      {"'QUOTE'", "&#39;QUOTE&#39;"},
      {"ESC\x1B[2J", "ESC^[[2J"},
      {"CR\r", "CR^M"},
      {"DEL\x7F", "DEL^?"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(page.find(c.stored), std::string::npos);
    EXPECT_NE(page.find(c.shown), std::string::npos);
  }
  for (char c = 0; c < 0x20; c++) {
    if (c == '\n') continue;
    EXPECT_EQ(page.find(c), std::string::npos) << int{c};
  }
  // The game's texts in a tooltip, as in the text.
  EXPECT_NE(page.find("MESS ( <a href=\"#message-1\" title=\"&lt;SCRIPT&gt;HACKED=1&lt;/SCRIPT&gt; "
                      "&#39;QUOTE&#39; CR^M\">1</a> )"),
            std::string::npos);
  // The page's own scripts are its only ones; the Play section's module and
  // image stand in script elements of a type no browser runs.
  const std::string data = "<script type=\"application/octet-stream\"";
  size_t scripts = 0;
  for (size_t at = page.find("<script"); at != std::string::npos; at = page.find("<script", at + 1)) {
    if (page.compare(at, 8, "<script>") == 0) scripts++;
    else EXPECT_EQ(page.compare(at, data.size(), data), 0);
  }
  EXPECT_EQ(scripts, page_script_count);
}

// A room table can hold numbers from carried_room (0x7F00) up, which the
// finders never take for rooms; the page shows such a room as the table has
// it, and names its text in each link to it (a fuzz finding: the look-up of
// its text read past the finders' notes).
TEST(ExplorePage, ARoomNumberedPastTheRoomsTheFindersTake) {
  gac::image g(gac::machine::spectrum);
  g.dictionary({"NORTH", "A", "HALL", "VAULT"});
  g.verbs({{1, "NORTH"}});
  g.rooms({{1, 0, {{1, 32600}}, "A hall."}, {32600, 0, {}, "A vault."}});
  g.start_room(1);
  gac::outcome o = explore_game(g);
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_NE(o.out.find("<article class=\"entry\" id=\"room-32600\">"), std::string::npos);
  EXPECT_NE(o.out.find("to room <a href=\"#room-32600\" title=\"A vault.\">32600</a>"),
            std::string::npos);
}

// Two ways south from a foyer to its bar, one taken carrying the cloak and
// one without, written as gacasm source: the map's words and the room's
// moves tell them apart by what each tests.
TEST(ExplorePage, TwoMovesWithOneWordAreToldApart) {
  std::string dir = gac::scratch_dir();
  std::ofstream(dir + "/foyer.gac")
      << "start 1\n"
         "words AND THEN\n"
         "verb 1 NORTH\n"
         "verb 2 SOUTH\n"
         "noun 1 CLOAK\n"
         "object 1 weight 1 in carried\n  A velvet cloak.\n"
         "room 1 picture 0\n  You are in the foyer.\n"
         "local 1\n"
         "  IF ( VERB ( 2 ) AND CARR ( 1 ) ) GOTO ( 2 ) WAIT END\n"
         "  IF ( VERB ( 2 ) AND NOT ( CARR ( 1 ) ) ) GOTO ( 2 ) WAIT END\n"
         "room 2 picture 0 NORTH 1\n  You are in the bar.\n";
  gac::outcome built =
      gac::run_binary(GACASM_BIN, {"spectrum", dir + "/foyer.gac", dir + "/foyer.sna"});
  ASSERT_EQ(built.status, 0) << built.err;
  gac::outcome o = run_explore({dir + "/foyer.sna"});
  ASSERT_EQ(o.status, 0) << o.err;
  for (const char *label : {"SOUTH if CARR ( 1 )", "SOUTH if NOT ( CARR ( 1 ) )"}) {
    SCOPED_TRACE(label);
    EXPECT_NE(o.out.find(std::string("\">") + label + "</text>"), std::string::npos);
    EXPECT_NE(element(o.out, "article", "room-1")
                  .find(std::string("local move <span class=\"word\">") + label + "</span>"),
              std::string::npos);
  }
}

TEST(ExplorePage, TheOutputFileAndARefusal) {
  std::string d = gac::scratch_dir();
  gac::outcome written = run_explore({"-o", d + "/skerry.html", VARNOX_EXAMPLE_SNA});
  EXPECT_EQ(written.status, 0);
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(gac::read_file(d + "/skerry.html"), example_page());
  gac::outcome refused = run_explore({"-o", d + "/skerry.html", d + "/missing.sna"});
  EXPECT_EQ(refused.status, 255);
  EXPECT_EQ(refused.err, d + "/missing.sna: No such file or directory\n");
  EXPECT_EQ(gac::read_file(d + "/skerry.html"), "");
}

}  // namespace
