// The picture section: each record of the picture table under its header
// line, its code one instruction a line in the loaded machine's encoding.
#include "varnox/listing.h"
#include "varnox/output.h"
#include "varnox/varnox.h"

namespace {

// Each opcode's line up to its first operand: the indent, the name and, when
// operands follow, the tab; for an opcode with no name, the whole line, "OP"
// and the opcode in hexadecimal. Copied whole into the line, so that a
// picture's code, whose opcodes follow no pattern a branch could learn, costs
// one copy a line.
struct line_start {
  char text[15];
  uint8_t size;
};
using line_starts = std::array<line_start, 256>;

line_starts starts_of(const std::array<picture_opcode, 256> &table) {
  line_starts starts{};
  for (unsigned opcode = 0; opcode < 256; opcode++) {
    const picture_opcode &op = table[opcode];
    line_start &s = starts[opcode];
    auto add = [&s](const char *piece) {
      for (; *piece != '\0'; piece++) s.text[s.size++] = *piece;
    };
    add("      ");
    if (op.name == nullptr) {
      add("OP");
      s.text[s.size++] = "0123456789abcdef"[opcode >> 4];
      s.text[s.size++] = "0123456789abcdef"[opcode & 0xF];
      s.text[s.size++] = '\n';
      continue;
    }
    add(op.name);
    if (op.shows != picture_opcode::none) add("\t");
  }
  return starts;
}

// The longest line: a start, four bytes' operands with what goes between
// them, and the line break.
constexpr size_t longest_line = sizeof(line_start) + 4 * 4 + 1;

// Writes a named instruction's operands after its start, and the line break
// that ends its line. Kept out of write_op, which a line with no name passes
// through with nothing to save and restore.
__attribute__((noinline)) void write_operands(const picture_opcode &op, uint8_t opcode,
                                              uint16_t at, char *line) {
  auto b = [at](int i) { return peek1(static_cast<uint16_t>(at + i)); };
  switch (op.shows) {
    case picture_opcode::none: break;
    case picture_opcode::b1: line = byte_at(line, b(0)); break;
    case picture_opcode::b1_b2:
      line = byte_at(line, b(0));
      *line++ = ',';
      line = byte_at(line, b(1));
      break;
    case picture_opcode::b1_to_b4:
      line = byte_at(line, b(0));
      *line++ = ',';
      line = byte_at(line, b(1));
      *line++ = ' ';
      line = byte_at(line, b(2));
      *line++ = ',';
      line = byte_at(line, b(3));
      break;
    case picture_opcode::word: line = decimal_at(line, b(0) + 256u * b(1)); break;
    case picture_opcode::ink_from_opcode:
      line = byte_at(line, static_cast<uint8_t>(opcode - 12));
      break;
  }
  *line = '\n';
  advance_to(line + 1);
}

// Writes one instruction's line where room_for(longest_line) made room. An
// opcode with no name (most of a damaged picture's) is its start alone, which
// holds its line break. The room is made by the caller's loop, so that
// nothing is called here but for a named instruction's operands.
void write_op(const std::array<picture_opcode, 256> &table, const line_starts &starts,
              uint8_t opcode, uint16_t at, char *line) {
  const picture_opcode &op = table[opcode];
  memcpy(line, &starts[opcode], sizeof(line_start));  // the size byte too: it is written over
  line += starts[opcode].size;
  if (op.name == nullptr) {
    advance_to(line);
    return;
  }
  write_operands(op, opcode, at, line);
}

void show_body(uint16_t addr, int length, int palette) {
  static const line_starts starts = starts_of(cpc_c64_opcodes);
  put_str("      Palette: ");
  for (int i = 0; i < palette; i++) {
    put_hex(peek1(static_cast<uint16_t>(addr + i)), 2);
    put_char(' ');
  }
  put_char('\n');
  picture_instructions code = picture_instructions::cpc_c64(addr, length, palette);
  uint8_t opcode;
  uint16_t operands;
  while (code.next(opcode, operands))
    write_op(cpc_c64_opcodes, starts, opcode, operands, room_for(longest_line));
}

void list_pictures(void (*show)(const picture_record &r)) {
  picture_walk records;
  for (picture_record r; records.next(r);) {
    out("%04x: Graphics %u (length %u):\n", r.addr, r.number, r.length);
    show(r);
  }
}

}  // namespace

void show_gfx_spectrum(uint16_t addr) {
  static const line_starts starts = starts_of(spectrum_opcodes);
  out("      %d instructions:\n", peek1(addr));
  picture_instructions code = picture_instructions::spectrum(addr);
  uint8_t opcode;
  uint16_t operands;
  while (code.next(opcode, operands))
    write_op(spectrum_opcodes, starts, opcode, operands, room_for(longest_line));
}

void show_gfx_c64(uint16_t addr, int length) { show_body(addr, length, c64_palette); }
void show_gfx_cpc(uint16_t addr, int length) { show_body(addr, length, cpc_palette); }

void graphics_spectrum() {
  list_pictures([](const picture_record &r) { show_gfx_spectrum(r.code()); });
}
void graphics_c64() {
  list_pictures([](const picture_record &r) { show_gfx_c64(r.code(), r.length); });
}
void graphics_cpc() {
  list_pictures([](const picture_record &r) { show_gfx_cpc(r.code(), r.length); });
}

void graphics() {
  switch (pfa->type) {
    case 0: graphics_spectrum(); break;
    case 1: graphics_c64(); break;
    case 2: graphics_cpc(); break;
  }
}
