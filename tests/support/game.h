// Builds GAC game images for the tests, from descriptions that read like the
// game: a dictionary given as words, texts given as English, condition code
// given as mnemonics or in GAC's own source form. The builder keeps its own record of where each machine
// keeps GAC's tables, so that a wrong address in the program shows up as a
// failing test rather than agreeing with itself.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace gac {

enum class machine { spectrum, c64, cpc };

using bytes = std::vector<uint8_t>;

// Where GAC keeps its tables on one machine.
struct layout {
  uint16_t magic, nouns, adverbs, objects, rooms, hpcs, lcs, lpcs, messages,
      graphics, tokens, startroom, verbs, min_addr;
};
const layout &layout_of(machine m);

// One 16-bit text word of packed text.
struct text_word {
  int mode;         // 0 capitalised, 1 lowered, 2 as stored, 3 punctuation run
  int punctuation;  // 0 ends the text; 1 to 7: space . , - ! ? :
  int token;        // the token number, or the run's count in mode 3
};
bytes pack(std::initializer_list<text_word> words);
bytes pack(const std::vector<text_word> &words);

struct vocab_entry {
  int number;
  std::string word;
};
struct message {
  int number;
  std::string text;
};
// A message given as its packed text, of any length (an odd one included).
struct packed_message {
  int number;
  bytes text;
};
struct object {
  int number;
  int weight;
  int room;
  std::string text;
};
struct exit_to {
  int direction;
  int room;
};
struct room {
  int number;
  int picture;
  std::vector<exit_to> exits;
  std::string text;
};
struct local_code {
  int room;
  std::string code;  // mnemonics
};
struct local_block {
  int room;
  bytes code;  // byte code, without the block's 0
};
struct picture {
  int number;
  std::string code;  // drawing instructions, in the machine's mnemonics
  bytes palette;     // CPC (8 bytes) and C64 (5 bytes) only
};

class image {
 public:
  explicit image(machine m);

  machine kind() const { return machine_; }
  const layout &where() const { return layout_of(machine_); }

  // Raw bytes and little-endian words at an address (addresses wrap).
  image &put(uint16_t addr, const bytes &b);
  image &put_byte(uint16_t addr, uint8_t b);
  image &put_word(uint16_t addr, uint16_t w);
  uint8_t at(uint16_t addr) const { return mem_[addr]; }
  uint16_t word_at(uint16_t addr) const;
  // Places bytes in free memory and returns their address.
  uint16_t place(const bytes &b);

  // The dictionary: tokens numbered from 0 in the given order, stored with bit
  // 7 on each one's last character. Returns its address.
  uint16_t dictionary(const std::vector<std::string> &tokens);
  uint16_t dictionary_at(uint16_t addr, const std::vector<std::string> &tokens);
  // The token number of a word, whatever its case; throws if it is missing.
  int token(const std::string &word) const;

  // English text as packed text: each word is a dictionary token in the case
  // it is written in, with the punctuation character after it; further
  // punctuation becomes runs.
  bytes text(const std::string &english) const;
  // Whether each text that would end in punctuation gets one more word, a run
  // of punctuation entry 0, to end it. GAC's engine reads a text up to a word
  // of entry 0 and never looks at its length, so a game to be played needs
  // this; it is off unless asked for, and then a text holds only its words.
  image &closed_texts(bool on = true);
  // Whether the word tables' references are written as GAC's editor writes
  // them, in case mode 2 (the word as stored, in capitals) with punctuation
  // 0; off unless asked for, and then a reference is the token number alone
  // (mode 0, which would capitalise the word).
  image &words_as_stored(bool on = true);

  // The word tables. The verb table lies where the machine keeps it.
  uint16_t verbs(const std::vector<vocab_entry> &entries);
  uint16_t nouns(const std::vector<vocab_entry> &entries);
  uint16_t adverbs(const std::vector<vocab_entry> &entries);
  bytes word_table(const std::vector<vocab_entry> &entries) const;

  uint16_t messages(const std::vector<message> &list);
  uint16_t objects(const std::vector<object> &list);
  uint16_t rooms(const std::vector<room> &list);
  bytes message_table(const std::vector<message> &list) const;
  uint16_t packed_messages(const std::vector<packed_message> &list);
  bytes packed_message_table(const std::vector<packed_message> &list) const;
  bytes object_table(const std::vector<object> &list) const;
  bytes room_table(const std::vector<room> &list) const;

  // Condition tables: each block is given as mnemonics or as byte code (from
  // condition_source, say) and ends with its 0.
  uint16_t high_priority(const std::string &code);
  uint16_t low_priority(const std::string &code);
  uint16_t local(const std::vector<local_code> &blocks);
  uint16_t high_priority(const bytes &code);
  uint16_t low_priority(const bytes &code);
  uint16_t local(const std::vector<local_block> &blocks);

  uint16_t pictures(const std::vector<picture> &list);
  bytes picture_table(const std::vector<picture> &list) const;

  image &start_room(uint16_t room);
  image &chars(uint16_t value);  // the Spectrum's CHARS system variable

  // Points a descriptor cell at a table placed elsewhere.
  image &point(uint16_t cell, uint16_t table);

  // The snapshot file of this image in the machine's format.
  bytes snapshot() const;
  void write(const std::string &path) const;
  void write(const std::string &path, const bytes &file) const;

 private:
  uint16_t place_at_cell(uint16_t cell, const bytes &b);

  machine machine_;
  std::array<uint8_t, 65536> mem_{};
  std::array<bool, 65536> used_{};
  std::vector<std::string> tokens_;
  bool closed_texts_ = false;
  bool words_as_stored_ = false;
};

// Condition code from mnemonics: "PUSH 7 MESS END", raw bytes as "#41";
// OP00 is operation 0, the byte 0x40. These are the listing's mnemonics, so
// CARR is operation 31 (CARR2 is 32).
// No terminating 0 is added.
bytes condition_code(const std::string &code);

// Condition code from GAC's source form, compiled strictly left to right with
// brackets to group, as GAC's editor did:
//   "IF ( VERB ( 1 ) AND RES? ( 1 ) ) MESS ( 3 ) WAIT END"
// Names and arities are GAC's (operation 31 is AVAI, 32 CARR). A value
// nothing consumes stays on the stack ("7 END"). Square brackets hold a
// passage in stack form, for byte code no author could type:
// "MESS ( 1 ) [ PUSH 2 #40 ]". No terminating 0 is added.
bytes condition_source(const std::string &source);
// A fault in a source, at an offset into it.
struct code_error : std::invalid_argument {
  size_t at;
  code_error(size_t offset, const std::string &what);
};
// Drawing instructions from mnemonics: "INK 7 PLOT 16 32 CALL 5".
bytes picture_code(machine m, const std::string &code);
// How many instructions the code holds (a Spectrum picture's count byte).
int picture_count(const std::string &code);

// Snapshot files around a memory image, for the loader's own tests.
bytes spectrum_file(const std::array<uint8_t, 65536> &mem);
bytes cpc_file(const std::array<uint8_t, 65536> &mem);
bytes vice_file(const std::array<uint8_t, 65536> &mem, int module_offset = 90);

}  // namespace gac
