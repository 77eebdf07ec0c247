// Writing a condition in GAC's source form. GAC's editor wrote each
// operation in its own form: NAME, NAME ( a ) or s NAME t. A tree can be as
// deep as its block is long (a run of NOTs), so it is written from an
// explicit list of pieces still to write rather than by recursion.
#include <string>
#include <vector>

#include "conditions/source.h"

namespace {

// A piece still to write: a node, or a text when node is -1.
struct piece {
  int32_t node;
  const char *text;
};

bool two_operand_value(const cond_node &n) {
  return n.what == cond_node::kind::operation && operations[n.op].kind == form::value &&
         operations[n.op].operands == 2;
}

// `todo` is the list, empty between calls (kept by the caller, so that a
// condition's items share one).
void write_node(const condition &c, int32_t root, bool flat, std::string &out,
                std::vector<piece> &todo) {
  todo.push_back({root, nullptr});
  while (!todo.empty()) {
    piece p = todo.back();
    todo.pop_back();
    if (p.node < 0) {
      out += p.text;
      continue;
    }
    const cond_node &n = c.nodes[static_cast<size_t>(p.node)];
    if (n.what == cond_node::kind::number) {
      out += std::to_string(n.value);
      continue;
    }
    if (n.what == cond_node::kind::missing) {
      out += '?';
      continue;
    }
    const operation &op = operations[n.op];
    // Pieces go on the list last first.
    if (op.operands == 0) {
      out += op.gac_name;
    } else if (op.operands == 1) {
      todo.push_back({-1, " )"});
      todo.push_back({n.arg[0], nullptr});
      todo.push_back({-1, " ( "});
      todo.push_back({-1, op.gac_name});
    } else {
      bool bracket = !flat && two_operand_value(c.nodes[static_cast<size_t>(n.arg[1])]);
      if (bracket) todo.push_back({-1, " )"});
      todo.push_back({n.arg[1], nullptr});
      todo.push_back({-1, bracket ? " ( " : " "});
      todo.push_back({-1, op.gac_name});
      todo.push_back({-1, " "});
      todo.push_back({n.arg[0], nullptr});
    }
  }
}

}  // namespace

std::string source_text(const condition &c, bool flat) {
  std::string out;
  std::vector<piece> todo;
  for (int32_t item : c.items) {
    write_node(c, item, flat, out, todo);
    out += ' ';
  }
  return out;
}
