/*
 * Lays out a 64 KB memory image with GAC's tables and wraps it in a snapshot file. The constructor
 * leaves an empty game; the table methods then turn a list into bytes, have place find unused
 * memory for them and point the table's cell there, while verbs and dictionary_at write at a fixed
 * address. All writes to the image go through put_byte, which marks the byte used so that place
 * keeps off it. The dictionary has to be set before a text or word table is built, since both
 * store token numbers looked up in it.
 */
#include "game.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace gac {

namespace {

// The values are matched to layout's fields by position alone, so a field added or moved there
// must be added or moved in all three tables.
const layout spectrum_layout{0xA1E5, 0xA51F, 0xA521, 0xA523, 0xA525, 0xA527, 0xA529,
                             0xA52B, 0xA52D, 0xA52F, 0xA531, 0xA54D, 0xA54F, 0x4000};
const layout c64_layout{0x7EBF, 0x0002, 0x0004, 0x0006, 0x0008, 0x000A, 0x000C,
                        0x000E, 0x0010, 0x0012, 0x0014, 0xA54D, 0x0856, 0x0000};
// The cells are not evenly spaced here: messages at 0x400E is followed by graphics at 0x4012.
const layout cpc_layout{0x210C, 0x4000, 0x4002, 0x4004, 0x4006, 0x4008, 0x400A,
                        0x400C, 0x400E, 0x4012, 0x4014, 0x4018, 0x4100, 0x0000};

// A character's index is the punctuation number stored in a text word. Entry 0 is no character but
// the end of a text.
const char punctuation_chars[] = {0, ' ', '.', ',', '-', '!', '?', ':'};

// Where the builder may place tables on each machine: loaded memory clear of
// the punctuation table, the descriptor cells and the verb table.
struct region {
  // Wider than an address because the Spectrum's first region ends at 0x10000, which 16 bits would
  // turn into 0.
  unsigned from, to;  // to is one past the end
};
// Regions are filled in the order given. The verb table's space ends where a region begins: on the
// Spectrum 0xA54F to 0xA800 is 689 bytes, enough for 229 entries of 3 bytes and the closing 0.
std::vector<region> free_regions(machine m) {
  switch (m) {
    case machine::spectrum: return {{0xA800, 0x10000}, {0x6000, 0xA1E0}};
    case machine::c64: return {{0xA600, 0xFFFF}, {0x1000, 0x7EB0}, {0x8000, 0xA540}};
    case machine::cpc: return {{0x4400, 0xC000}, {0x2200, 0x4000}};
  }
  return {};
}

// The search starts at 1, so 0 means that the character belongs to a word.
int punctuation_index(char c) {
  for (int i = 1; i < 8; i++)
    if (punctuation_chars[i] == c) return i;
  return 0;
}

void append_word(bytes &b, unsigned w) {
  b.push_back(static_cast<uint8_t>(w & 0xFF));
  b.push_back(static_cast<uint8_t>(w >> 8 & 0xFF));
}

// What the decoder writes for a stored token in each case mode.
std::string in_mode(const std::string &stored, int mode) {
  std::string out;
  for (size_t i = 0; i < stored.size(); i++) {
    unsigned char c = static_cast<unsigned char>(stored[i]);
    bool lower = mode == 1 || (mode == 0 && i > 0);
    // Only characters with bit 6 set change, which leaves digits and the apostrophe alone: DON'T
    // in mode 0 becomes Don't.
    if (lower && (c & 0x40)) c |= 0x20;
    out += static_cast<char>(c);
  }
  return out;
}

std::string upper(std::string s) {
  for (char &c : s) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

const layout &layout_of(machine m) {
  switch (m) {
    case machine::spectrum: return spectrum_layout;
    case machine::c64: return c64_layout;
    case machine::cpc: return cpc_layout;
  }
  throw std::logic_error("unknown machine");
}

bytes pack(std::initializer_list<text_word> words) {
  return pack(std::vector<text_word>(words));
}

// Mode goes in bits 14 and 15, punctuation in bits 11 to 13 and the token in the low 11 bits; a
// run's count keeps only 8. Token 5 in mode 0 with a space after it is 0x0805, stored as 05 08.
bytes pack(const std::vector<text_word> &words) {
  bytes b;
  for (const text_word &w : words) {
    unsigned field = w.mode == 3 ? (w.token & 0xFF) : (w.token & 0x7FF);
    append_word(b, (w.mode & 3) << 14 | (w.punctuation & 7) << 11 | field);
  }
  return b;
}

image::image(machine m) : machine_(m) {
  const layout &l = where();
  for (int i = 0; i < 8; i++) put_byte(static_cast<uint16_t>(l.magic + i), punctuation_chars[i]);
  // Every table starts out empty: its cell points at zeros.
  uint16_t nothing = place(bytes(4, 0));
  // The cells share one block of four zeros, the length of the longest end marker, the picture
  // table's two zero words. Tables placed later go elsewhere, so the block stays intact for the
  // cells still empty.
  for (uint16_t cell : {l.nouns, l.adverbs, l.objects, l.rooms, l.hpcs, l.lcs, l.lpcs,
                        l.messages, l.graphics, l.tokens})
    point(cell, nothing);
  put_word(l.startroom, 0);
  put_byte(l.verbs, 0);
  // This is the ROM's usual value, 256 below its character set at 0x3D00, because the first 32
  // codes of 8 bytes each have no shapes.
  if (m == machine::spectrum) chars(0x3C00);
}

image &image::put(uint16_t addr, const bytes &b) {
  for (size_t i = 0; i < b.size(); i++) put_byte(static_cast<uint16_t>(addr + i), b[i]);
  return *this;
}

// Marks the byte used even when the value is 0, so zeros written on purpose are not taken for free
// memory.
image &image::put_byte(uint16_t addr, uint8_t b) {
  mem_[addr] = b;
  used_[addr] = true;
  return *this;
}

image &image::put_word(uint16_t addr, uint16_t w) {
  put_byte(addr, static_cast<uint8_t>(w & 0xFF));
  return put_byte(static_cast<uint16_t>(addr + 1), static_cast<uint8_t>(w >> 8));
}

uint16_t image::word_at(uint16_t addr) const {
  // The cast makes a word at 0xFFFF take its high byte from address 0.
  return static_cast<uint16_t>(mem_[addr] | mem_[static_cast<uint16_t>(addr + 1)] << 8);
}

// First fit: counts unused bytes in a row, starting afresh in each region, until there is room for
// the bytes and one spare. Four bytes on a new Spectrum image are found at 0xA804 and start at
// 0xA801. Nothing is ever released, so replacing a table leaves the old one in memory.
uint16_t image::place(const bytes &b) {
  for (const region &r : free_regions(machine_)) {
    unsigned run = 0;
    for (unsigned a = r.from; a < r.to; a++) {
      run = used_[a] ? 0 : run + 1;
      if (run == b.size() + 1 || (b.empty() && run == 1)) {
        // keep one unused byte before each placed table
        uint16_t start = static_cast<uint16_t>(a + 1 - b.size());
        put(start, b);
        return start;
      }
    }
  }
  throw std::length_error("game image full");
}

image &image::point(uint16_t cell, uint16_t table) { return put_word(cell, table); }

uint16_t image::place_at_cell(uint16_t cell, const bytes &b) {
  uint16_t a = place(b);
  point(cell, a);
  return a;
}

// Stores a length byte and the characters, so KEY becomes 03 4B 45 D9; unlike the other tables it
// gets no closing 0. A second call replaces the word list, but texts packed earlier keep their old
// token numbers.
uint16_t image::dictionary(const std::vector<std::string> &tokens) {
  tokens_ = tokens;
  bytes b;
  for (const std::string &t : tokens) {
    b.push_back(static_cast<uint8_t>(t.size()));
    for (size_t i = 0; i < t.size(); i++)
      b.push_back(static_cast<uint8_t>(t[i] | (i + 1 == t.size() ? 0x80 : 0)));
  }
  return place_at_cell(where().tokens, b);
}

// Writes where it is told without looking at what is already there, unlike dictionary.
uint16_t image::dictionary_at(uint16_t addr, const std::vector<std::string> &tokens) {
  tokens_ = tokens;
  uint16_t a = addr;
  for (const std::string &t : tokens) {
    put_byte(a++, static_cast<uint8_t>(t.size()));
    for (size_t i = 0; i < t.size(); i++)
      put_byte(a++, static_cast<uint8_t>(t[i] | (i + 1 == t.size() ? 0x80 : 0)));
  }
  point(where().tokens, addr);
  return addr;
}

// When two tokens differ only in case, the first one is found.
int image::token(const std::string &word) const {
  for (size_t i = 0; i < tokens_.size(); i++)
    if (upper(tokens_[i]) == upper(word)) return static_cast<int>(i);
  throw std::invalid_argument("not in the dictionary: " + word);
}

bytes image::text(const std::string &english) const {
  std::vector<text_word> words;
  size_t i = 0;
  // Turns the punctuation at the current position into runs, one for each stretch of the same
  // character. The count stops at 255 because pack keeps 8 bits of it: 256 spaces become a run of
  // 255 and a run of 1.
  auto runs = [&] {
    while (i < english.size() && punctuation_index(english[i]) != 0) {
      char c = english[i];
      int count = 0;
      while (i < english.size() && english[i] == c && count < 255) {
        i++;
        count++;
      }
      words.push_back({3, punctuation_index(c), count});
    }
  };
  runs();
  while (i < english.size()) {
    size_t start = i;
    while (i < english.size() && punctuation_index(english[i]) == 0) i++;
    std::string word = english.substr(start, i - start);
    int t = token(word);
    int mode = -1;
    // The lowest mode that reproduces the word wins, so A gets mode 0 although mode 2 writes the
    // same. A spelling such as kEY matches none and throws.
    for (int m : {0, 1, 2})
      if (mode < 0 && in_mode(tokens_[static_cast<size_t>(t)], m) == word) mode = m;
    if (mode < 0) throw std::invalid_argument("no case mode writes " + word);
    // The first punctuation character travels in the word itself and only the rest become runs:
    // "Key, " is KEY with a comma, then a run of one space. At the end of the string the 0 closes
    // the text.
    int p = i < english.size() ? punctuation_index(english[i++]) : 0;
    words.push_back({mode, p, t});
    runs();
  }
  // a run of one of entry 0: GAC's engine would take a count of 0 for 256
  if (closed_texts_ && (words.empty() || words.back().punctuation != 0))
    words.push_back({3, 0, 1});
  // With closed_texts on, an empty text is the single word 0xC001; with it off, it has no bytes at
  // all.
  return pack(words);
}

// Affects only texts packed after the call.
image &image::closed_texts(bool on) {
  closed_texts_ = on;
  return *this;
}

image &image::words_as_stored(bool on) {
  words_as_stored_ = on;
  return *this;
}

bytes image::word_table(const std::vector<vocab_entry> &entries) const {
  bytes b;
  for (const vocab_entry &e : entries) {
    b.push_back(static_cast<uint8_t>(e.number));
    // Token 5 is stored as 05 00, or as 05 80 in case mode 2.
    append_word(b, (words_as_stored_ ? 2u << 14 : 0u) | static_cast<unsigned>(token(e.word)));
  }
  b.push_back(0);
  return b;
}

// The table is written over the previous one, and its closing 0 cuts off whatever remains of a
// longer one.
uint16_t image::verbs(const std::vector<vocab_entry> &entries) {
  put(where().verbs, word_table(entries));
  return where().verbs;
}
uint16_t image::nouns(const std::vector<vocab_entry> &entries) {
  return place_at_cell(where().nouns, word_table(entries));
}
uint16_t image::adverbs(const std::vector<vocab_entry> &entries) {
  return place_at_cell(where().adverbs, word_table(entries));
}

bytes image::message_table(const std::vector<message> &list) const {
  bytes b;
  for (const message &m : list) {
    bytes t = text(m.text);
    b.push_back(static_cast<uint8_t>(m.number));
    // The length covers the text alone and has one byte, so a message holds at most 127 text
    // words.
    b.push_back(static_cast<uint8_t>(t.size()));
    b.insert(b.end(), t.begin(), t.end());
  }
  b.push_back(0);
  return b;
}

bytes image::packed_message_table(const std::vector<packed_message> &list) const {
  bytes b;
  for (const packed_message &m : list) {
    b.push_back(static_cast<uint8_t>(m.number));
    b.push_back(static_cast<uint8_t>(m.text.size()));
    b.insert(b.end(), m.text.begin(), m.text.end());
  }
  b.push_back(0);
  return b;
}

bytes image::object_table(const std::vector<object> &list) const {
  bytes b;
  for (const object &o : list) {
    bytes t = text(o.text);
    b.push_back(static_cast<uint8_t>(o.number));
    // Counts the weight and the room word as well as the text: "A key" is two words, 4 bytes,
    // which gives 7. That leaves room for 126 text words.
    b.push_back(static_cast<uint8_t>(t.size() + 3));
    b.push_back(static_cast<uint8_t>(o.weight));
    append_word(b, static_cast<unsigned>(o.room));
    b.insert(b.end(), t.begin(), t.end());
  }
  b.push_back(0);
  return b;
}

bytes image::room_table(const std::vector<room> &list) const {
  bytes b;
  for (const room &r : list) {
    bytes t = text(r.text);
    append_word(b, static_cast<unsigned>(r.number));
    // Picture word, three bytes an exit, the 0 that ends the exits, and the text. One exit and a
    // text of three words make 2 + 3 + 1 + 6 = 12, and the next room starts 16 bytes on.
    append_word(b, static_cast<unsigned>(2 + 3 * r.exits.size() + 1 + t.size()));
    append_word(b, static_cast<unsigned>(r.picture));
    for (const exit_to &e : r.exits) {
      b.push_back(static_cast<uint8_t>(e.direction));
      append_word(b, static_cast<unsigned>(e.room));
    }
    b.push_back(0);
    b.insert(b.end(), t.begin(), t.end());
  }
  append_word(b, 0);
  return b;
}

uint16_t image::messages(const std::vector<message> &list) {
  return place_at_cell(where().messages, message_table(list));
}
uint16_t image::packed_messages(const std::vector<packed_message> &list) {
  return place_at_cell(where().messages, packed_message_table(list));
}
uint16_t image::objects(const std::vector<object> &list) {
  return place_at_cell(where().objects, object_table(list));
}
uint16_t image::rooms(const std::vector<room> &list) {
  return place_at_cell(where().rooms, room_table(list));
}

// Compiles the mnemonics and hands the bytes to the overload that adds the closing 0, so the code
// given should not bring its own.
uint16_t image::high_priority(const std::string &code) {
  return high_priority(condition_code(code));
}

uint16_t image::low_priority(const std::string &code) { return low_priority(condition_code(code)); }

uint16_t image::local(const std::vector<local_code> &blocks) {
  std::vector<local_block> compiled;
  for (const local_code &l : blocks) compiled.push_back({l.room, condition_code(l.code)});
  return local(compiled);
}

uint16_t image::high_priority(const bytes &code) {
  bytes b = code;
  b.push_back(0);
  return place_at_cell(where().hpcs, b);
}

uint16_t image::low_priority(const bytes &code) {
  bytes b = code;
  b.push_back(0);
  return place_at_cell(where().lpcs, b);
}

// A block stores no length, only its room, its code and a 0. A room number of 0 ends the table, so
// no block can belong to room 0.
uint16_t image::local(const std::vector<local_block> &blocks) {
  bytes b;
  for (const local_block &l : blocks) {
    append_word(b, static_cast<unsigned>(l.room));
    b.insert(b.end(), l.code.begin(), l.code.end());
    b.push_back(0);
  }
  append_word(b, 0);
  return place_at_cell(where().lcs, b);
}

bytes image::picture_table(const std::vector<picture> &list) const {
  bytes b;
  for (const picture &p : list) {
    bytes code = picture_code(machine_, p.code);
    bytes body;
    if (machine_ == machine::spectrum) {
      // the instruction count comes first
      body.push_back(static_cast<uint8_t>(picture_count(p.code)));
      body.insert(body.end(), code.begin(), code.end());
    } else {
      size_t size = machine_ == machine::cpc ? 8 : 5;
      bytes palette = p.palette;
      // A short palette is filled up with zeros and a long one cut, because the code has to start
      // at a fixed offset.
      palette.resize(size, 0);
      body = palette;
      body.insert(body.end(), code.begin(), code.end());
    }
    append_word(b, static_cast<unsigned>(p.number));
    // The Spectrum's length includes the number and length words. Three bytes of code give 1 + 3 +
    // 4 = 8 there, but 8 + 3 = 11 on the CPC, where the next picture is 15 bytes on.
    size_t length = machine_ == machine::spectrum ? body.size() + 4 : body.size();
    append_word(b, static_cast<unsigned>(length));
    b.insert(b.end(), body.begin(), body.end());
  }
  append_word(b, 0);
  append_word(b, 0);
  return b;
}

uint16_t image::pictures(const std::vector<picture> &list) {
  return place_at_cell(where().graphics, picture_table(list));
}

image &image::start_room(uint16_t room) { return put_word(where().startroom, room); }
image &image::chars(uint16_t value) { return put_word(23606, value); }

// Bytes below 0x4000 on the Spectrum and from 0xC000 up on the CPC are not part of the file, so
// anything put there is lost.
bytes image::snapshot() const {
  switch (machine_) {
    case machine::spectrum: return spectrum_file(mem_);
    case machine::c64: return vice_file(mem_);
    case machine::cpc: return cpc_file(mem_);
  }
  return {};
}

void image::write(const std::string &path) const { write(path, snapshot()); }

void image::write(const std::string &path, const bytes &file) const {
  // Binary mode keeps Windows from writing a byte 0x0A as two.
  FILE *f = fopen(path.c_str(), "wb");
  if (f == nullptr) throw std::runtime_error("cannot write " + path);
  if (!file.empty()) fwrite(file.data(), 1, file.size(), f);  // an empty vector's data() may be null
  fclose(f);
}

// A .sna's header holds the Z80's registers but its PC, which stands on the
// stack at SP. Emulators and converters refuse a stack outside RAM, so the
// header is that of a machine interrupted while it waits for a key: interrupt
// mode 1 with interrupts enabled, I and IY as the ROM sets them, and a stack
// just below the system variables whose top holds a PC in the ROM's keyboard
// routine. The stack lies below 0x5C00, where the listing never looks.
bytes spectrum_file(const std::array<uint8_t, 65536> &mem) {
  constexpr uint16_t sp = 0x5BFE, pc = 0x10A8, iy = 0x5C3A;
  bytes b(27, 0);
  b[0] = 0x3F;  // I
  b[15] = iy & 0xFF;
  b[16] = iy >> 8;
  b[19] = 0x04;  // IFF2: interrupts enabled
  b[23] = sp & 0xFF;
  b[24] = sp >> 8;
  b[25] = 1;  // interrupt mode 1
  b[26] = 7;  // white border
  b.insert(b.end(), mem.begin() + 0x4000, mem.end());
  // Replaces the image's bytes at 0x5BFE and 0x5BFF in the file only, at offsets 7193 and 7194,
  // low byte first as the Z80 pops them.
  b[27 + sp - 0x4000] = pc & 0xFF;
  b[27 + sp - 0x4000 + 1] = pc >> 8;
  return b;
}

bytes cpc_file(const std::array<uint8_t, 65536> &mem) {
  bytes b(256, 0);
  const char sig[] = "MV - SNA";
  for (int i = 0; i < 8; i++) b[static_cast<size_t>(i)] = static_cast<uint8_t>(sig[i]);
  // Address a of the image lands at offset 256 + a in the file.
  b.insert(b.end(), mem.begin(), mem.begin() + 0xC000);
  return b;
}

// Address 0 lands 26 bytes after the start of the module's name, at offset 116 by default. The
// module offset must be at least 19, or the name would overwrite the signature.
bytes vice_file(const std::array<uint8_t, 65536> &mem, int module_offset) {
  bytes b(static_cast<size_t>(module_offset) + 26, 0);
  const char sig[] = "VICE Snapshot File\x1a";
  for (int i = 0; i < 19; i++) b[static_cast<size_t>(i)] = static_cast<uint8_t>(sig[i]);
  const char name[] = "C64MEM";
  for (int i = 0; i < 6; i++)
    b[static_cast<size_t>(module_offset + i)] = static_cast<uint8_t>(name[i]);
  b.insert(b.end(), mem.begin(), mem.end());
  return b;
}

}  // namespace gac
