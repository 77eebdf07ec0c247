// Reading a code block into conditions: the block's instructions replayed on
// a stack of nodes instead of values. A value operation takes its operands
// from the stack and leaves its node there; an action takes its operands and
// becomes an item of the condition; END closes the condition with whatever
// values are still on the stack.
#include "conditions/source.h"

namespace {

constexpr int if_operation = 62;

int32_t add(condition &c, const cond_node &n) {
  c.nodes.push_back(n);
  return static_cast<int32_t>(c.nodes.size() - 1);
}

// The top of the stack, or a missing operand when it is empty.
int32_t take(condition &c, std::vector<int32_t> &stack, uint16_t addr) {
  if (stack.empty()) return add(c, {cond_node::kind::missing, 0, 0, addr, {-1, -1}});
  int32_t n = stack.back();
  stack.pop_back();
  return n;
}

}  // namespace

// Marks every node of the expression at root as tested. Each node is the
// operand of one node at most, so no node is marked twice over all roots.
void condition_reader::mark_tested(const condition &c, int32_t root) {
  todo_.push_back(root);
  while (!todo_.empty()) {
    int32_t n = todo_.back();
    todo_.pop_back();
    tested_[static_cast<size_t>(n)] = true;
    for (int32_t a : c.nodes[static_cast<size_t>(n)].arg)
      if (a >= 0) todo_.push_back(a);
  }
}

// What the condition's values name, from the operation table's uses of
// each operand.
void condition_reader::find_mentions(condition &c) {
  tested_.assign(c.nodes.size(), false);
  for (int32_t item : c.items) {
    const cond_node &n = c.nodes[static_cast<size_t>(item)];
    if (n.what == cond_node::kind::operation && n.op == if_operation && n.arg[0] >= 0)
      mark_tested(c, n.arg[0]);
  }
  for (size_t i = 0; i < c.nodes.size(); i++) {
    const cond_node &n = c.nodes[i];
    if (n.what != cond_node::kind::operation) continue;
    const operation &op = operations[n.op];
    for (unsigned a = 0; a < op.operands; a++) {
      const operand_use &u = op.uses[a];
      if (u.what == names::nothing || n.arg[a] < 0) continue;
      const cond_node &v = c.nodes[static_cast<size_t>(n.arg[a])];
      if (v.what == cond_node::kind::missing) continue;
      bool computed = v.what == cond_node::kind::operation;
      c.mentions.push_back({u.what, computed ? uint16_t{0} : v.value, tested_[i], u.how, computed, n.op});
    }
  }
}

void condition_reader::close(condition &c, bool ended) {
  c.items.insert(c.items.end(), stack_.begin(), stack_.end());
  stack_.clear();
  c.ended = ended;
  find_mentions(c);
}

bool condition_reader::next(instruction_walk &code, condition &c) {
  stack_.clear();
  c.nodes.clear();
  c.items.clear();
  c.mentions.clear();
  c.ended = false;
  c.test = -1;
  bool open = false;
  for (instruction i; code.next(i);) {
    if (!i.push && operations[i.op].ends_block) break;
    if (!open) {
      c.addr = i.addr;
      open = true;
    }
    if (i.push) {
      stack_.push_back(add(c, {cond_node::kind::number, 0, i.value, i.addr, {-1, -1}}));
      continue;
    }
    const operation &op = operations[i.op];
    cond_node n{cond_node::kind::operation, i.op, 0, i.addr, {-1, -1}};
    if (op.operands == 2) {
      n.arg[1] = take(c, stack_, i.addr);
      n.arg[0] = take(c, stack_, i.addr);
    } else if (op.operands == 1) {
      n.arg[0] = take(c, stack_, i.addr);
    }
    if (op.kind == form::value) {
      stack_.push_back(add(c, n));
      continue;
    }
    if (op.kind == form::end) {
      c.items.insert(c.items.end(), stack_.begin(), stack_.end());
      stack_.clear();
    }
    c.items.push_back(add(c, n));
    if (i.op == if_operation && c.test < 0) c.test = n.arg[0];
    if (op.kind == form::end) {
      close(c, true);
      return true;
    }
  }
  // The block's end closes an open condition.
  if (!open || (c.items.empty() && stack_.empty())) return false;
  close(c, false);
  return true;
}
