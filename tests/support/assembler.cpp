// Condition code and drawing instructions from their mnemonics.
#include <map>
#include <sstream>
#include <stdexcept>

#include "game.h"

namespace gac {

namespace {

// The operation numbers of the condition code, by mnemonic (CARR is 31).
const std::map<std::string, int> &operation_numbers() {
  // Built on the first call and kept, so later lookups share one map.
  static const std::map<std::string, int> numbers = [] {
    const char *names[64] = {
        "OP00", "AND",  "OR",   "NOT",  "XOR",  "HOLD", "GET",  "DROP", "SWAP", "TO",
        "OBJ",  "SET",  "RESE", "SET?", "RES?", "CSET", "CTR",  "DECR", "INCR", "EQU?",
        "DESC", "LOOK", "MESS", "PRIN", "RAND", "<",    ">",    "=",    "SAVE", "LOAD",
        "HERE", "CARR", "CARR2", "+",   "-",    "TURN", "AT",   "BRIN", "FIND", "IN",
        "OP28", "OP29", "OKAY", "WAIT", "QUIT", "EXIT", "ROOM", "NOUN", "VERB", "ADVE",
        "GOTO", "NO1",  "NO2",  "VBNO", "LIST", "PICT", "TEXT", "CONN", "WEIG", "WITH",
        "STRE", "LF",   "IF",   "END"};
    std::map<std::string, int> m;
    // A name's position in the list is its operation number, so AND is 1 and END is 63; inserting
    // or moving a name renumbers those after it.
    for (int i = 0; i < 64; i++) m[names[i]] = i;
    return m;
  }();
  return numbers;
}

// How one mnemonic is encoded: the opcode byte, then the number of operand bytes to follow.
struct drawing_op {
  int opcode;
  int operands;  // bytes; CALL's one 16-bit value counts as 2
  bool word;     // CALL: one little-endian value
};

// The same mnemonic can have another opcode on another machine: LINE is 9 on the Spectrum and 1 on
// the others.
const std::map<std::string, drawing_op> &drawing_ops(machine m) {
  static const std::map<std::string, drawing_op> spectrum = {
      {"BORDER", {1, 1, false}}, {"PLOT", {2, 2, false}},   {"ELLIPSE", {3, 4, false}},
      {"FILL", {4, 2, false}},   {"BGFILL", {5, 2, false}}, {"SHADE", {6, 2, false}},
      {"CALL", {7, 2, true}},    {"RECT", {8, 4, false}},   {"LINE", {9, 4, false}},
      {"INK", {16, 1, false}},   {"PAPER", {17, 1, false}}, {"BRIGHT", {18, 1, false}},
      {"FLASH", {19, 1, false}}};
  static const std::map<std::string, drawing_op> cpc_c64 = {
      {"LINE", {1, 4, false}},    {"ELLIPSE", {2, 4, false}}, {"FILL", {3, 2, false}},
      {"HMIRROR", {4, 0, false}}, {"VMIRROR", {5, 0, false}}, {"HFLIP", {6, 0, false}},
      {"VFLIP", {7, 0, false}},   {"RECT", {8, 4, false}},    {"SHADE", {9, 2, false}},
      {"CALL", {10, 2, true}},    {"PLOT", {11, 2, false}}};
  return m == machine::spectrum ? spectrum : cpc_c64;
}

// Base 0 takes decimal, 0x hexadecimal and leading-zero octal, so "010" is 8. A missing operand
// arrives as an empty string, on which std::stoi throws std::invalid_argument.
int number(const std::string &s) { return std::stoi(s, nullptr, 0); }

// "OP1f" or "#1f": one raw byte, in hexadecimal.
bool raw_byte(const std::string &word, int &value) {
  std::string hex;
  if (word.size() > 1 && word[0] == '#') hex = word.substr(1);
  else if (word.size() == 4 && word.rfind("OP", 0) == 0) hex = word.substr(2);
  else return false;
  value = std::stoi(hex, nullptr, 16);
  return true;
}

}  // namespace

// Mnemonics are looked up before raw bytes, so "OP00" gives 0x40 while "#00" gives a real 0, the
// byte that ends a block. No terminator is added here.
bytes condition_code(const std::string &code) {
  bytes b;
  std::istringstream in(code);
  std::string word;
  while (in >> word) {
    int value;
    if (word == "PUSH") {
      std::string v;
      in >> v;
      int n = number(v);
      // The set top bit marks a push and leaves 15 bits for the value, high byte first: PUSH 300
      // (0x012C) becomes 0x81 0x2C. Higher bits are dropped.
      b.push_back(static_cast<uint8_t>(0x80 | (n >> 8 & 0x7F)));
      b.push_back(static_cast<uint8_t>(n & 0xFF));
    } else if (operation_numbers().count(word)) {
      // operation 0 is written 0x40: the byte 0 ends a block instead
      int op = operation_numbers().at(word);
      b.push_back(static_cast<uint8_t>(op == 0 ? 0x40 : op));
    } else if (raw_byte(word, value)) {
      b.push_back(static_cast<uint8_t>(value));
    } else {
      throw std::invalid_argument("no such operation: " + word);
    }
  }
  return b;
}

// A mnemonic missing from the chosen machine's table throws, as BORDER does for the CPC.
bytes picture_code(machine m, const std::string &code) {
  bytes b;
  std::istringstream in(code);
  std::string word;
  while (in >> word) {
    int value;
    if (word == "INK" && m != machine::spectrum) {
      std::string v;
      in >> v;
      // Off the Spectrum the ink number is folded into the opcode, so INK 2 is the single byte 14;
      // the Spectrum takes INK from its table, as 16 and an operand.
      b.push_back(static_cast<uint8_t>(12 + number(v)));
    } else if (drawing_ops(m).count(word)) {
      const drawing_op &op = drawing_ops(m).at(word);
      b.push_back(static_cast<uint8_t>(op.opcode));
      if (op.word) {
        std::string v;
        in >> v;
        int n = number(v);
        // Low byte first, unlike PUSH: CALL 300 on the Spectrum is 7, 0x2C, 0x01.
        b.push_back(static_cast<uint8_t>(n & 0xFF));
        b.push_back(static_cast<uint8_t>(n >> 8 & 0xFF));
      } else {
        // One byte per operand: PLOT 1 2 is 2, 1, 2 on the Spectrum and 11, 1, 2 elsewhere.
        for (int i = 0; i < op.operands; i++) {
          std::string v;
          in >> v;
          b.push_back(static_cast<uint8_t>(number(v)));
        }
      }
    } else if (raw_byte(word, value)) {
      b.push_back(static_cast<uint8_t>(value));
    } else {
      throw std::invalid_argument("no such drawing instruction: " + word);
    }
  }
  return b;
}

// Counts words that don't start with a digit, without checking them against a table: "PLOT 1 2
// #1f" gives 2.
int picture_count(const std::string &code) {
  // every mnemonic or raw byte is one instruction; operands are numbers
  std::istringstream in(code);
  std::string word;
  int count = 0;
  while (in >> word)
    if (!word.empty() && !isdigit(static_cast<unsigned char>(word[0]))) count++;
  return count;
}

}  // namespace gac
