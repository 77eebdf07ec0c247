/*
 * Builds, in memory, a Spectrum game whose words and texts would act as HTML or terminal controls
 * if copied raw; callers write it out as a snapshot.
 */
#include "games.h"

namespace explore_test {

gac::image hostile_game() {
  gac::image g(gac::machine::spectrum);
  // The tables below repeat these strings, and page_test.cpp lists their stored and shown forms,
  // so change them together.
  g.dictionary({"AND", "THEN", "<SCRIPT>HACKED=1</SCRIPT>", "\"ONMOUSEOVER=\"HACKED=2",
                "<IMG/SRC=X/ONERROR=HACKED=3>", "&AMP;&LT;", "ESC\x1B[2J", "CR\x0D", "DEL\x7F",
                "CELLAR", "'QUOTE'"});
  g.verbs({{1, "<IMG/SRC=X/ONERROR=HACKED=3>"}, {1, "ESC\x1B[2J"}, {2, "CR\x0D"}});
  g.nouns({{1, "\"ONMOUSEOVER=\"HACKED=2"}, {2, "'QUOTE'"}});
  g.adverbs({{1, "&AMP;&LT;"}});
  g.rooms({{1, 0, {{1, 2}}, "<SCRIPT>HACKED=1</SCRIPT> &AMP;&LT; ESC\x1B[2J"},
           {2, 0, {{2, 1}}, "CELLAR \"ONMOUSEOVER=\"HACKED=2 DEL\x7F"}});
  g.messages({{1, "<SCRIPT>HACKED=1</SCRIPT> 'QUOTE' CR\x0D"}});
  g.objects({{1, 1, 2, "<IMG/SRC=X/ONERROR=HACKED=3> &AMP;&LT;"}});
  // MESS ( 1 ) carries message 1 into a link's title attribute, where its quotes must be escaped
  // too.
  g.local({{1, gac::condition_source("IF ( VERB ( 1 ) AND NOUN ( 1 ) ) MESS ( 1 ) END "
                                      "IF ( VERB ( 2 ) AND ADVE ( 1 ) ) GOTO ( 2 ) END")}});
  g.high_priority(gac::condition_source("IF ( AT ( 2 ) AND CARR ( 1 ) ) MESS ( 1 ) END"));
  g.start_room(1);
  return g;
}

}  // namespace explore_test
