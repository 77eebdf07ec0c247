// gacasm: assembles a game source file (.gac) into a snapshot of a ZX
// Spectrum, an Amstrad CPC or a Commodore 64 holding that game's GAC database
// at the machine's own addresses.
//
//   gacasm spectrum|cpc|c64 SOURCE SNAPSHOT
//
// The source is a line-oriented text. A ';' starts a comment that runs to the
// end of the line. A line that begins in the first column opens an item; the
// indented lines after it are its body:
//
//   start ROOM                        the room the player starts in
//   words WORD...                     words for the dictionary, in this order,
//                                     that no table needs to hold (GAC's
//                                     engine takes tokens 0 and 1 as AND and
//                                     THEN, so a game begins with these two)
//   verb N WORD...                    a word number and its words (synonyms);
//   noun N WORD...                    the words go into the dictionary in
//   adverb N WORD...                  capitals, and the table refers to
//                                     each as GAC's editor does: in case
//                                     mode 2, as stored
//   message N                         body: the message's text
//   object N weight W in ROOM         body: its description; ROOM may be
//                                     "carried" (32767) or "nowhere" (0)
//   room N picture P [DIR ROOM]...    body: its description; DIR is a verb
//                                     (directions are verbs) or its number
//   high | low | local ROOM           body: conditions in GAC's source form
//                                     (below)
//   picture N                         body: drawing instructions, one a line;
//                                     "spectrum:", "cpc:", "c64:" or
//                                     "cpc c64:" in front keeps a line to
//                                     those machines; "palette XX.." gives a
//                                     CPC (8) or C64 (5) palette in hex
//   font                              body: the Spectrum's custom character
//                                     set, 96 glyphs for codes 32 to 127, as
//                                     bands of 8 pixel rows ('#' set, '.'
//                                     clear), glyphs side by side
//
// Conditions are written as a GAC author typed them into GAC's editor, and
// compiled as GAC compiled them: strictly left to right, with no precedence,
// "( ... )" grouping, and each operation in GAC's own name and form:
//
//   IF ( VERB ( 13 ) AND NOUN ( 12 ) AND CARR ( 4 ) ) SET ( 1 ) MESS ( 4 ) WAIT END
//
//   values      TURN ROOM NO1 NO2 VBNO WITH
//   NAME ( a )  NOT SET? RES? CTR RAND HERE AVAI CARR AT NOUN VERB ADVE CONN WEIG
//   s NAME t    AND OR XOR EQU? < > = + - IN
//   actions     LOOK SAVE LOAD OKAY WAIT QUIT EXIT PICT TEXT LF
//   NAME ( a )  HOLD GET DROP OBJ SET RESE DECR INCR DESC MESS PRIN BRIN FIND
//               GOTO LIST STRE IF OP28
//   s NAME t    SWAP TO CSET OP29
//   END         closes a condition
//
// A number is a value from 0 to 32767. An operand is one value; brackets make
// a whole expression one value. So "VERB ( 7 ) AND NOUN ( 1 ) AND AVAI ( 1 )
// OR AVAI ( 2 )" is ((VERB 7 AND NOUN 1) AND AVAI 1) OR AVAI 2, and the test
// that object 1 or 2 is at hand is written "... AND ( AVAI ( 1 ) OR AVAI ( 2 ) )".
// A value that nothing takes stays on the stack. Operation 31 is AVAI (here
// or carried) and 32 CARR (carried), although the listing writes CARR for
// both. Square brackets hold a passage in stack form, the listing's
// mnemonics, for byte code no author could type: "[ PUSH 7 MESS #40 ]" (in
// the listing's mnemonics CARR is 31 and CARR2 32; "#NN" is one byte in
// hexadecimal). A condition spans as many lines as it needs; the code of
// several "high" or "low" items is joined into one block.
//
// A text's lines are joined with single spaces. A '|' that opens its first
// line or closes its last one marks where the text begins or ends, so that
// the spaces between it and the words are kept ("| minutes to midnight.": a
// message printed straight after a number). Each of its words is a
// dictionary token written in one of GAC's cases: Capitalised, lower case or
// as stored (capitals); the punctuation characters . , - ! ? : and the space
// separate words. A text that ends in punctuation gets one more text word, a
// run of punctuation entry 0, because GAC's engine reads a text up to a word
// of entry 0 and not by its length. The dictionary holds every word once, in
// the order of its first appearance in the file.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game.h"

namespace {

constexpr int carried_room = 32767;  // the room WITH names: the player's hands
constexpr int glyph_count = 96;

// A problem in the source, with the line it was found on.
struct source_error : std::runtime_error {
  int line;
  source_error(int l, const std::string &what) : std::runtime_error(what), line(l) {}
};

struct item {
  int line;
  std::vector<std::string> head;  // the words of the opening line
  std::vector<std::pair<int, std::string>> body;  // indented lines, trimmed
};

std::vector<std::string> split(const std::string &s) {
  std::vector<std::string> words;
  std::istringstream in(s);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

std::string trim(const std::string &s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

std::string upper(std::string s) {
  for (char &c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

std::vector<item> read_items(const std::string &path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<item> items;
  std::string raw;
  for (int line = 1; std::getline(in, raw); line++) {
    std::string text = raw.substr(0, raw.find(';'));
    if (trim(text).empty()) continue;
    if (text[0] != ' ' && text[0] != '\t') {
      items.push_back({line, split(text), {}});
    } else {
      if (items.empty()) throw source_error(line, "an indented line before any item");
      items.back().body.push_back({line, trim(text)});
    }
  }
  return items;
}

// A number in decimal or, after "0x", in hexadecimal.
int number(const std::string &s, int line) {
  try {
    size_t used = 0;
    bool hex = s.rfind("0x", 0) == 0;
    int v = std::stoi(hex ? s.substr(2) : s, &used, hex ? 16 : 10);
    if (used == (hex ? s.size() - 2 : s.size())) return v;
  } catch (const std::logic_error &) {
  }
  throw source_error(line, "not a number: " + s);
}

int number_in(const std::string &s, int line, int lo, int hi, const char *what) {
  int v = number(s, line);
  if (v < lo || v > hi)
    throw source_error(line, std::string(what) + " out of range: " + s);
  return v;
}

bool is_punctuation(char c) {
  return c == ' ' || c == '.' || c == ',' || c == '-' || c == '!' || c == '?' || c == ':';
}

// The words of a text, as the packed-text writer splits it.
std::vector<std::string> text_words(const std::string &text) {
  std::vector<std::string> words;
  std::string w;
  for (char c : text) {
    if (is_punctuation(c)) {
      if (!w.empty()) words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  if (!w.empty()) words.push_back(w);
  return words;
}

std::string joined_body(const item &it) {
  std::string s;
  for (const auto &[line, text] : it.body) s += (s.empty() ? "" : " ") + text;
  return s;
}

struct game_source {
  std::vector<std::string> dictionary;
  std::vector<gac::vocab_entry> verbs, nouns, adverbs;
  std::vector<gac::message> messages;
  std::vector<gac::object> objects;
  std::vector<gac::room> rooms;
  std::vector<int> message_lines, object_lines, room_lines;  // where each text was given
  gac::bytes high, low;
  std::vector<gac::local_block> locals;
  std::vector<const item *> pictures;
  const item *font = nullptr;
  int start = 0;
};

void add_word(game_source &g, const std::string &word) {
  std::string token = upper(word);
  for (const std::string &t : g.dictionary)
    if (t == token) return;
  g.dictionary.push_back(token);
}

void expect_words(const item &it, size_t n, const char *form) {
  if (it.head.size() != n) throw source_error(it.line, std::string("expected: ") + form);
}

void no_body(const item &it) {
  if (!it.body.empty()) throw source_error(it.body[0].first, "this item takes no indented lines");
}

int room_number(const std::string &s, int line) {
  if (s == "carried") return carried_room;
  if (s == "nowhere") return 0;
  return number_in(s, line, 0, 65535, "room");
}

void vocabulary(game_source &g, const item &it, std::vector<gac::vocab_entry> &table) {
  if (it.head.size() < 3) throw source_error(it.line, "expected: " + it.head[0] + " N WORD...");
  no_body(it);
  int n = number_in(it.head[1], it.line, 1, 255, "word number");
  for (size_t i = 2; i < it.head.size(); i++) {
    add_word(g, it.head[i]);
    table.push_back({n, upper(it.head[i])});
  }
}

std::string text_of(game_source &g, const item &it) {
  std::string text = joined_body(it);
  if (!text.empty() && text.front() == '|') text.erase(0, 1);
  if (!text.empty() && text.back() == '|') text.pop_back();
  if (text.empty()) throw source_error(it.line, "a text is missing");
  for (const std::string &w : text_words(text)) add_word(g, w);
  return text;
}

// A block of conditions, compiled; a fault is reported on its own line.
gac::bytes code_of(const item &it) {
  std::string code;
  std::vector<std::pair<size_t, int>> line_starts;  // offset in code, source line
  for (const auto &[line, text] : it.body) {
    line_starts.push_back({code.size(), line});
    code += text + "\n";
  }
  try {
    return gac::condition_source(code);
  } catch (const gac::code_error &e) {
    int line = it.line;
    for (const auto &[offset, l] : line_starts)
      if (offset <= e.at) line = l;
    throw source_error(line, e.what());
  }
}

// The direction of an exit: a verb's word or number.
int direction(const game_source &g, const std::string &s, int line) {
  for (const gac::vocab_entry &v : g.verbs)
    if (v.word == upper(s)) return v.number;
  return number_in(s, line, 1, 255, "direction");
}

game_source parse(const std::vector<item> &items) {
  game_source g;
  for (const item &it : items) {
    const std::string &kind = it.head[0];
    if (kind == "start") {
      expect_words(it, 2, "start ROOM");
      no_body(it);
      g.start = room_number(it.head[1], it.line);
    } else if (kind == "words") {
      if (it.head.size() < 2) throw source_error(it.line, "expected: words WORD...");
      no_body(it);
      for (size_t i = 1; i < it.head.size(); i++) add_word(g, it.head[i]);
    } else if (kind == "verb") {
      vocabulary(g, it, g.verbs);
    } else if (kind == "noun") {
      vocabulary(g, it, g.nouns);
    } else if (kind == "adverb") {
      vocabulary(g, it, g.adverbs);
    } else if (kind == "message") {
      expect_words(it, 2, "message N");
      g.messages.push_back({number_in(it.head[1], it.line, 1, 255, "message number"), text_of(g, it)});
      g.message_lines.push_back(it.line);
    } else if (kind == "object") {
      expect_words(it, 6, "object N weight W in ROOM");
      if (it.head[2] != "weight" || it.head[4] != "in")
        throw source_error(it.line, "expected: object N weight W in ROOM");
      g.objects.push_back({number_in(it.head[1], it.line, 1, 255, "object number"),
                           number_in(it.head[3], it.line, 0, 255, "weight"),
                           room_number(it.head[5], it.line), text_of(g, it)});
      g.object_lines.push_back(it.line);
    } else if (kind == "room") {
      if (it.head.size() < 4 || it.head[2] != "picture" || it.head.size() % 2 != 0)
        throw source_error(it.line, "expected: room N picture P [DIRECTION ROOM]...");
      gac::room r{number_in(it.head[1], it.line, 1, 65535, "room number"),
                  number_in(it.head[3], it.line, 0, 65535, "picture number"), {}, ""};
      for (size_t i = 4; i < it.head.size(); i += 2)
        r.exits.push_back({direction(g, it.head[i], it.line), room_number(it.head[i + 1], it.line)});
      r.text = text_of(g, it);
      g.rooms.push_back(r);
      g.room_lines.push_back(it.line);
    } else if (kind == "high" || kind == "low") {
      expect_words(it, 1, kind.c_str());
      gac::bytes code = code_of(it);
      gac::bytes &block = kind == "high" ? g.high : g.low;
      block.insert(block.end(), code.begin(), code.end());
    } else if (kind == "local") {
      expect_words(it, 2, "local ROOM");
      g.locals.push_back({room_number(it.head[1], it.line), code_of(it)});
    } else if (kind == "picture") {
      expect_words(it, 2, "picture N");
      g.pictures.push_back(&it);
    } else if (kind == "font") {
      expect_words(it, 1, "font");
      g.font = &it;
    } else {
      throw source_error(it.line, "unknown item: " + kind);
    }
  }
  return g;
}

// One picture for one machine: the lines meant for it, and its palette.
gac::picture picture_for(gac::machine m, const item &it) {
  const char *name = m == gac::machine::spectrum ? "spectrum" : m == gac::machine::cpc ? "cpc" : "c64";
  gac::picture p{number_in(it.head[1], it.line, 1, 65535, "picture number"), "", {}};
  for (const auto &[line, text] : it.body) {
    std::string code = text;
    size_t colon = text.find(':');
    if (colon != std::string::npos) {
      std::vector<std::string> machines = split(text.substr(0, colon));
      bool mine = false;
      for (const std::string &w : machines) {
        if (w != "spectrum" && w != "cpc" && w != "c64")
          throw source_error(line, "unknown machine: " + w);
        mine = mine || w == name;
      }
      if (!mine) continue;
      code = text.substr(colon + 1);
    }
    std::vector<std::string> words = split(code);
    if (!words.empty() && words[0] == "palette") {
      size_t size = m == gac::machine::cpc ? 8 : m == gac::machine::c64 ? 5 : 0;
      if (words.size() != size + 1)
        throw source_error(line, "a palette here takes " + std::to_string(size) + " bytes");
      for (size_t i = 1; i < words.size(); i++)
        p.palette.push_back(static_cast<uint8_t>(number_in("0x" + words[i], line, 0, 255, "palette byte")));
      continue;
    }
    for (size_t i = 0; m != gac::machine::spectrum && i + 1 < words.size(); i++)
      if (words[i] == "INK") number_in(words[i + 1], line, 0, 3, "INK on the CPC and C64");
    try {
      gac::picture_code(m, code);
    } catch (const std::exception &e) {
      throw source_error(line, e.what());
    }
    p.code += " " + code;
  }
  if (m != gac::machine::spectrum && p.palette.empty())
    throw source_error(it.line, std::string("picture has no palette for the ") + name);
  return p;
}

// The font's glyphs, 8 bytes each, from its bands of pixel rows.
gac::bytes glyphs(const item &it) {
  gac::bytes font;
  const auto &rows = it.body;
  if (rows.size() % 8 != 0) throw source_error(it.line, "the font's bands must have 8 rows each");
  for (size_t band = 0; band < rows.size(); band += 8) {
    std::vector<std::vector<std::string>> cells;
    for (size_t r = 0; r < 8; r++) {
      cells.push_back(split(rows[band + r].second));
      if (cells[r].size() != cells[0].size())
        throw source_error(rows[band + r].first, "this row has a different number of glyphs");
    }
    for (size_t g = 0; g < cells[0].size(); g++) {
      for (size_t r = 0; r < 8; r++) {
        const std::string &px = cells[r][g];
        if (px.size() != 8 || px.find_first_not_of(".#") != std::string::npos)
          throw source_error(rows[band + r].first, "a glyph row is 8 of '.' and '#': " + px);
        uint8_t b = 0;
        for (char c : px) b = static_cast<uint8_t>(b << 1 | (c == '#'));
        font.push_back(b);
      }
    }
  }
  if (font.size() != 8 * glyph_count)
    throw source_error(it.line, "the font needs 96 glyphs, not " + std::to_string(font.size() / 8));
  return font;
}

// Every text must fit GAC's one-byte lengths and be writable in GAC's cases.
void check_texts(const gac::image &img, const game_source &g) {
  auto check = [&](const std::string &text, int line, size_t room) {
    gac::bytes packed;
    try {
      packed = img.text(text);
    } catch (const std::exception &e) {
      throw source_error(line, e.what());
    }
    if (packed.size() + room > 255) throw source_error(line, "text too long for GAC's one-byte length");
  };
  for (size_t i = 0; i < g.messages.size(); i++) check(g.messages[i].text, g.message_lines[i], 0);
  for (size_t i = 0; i < g.objects.size(); i++) check(g.objects[i].text, g.object_lines[i], 3);
  for (size_t i = 0; i < g.rooms.size(); i++) check(g.rooms[i].text, g.room_lines[i], 0);
}

gac::image assemble(gac::machine m, const game_source &g) {
  gac::image img(m);
  img.closed_texts();
  img.words_as_stored();
  if (g.dictionary.size() > 2048)  // token numbers are 11 bits wide
    throw std::runtime_error("more than 2048 different words");
  for (const std::string &t : g.dictionary)
    if (t.size() > 255) throw std::runtime_error("word too long: " + t);
  img.dictionary(g.dictionary);
  check_texts(img, g);
  img.verbs(g.verbs);
  img.nouns(g.nouns);
  img.adverbs(g.adverbs);
  img.messages(g.messages);
  img.objects(g.objects);
  img.rooms(g.rooms);
  img.high_priority(g.high);
  img.local(g.locals);
  img.low_priority(g.low);
  std::vector<gac::picture> pictures;
  for (const item *it : g.pictures) pictures.push_back(picture_for(m, *it));
  img.pictures(pictures);
  img.start_room(static_cast<uint16_t>(g.start));
  if (m == gac::machine::spectrum && g.font != nullptr) {
    uint16_t base = img.place(glyphs(*g.font));
    img.chars(static_cast<uint16_t>(base - 256));  // CHARS: 256 below the glyph of the space
  }
  return img;
}

bool machine_named(const std::string &s, gac::machine &m) {
  if (s == "spectrum") m = gac::machine::spectrum;
  else if (s == "cpc") m = gac::machine::cpc;
  else if (s == "c64") m = gac::machine::c64;
  else return false;
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  gac::machine m;
  if (argc != 4 || !machine_named(argv[1], m)) {
    fprintf(stderr, "usage: %s spectrum|cpc|c64 SOURCE SNAPSHOT\n", argv[0]);
    return 2;
  }
  try {
    assemble(m, parse(read_items(argv[2]))).write(argv[3]);
  } catch (const source_error &e) {
    fprintf(stderr, "%s:%d: %s\n", argv[2], e.line, e.what());
    return 1;
  } catch (const std::exception &e) {
    fprintf(stderr, "%s: %s\n", argv[2], e.what());
    return 1;
  }
  return 0;
}
