// The walks over a code block's instructions and the local table's entries.
#include "conditions/conditions.h"

uint16_t hpcs_table() { return table_at(pfa->hpcs_ptr); }
uint16_t lcs_table() { return table_at(pfa->lcs_ptr); }
uint16_t lpcs_table() { return table_at(pfa->lpcs_ptr); }

bool instruction_walk::next(instruction &i) {
  if (end_ != block_end::running) return false;
  if (!seen_.first_visit(at_)) {
    end_ = block_end::revisited;
    return false;
  }
  uint8_t opcode = peek1(at_);
  if (opcode == 0) {
    end_ = block_end::zero_byte;
    at_ = static_cast<uint16_t>(at_ + 1);
    return false;
  }
  if (opcode & 0x80) {
    i = {at_, true,
         static_cast<uint16_t>((opcode & 0x7F) << 8 | peek1(static_cast<uint16_t>(at_ + 1))), 0};
    at_ = static_cast<uint16_t>(at_ + 2);
    return true;
  }
  // Bit 6 is ignored: 0x41 to 0x7F act as 0x01 to 0x3F, and 0x40 is operation 0.
  i = {at_, false, 0, static_cast<uint8_t>(opcode & 0x3F)};
  at_ = static_cast<uint16_t>(at_ + 1);
  if (operations[i.op].ends_block && !for_play_) end_ = block_end::operation0;
  return true;
}

bool local_walk::next(local_entry &e) {
  if (code_) {
    instruction_walk &block = *code_;
    for (instruction i; block.next(i);) {
    }
    at_ = block.after();
    ended_ = block.ended() == block_end::revisited;
    code_.reset();
  }
  if (ended_ || !seen_.first_visit(at_) || peek2(at_) == 0) {
    ended_ = true;
    return false;
  }
  e = {at_, peek2(at_)};
  code_.emplace(e.code(), for_play_);
  return true;
}
