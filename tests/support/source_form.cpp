// Condition code from GAC's own source form, compiled as GAC's editor
// compiles it: strictly left to right, every two-operand operation taking
// what stands to its left and the one operand that follows it, with brackets
// to group. "IF ( VERB ( 1 ) AND RES? ( 1 ) ) MESS ( 3 ) WAIT END" becomes
// PUSH 1 VERB PUSH 1 RES? AND IF PUSH 3 MESS WAIT END.
//
// The names and arities are GAC's, kept here apart from the program's own
// table, so that a slip in either shows up as a test that fails.
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "game.h"

namespace gac {

namespace {

// What an operation takes and whether it leaves a value.
enum class shape {
  value,          // TURN: a value of its own
  value_of_one,   // VERB ( a ): a value from one operand
  value_of_two,   // s AND t
  action,         // WAIT
  action_on_one,  // MESS ( a )
  action_on_two,  // s TO t
  end,            // END closes a condition
};

struct gac_operation {
  int number;
  shape form;
};

const std::map<std::string, gac_operation> &gac_operations() {
  static const std::map<std::string, gac_operation> table = {
      {"TURN", {35, shape::value}},          {"ROOM", {46, shape::value}},
      {"NO1", {51, shape::value}},           {"NO2", {52, shape::value}},
      {"VBNO", {53, shape::value}},          {"WITH", {59, shape::value}},
      {"NOT", {3, shape::value_of_one}},     {"SET?", {13, shape::value_of_one}},
      {"RES?", {14, shape::value_of_one}},   {"CTR", {16, shape::value_of_one}},
      {"RAND", {24, shape::value_of_one}},   {"HERE", {30, shape::value_of_one}},
      {"AVAI", {31, shape::value_of_one}},   {"CARR", {32, shape::value_of_one}},
      {"AT", {36, shape::value_of_one}},     {"NOUN", {47, shape::value_of_one}},
      {"VERB", {48, shape::value_of_one}},   {"ADVE", {49, shape::value_of_one}},
      {"CONN", {57, shape::value_of_one}},   {"WEIG", {58, shape::value_of_one}},
      {"AND", {1, shape::value_of_two}},     {"OR", {2, shape::value_of_two}},
      {"XOR", {4, shape::value_of_two}},     {"EQU?", {19, shape::value_of_two}},
      {"<", {25, shape::value_of_two}},      {">", {26, shape::value_of_two}},
      {"=", {27, shape::value_of_two}},      {"+", {33, shape::value_of_two}},
      {"-", {34, shape::value_of_two}},      {"IN", {39, shape::value_of_two}},
      {"LOOK", {21, shape::action}},         {"SAVE", {28, shape::action}},
      {"LOAD", {29, shape::action}},         {"OKAY", {42, shape::action}},
      {"WAIT", {43, shape::action}},         {"QUIT", {44, shape::action}},
      {"EXIT", {45, shape::action}},         {"PICT", {55, shape::action}},
      {"TEXT", {56, shape::action}},         {"LF", {61, shape::action}},
      {"HOLD", {5, shape::action_on_one}},   {"GET", {6, shape::action_on_one}},
      {"DROP", {7, shape::action_on_one}},   {"OBJ", {10, shape::action_on_one}},
      {"SET", {11, shape::action_on_one}},   {"RESE", {12, shape::action_on_one}},
      {"DECR", {17, shape::action_on_one}},  {"INCR", {18, shape::action_on_one}},
      {"DESC", {20, shape::action_on_one}},  {"MESS", {22, shape::action_on_one}},
      {"PRIN", {23, shape::action_on_one}},  {"BRIN", {37, shape::action_on_one}},
      {"FIND", {38, shape::action_on_one}},  {"GOTO", {50, shape::action_on_one}},
      {"LIST", {54, shape::action_on_one}},  {"STRE", {60, shape::action_on_one}},
      {"IF", {62, shape::action_on_one}},    {"OP28", {40, shape::action_on_one}},
      {"SWAP", {8, shape::action_on_two}},   {"TO", {9, shape::action_on_two}},
      {"CSET", {15, shape::action_on_two}},  {"OP29", {41, shape::action_on_two}},
      {"END", {63, shape::end}},
  };
  return table;
}

struct word {
  std::string text;
  size_t at;  // offset in the source
};

// Brackets stand alone whether or not spaces surround them.
std::vector<word> words_of(const std::string &source) {
  std::vector<word> words;
  size_t i = 0;
  while (i < source.size()) {
    unsigned char c = static_cast<unsigned char>(source[i]);
    if (isspace(c)) {
      i++;
    } else if (c == '(' || c == ')' || c == '[' || c == ']') {
      words.push_back({std::string(1, source[i]), i});
      i++;
    } else {
      size_t start = i;
      while (i < source.size() && !isspace(static_cast<unsigned char>(source[i])) &&
             std::string("()[]").find(source[i]) == std::string::npos)
        i++;
      words.push_back({source.substr(start, i - start), start});
    }
  }
  return words;
}

bool is_number(const std::string &s) {
  if (s.empty() || s.size() > 5) return false;
  for (char c : s)
    if (!isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

class compiler {
 public:
  explicit compiler(const std::string &source) : source_(source), words_(words_of(source)) {}

  bytes run() {
    while (next_ < words_.size()) item();
    return code_;
  }

 private:
  // One item of a condition: an action, END, a passage in stack form, or a
  // value that stays on the stack (and the two-operand actions, whose left
  // operand is a value like any other).
  void item() {
    const word &w = words_[next_];
    if (w.text == "[") {
      stack_passage();
      return;
    }
    const gac_operation *op = operation(w);
    if (op != nullptr && (op->form == shape::action || op->form == shape::end)) {
      next_++;
      code_.push_back(static_cast<uint8_t>(op->number));
    } else if (op != nullptr && op->form == shape::action_on_one) {
      next_++;
      operand(w);
      code_.push_back(static_cast<uint8_t>(op->number));
    } else {
      chain(true);
    }
  }

  // A value and the two-operand operations that follow it, left to right. A
  // two-operand action ends the chain, as it leaves no value for the next.
  void chain(bool actions_too) {
    operand_at_start();
    while (next_ < words_.size()) {
      const word &w = words_[next_];
      if (w.text == ")" || w.text == "]") return;  // the caller's to close or refuse
      const gac_operation *op = operation(w);
      if (op == nullptr) return;
      bool action = op->form == shape::action_on_two;
      if (op->form != shape::value_of_two && !(actions_too && action)) return;
      next_++;
      operand(w);
      code_.push_back(static_cast<uint8_t>(op->number));
      if (action) return;
    }
  }

  void operand_at_start() {
    const word &w = words_[next_];
    const gac_operation *op = operation(w);
    if (op != nullptr && (op->form == shape::value_of_two || op->form == shape::action_on_two))
      throw code_error(w.at, w.text + " needs a value on its left");
    value();
  }

  // The operand of `of`: one value, which brackets may make a whole chain.
  void operand(const word &of) {
    if (next_ == words_.size()) throw code_error(source_.size(), of.text + " needs an operand");
    value();
  }

  void value() {
    const word &w = words_[next_];
    if (is_number(w.text)) {
      int n = std::stoi(w.text);
      if (n > 32767) throw code_error(w.at, "a value is 0 to 32767: " + w.text);
      next_++;
      code_.push_back(static_cast<uint8_t>(0x80 | n >> 8));
      code_.push_back(static_cast<uint8_t>(n & 0xFF));
      return;
    }
    if (w.text == "(") {
      next_++;
      if (next_ == words_.size() || words_[next_].text == ")")
        throw code_error(w.at, "empty brackets");
      chain(false);
      if (next_ == words_.size()) throw code_error(w.at, "this ( is not closed");
      if (words_[next_].text != ")")
        throw code_error(words_[next_].at, "expected ) before " + words_[next_].text);
      next_++;
      return;
    }
    const gac_operation *op = operation(w);
    if (op == nullptr) throw code_error(w.at, "not a value: " + w.text);
    if (op->form == shape::value) {
      next_++;
      code_.push_back(static_cast<uint8_t>(op->number));
    } else if (op->form == shape::value_of_one) {
      next_++;
      operand(w);
      code_.push_back(static_cast<uint8_t>(op->number));
    } else if (op->form == shape::value_of_two || op->form == shape::action_on_two) {
      throw code_error(w.at, w.text + " needs a value on its left");
    } else {
      throw code_error(w.at, w.text + " gives no value");
    }
  }

  // "[ PUSH 3 #40 ]": byte code in stack form, taken as it stands.
  void stack_passage() {
    const word &open = words_[next_++];
    std::string mnemonics;
    while (next_ < words_.size() && words_[next_].text != "]")
      mnemonics += words_[next_++].text + " ";
    if (next_ == words_.size()) throw code_error(open.at, "this [ is not closed");
    next_++;
    try {
      bytes b = condition_code(mnemonics);
      code_.insert(code_.end(), b.begin(), b.end());
    } catch (const std::invalid_argument &e) {
      throw code_error(open.at, e.what());
    }
  }

  const gac_operation *operation(const word &w) const {
    if (w.text == ")" || w.text == "]") throw code_error(w.at, "unmatched " + w.text);
    auto it = gac_operations().find(w.text);
    if (it != gac_operations().end()) return &it->second;
    if (w.text == "(" || w.text == "[" || is_number(w.text)) return nullptr;
    throw code_error(w.at, "no such operation: " + w.text);
  }

  const std::string &source_;
  std::vector<word> words_;
  size_t next_ = 0;
  bytes code_;
};

}  // namespace

code_error::code_error(size_t offset, const std::string &what)
    : std::invalid_argument(what), at(offset) {}

bytes condition_source(const std::string &source) { return compiler(source).run(); }

}  // namespace gac
