// The operation table: what each of the 64 operations writes, pops, pushes and
// names. Opcodes 0x01-0x3F and 0x41-0x7F select the same operations.
#include "conditions/operations.h"

namespace {

using n = names;
using r = result;

constexpr operation plain(const char *text, uint8_t pops = 0, result pushes = r::nothing) {
  return {text, pops, pushes, n::nothing, n::nothing, false, false};
}
constexpr operation named(const char *text, names first, result pushes = r::nothing) {
  return {text, 1, pushes, first, n::nothing, false, false};
}
constexpr operation two(const char *text, names first, names second, result pushes = r::nothing) {
  return {text, 2, pushes, first, second, false, false};
}
constexpr operation numbered() { return {"OP%02x\n", 0, r::nothing, n::nothing, n::nothing, false, true}; }

}  // namespace

const operation operations[64] = {
    /*  0 */ {"OP00\n", 0, r::nothing, n::nothing, n::nothing, true, false},
    /*  1 */ plain("AND\n", 2, r::s_and_t),
    /*  2 */ plain("OR\n", 2, r::s_or_t),
    /*  3 */ plain("NOT\n", 1, r::not_t),
    /*  4 */ plain("XOR\n", 2, r::s_xor_t),
    /*  5 */ plain("HOLD\n", 1),
    /*  6 */ named("GET", n::object),
    /*  7 */ named("DROP", n::object),
    /*  8 */ two("SWAP", n::object, n::object),
    /*  9 */ two("TO", n::room, n::object),
    /* 10 */ named("OBJ", n::object),
    /* 11 */ plain("SET\n", 1),
    /* 12 */ plain("RESE\n", 1),
    /* 13 */ plain("SET?\n", 1),
    /* 14 */ plain("RES?\n", 1),
    /* 15 */ plain("CSET\n", 2),
    /* 16 */ plain("CTR\n", 1, r::all_ones),
    /* 17 */ plain("DECR\n", 1),
    /* 18 */ plain("INCR\n", 1),
    /* 19 */ plain("EQU?\n", 2),
    /* 20 */ named("DESC", n::room),
    /* 21 */ plain("LOOK\n"),
    /* 22 */ named("MESS", n::message),
    /* 23 */ plain("PRIN\n", 1),
    /* 24 */ plain("RAND\n", 1, r::random_below_t),
    /* 25 */ plain("<\n", 0, r::zero),
    /* 26 */ plain(">\n", 0, r::zero),
    /* 27 */ plain("=\n", 0, r::zero),
    /* 28 */ plain("SAVE\n"),
    /* 29 */ plain("LOAD\n"),
    /* 30 */ named("HERE", n::object, r::zero),
    /* 31 */ named("CARR", n::object, r::zero),
    /* 32 */ named("CARR", n::object, r::zero),
    /* 33 */ plain("+\n", 2, r::t_plus_s),
    /* 34 */ plain("-\n", 2, r::t_minus_s),
    /* 35 */ plain("TURN\n", 0, r::zero),
    /* 36 */ named("AT", n::room, r::zero),
    /* 37 */ named("BRIN", n::object, r::zero),
    /* 38 */ named("FIND", n::object, r::zero),
    /* 39 */ two("IN", n::object, n::room, r::zero),
    /* 40 */ numbered(),
    /* 41 */ numbered(),
    /* 42 */ plain("OKAY\n"),
    /* 43 */ plain("WAIT\n"),
    /* 44 */ plain("QUIT\n"),
    /* 45 */ plain("EXIT\n"),
    /* 46 */ plain("ROOM\n", 0, r::all_ones),
    /* 47 */ named("NOUN", n::noun),
    /* 48 */ named("VERB", n::verb),
    /* 49 */ named("ADVE", n::adverb),
    /* 50 */ named("GOTO", n::room),
    /* 51 */ plain("NO1\n", 0, r::all_ones),
    /* 52 */ plain("NO2\n", 0, r::all_ones),
    /* 53 */ plain("VBNO\n", 0, r::all_ones),
    /* 54 */ named("LIST", n::room),
    /* 55 */ plain("PICT\n"),
    /* 56 */ plain("TEXT\n"),
    /* 57 */ named("CONN", n::verb),
    /* 58 */ named("WEIG", n::object, r::one),
    /* 59 */ plain("WITH\n", 0, r::with_value),
    /* 60 */ plain("STRE\n", 1),
    /* 61 */ plain("LF\n"),
    /* 62 */ plain("IF\n", 1),
    /* 63 */ plain("END\n\n"),
};
