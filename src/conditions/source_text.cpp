// Writing a condition in GAC's source form. GAC's editor wrote each
// operation in its own form: NAME, NAME ( a ) or s NAME t. A tree can be as
// deep as its block is long (a run of NOTs), so it is written from an
// explicit list of pieces still to write rather than by recursion.
#include <string>
#include <vector>

#include "conditions/source.h"

namespace {

bool two_operand_value(const cond_node &n) {
  return n.what == cond_node::kind::operation && operations[n.op].kind == form::value &&
         operations[n.op].operands == 2;
}

}  // namespace

// The list of pieces is empty between calls, and shared by a condition's
// items and by every condition the writer writes.
void source_writer::write_node(const condition &c, int32_t root, bool flat) {
  todo_.push_back({root, nullptr});
  while (!todo_.empty()) {
    piece p = todo_.back();
    todo_.pop_back();
    if (p.node < 0) {
      text_ += p.text;
      continue;
    }
    const cond_node &n = c.nodes[static_cast<size_t>(p.node)];
    if (n.what == cond_node::kind::number) {
      auto begin = static_cast<uint32_t>(text_.size());
      text_ += std::to_string(n.value);
      if (p.kind != names::nothing)
        named_.push_back({begin, static_cast<uint32_t>(text_.size()), p.kind, n.value});
      continue;
    }
    if (n.what == cond_node::kind::missing) {
      text_ += '?';
      continue;
    }
    const operation &op = operations[n.op];
    // Pieces go on the list last first, each operand with what it names.
    if (op.operands == 0) {
      text_ += op.gac_name;
    } else if (op.operands == 1) {
      todo_.push_back({-1, " )"});
      todo_.push_back({n.arg[0], nullptr, op.uses[0].what});
      todo_.push_back({-1, " ( "});
      todo_.push_back({-1, op.gac_name});
    } else {
      bool bracket = !flat && two_operand_value(c.nodes[static_cast<size_t>(n.arg[1])]);
      if (bracket) todo_.push_back({-1, " )"});
      todo_.push_back({n.arg[1], nullptr, op.uses[1].what});
      todo_.push_back({-1, bracket ? " ( " : " "});
      todo_.push_back({-1, op.gac_name});
      todo_.push_back({-1, " "});
      todo_.push_back({n.arg[0], nullptr, op.uses[0].what});
    }
  }
}

const std::string &source_writer::text(const condition &c, bool flat) {
  text_.clear();
  todo_.clear();
  named_.clear();
  for (int32_t item : c.items) {
    write_node(c, item, flat);
    text_ += ' ';
  }
  return text_;
}

const std::string &source_writer::node_text(const condition &c, int32_t node, bool flat) {
  text_.clear();
  todo_.clear();
  named_.clear();
  write_node(c, node, flat);
  return text_;
}
