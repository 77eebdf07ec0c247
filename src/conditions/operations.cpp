// The operation table: for each of the 64 operations, what the listing writes
// and what its model of the stack pops, pushes and names, and what the
// operation is in GAC's own source form. Opcodes 0x01-0x3F and 0x41-0x7F
// select the same operations.
#include "conditions/conditions.h"

namespace {

using n = names;
using r = result;
using f = form;

// An operation whose listing line is its mnemonic alone.
constexpr operation plain(const char *mnemonic, uint8_t pops, result pushes, const char *gac,
                          form kind, uint8_t operands) {
  return {mnemonic, pops, pushes, n::nothing, n::nothing, false, gac, kind, operands};
}
// One whose line goes on with what t names.
constexpr operation named(const char *mnemonic, names first, result pushes, const char *gac,
                          form kind) {
  return {mnemonic, 1, pushes, first, n::nothing, false, gac, kind, 1};
}
// One whose line names t and then s.
constexpr operation two(const char *mnemonic, names first, names second, result pushes,
                        form kind) {
  return {mnemonic, 2, pushes, first, second, false, mnemonic, kind, 2};
}

}  // namespace

const operation operations[64] = {
    /*  0 */ {"OP00", 0, r::nothing, n::nothing, n::nothing, true, "OP00", f::action, 0},
    /*  1 */ plain("AND", 2, r::s_and_t, "AND", f::value, 2),
    /*  2 */ plain("OR", 2, r::s_or_t, "OR", f::value, 2),
    /*  3 */ plain("NOT", 1, r::not_t, "NOT", f::value, 1),
    /*  4 */ plain("XOR", 2, r::s_xor_t, "XOR", f::value, 2),
    /*  5 */ plain("HOLD", 1, r::nothing, "HOLD", f::action, 1),
    /*  6 */ named("GET", n::object, r::nothing, "GET", f::action),
    /*  7 */ named("DROP", n::object, r::nothing, "DROP", f::action),
    /*  8 */ two("SWAP", n::object, n::object, r::nothing, f::action),
    /*  9 */ two("TO", n::room, n::object, r::nothing, f::action),
    /* 10 */ named("OBJ", n::object, r::nothing, "OBJ", f::action),
    /* 11 */ plain("SET", 1, r::nothing, "SET", f::action, 1),
    /* 12 */ plain("RESE", 1, r::nothing, "RESE", f::action, 1),
    /* 13 */ plain("SET?", 1, r::nothing, "SET?", f::value, 1),
    /* 14 */ plain("RES?", 1, r::nothing, "RES?", f::value, 1),
    /* 15 */ plain("CSET", 2, r::nothing, "CSET", f::action, 2),
    /* 16 */ plain("CTR", 1, r::all_ones, "CTR", f::value, 1),
    /* 17 */ plain("DECR", 1, r::nothing, "DECR", f::action, 1),
    /* 18 */ plain("INCR", 1, r::nothing, "INCR", f::action, 1),
    /* 19 */ plain("EQU?", 2, r::nothing, "EQU?", f::value, 2),
    /* 20 */ named("DESC", n::room, r::nothing, "DESC", f::action),
    /* 21 */ plain("LOOK", 0, r::nothing, "LOOK", f::action, 0),
    /* 22 */ named("MESS", n::message, r::nothing, "MESS", f::action),
    /* 23 */ plain("PRIN", 1, r::nothing, "PRIN", f::action, 1),
    /* 24 */ plain("RAND", 1, r::random_below_t, "RAND", f::value, 1),
    // The listing's model has <, > and = pop nothing; in GAC they compare two.
    /* 25 */ plain("<", 0, r::zero, "<", f::value, 2),
    /* 26 */ plain(">", 0, r::zero, ">", f::value, 2),
    /* 27 */ plain("=", 0, r::zero, "=", f::value, 2),
    /* 28 */ plain("SAVE", 0, r::nothing, "SAVE", f::action, 0),
    /* 29 */ plain("LOAD", 0, r::nothing, "LOAD", f::action, 0),
    /* 30 */ named("HERE", n::object, r::zero, "HERE", f::value),
    // GAC's AVAI (here or carried); the listing writes it as CARR.
    /* 31 */ named("CARR", n::object, r::zero, "AVAI", f::value),
    /* 32 */ named("CARR", n::object, r::zero, "CARR", f::value),
    /* 33 */ plain("+", 2, r::t_plus_s, "+", f::value, 2),
    /* 34 */ plain("-", 2, r::t_minus_s, "-", f::value, 2),
    /* 35 */ plain("TURN", 0, r::zero, "TURN", f::value, 0),
    /* 36 */ named("AT", n::room, r::zero, "AT", f::value),
    // The listing's model has BRIN and FIND push a value; in GAC they act.
    /* 37 */ named("BRIN", n::object, r::zero, "BRIN", f::action),
    /* 38 */ named("FIND", n::object, r::zero, "FIND", f::action),
    /* 39 */ two("IN", n::object, n::room, r::zero, f::value),
    /* 40 */ plain("OP28", 0, r::nothing, "OP28", f::action, 1),
    /* 41 */ plain("OP29", 0, r::nothing, "OP29", f::action, 2),
    /* 42 */ plain("OKAY", 0, r::nothing, "OKAY", f::action, 0),
    /* 43 */ plain("WAIT", 0, r::nothing, "WAIT", f::action, 0),
    /* 44 */ plain("QUIT", 0, r::nothing, "QUIT", f::action, 0),
    /* 45 */ plain("EXIT", 0, r::nothing, "EXIT", f::action, 0),
    /* 46 */ plain("ROOM", 0, r::all_ones, "ROOM", f::value, 0),
    /* 47 */ named("NOUN", n::noun, r::nothing, "NOUN", f::value),
    /* 48 */ named("VERB", n::verb, r::nothing, "VERB", f::value),
    /* 49 */ named("ADVE", n::adverb, r::nothing, "ADVE", f::value),
    /* 50 */ named("GOTO", n::room, r::nothing, "GOTO", f::action),
    /* 51 */ plain("NO1", 0, r::all_ones, "NO1", f::value, 0),
    /* 52 */ plain("NO2", 0, r::all_ones, "NO2", f::value, 0),
    /* 53 */ plain("VBNO", 0, r::all_ones, "VBNO", f::value, 0),
    /* 54 */ named("LIST", n::room, r::nothing, "LIST", f::action),
    /* 55 */ plain("PICT", 0, r::nothing, "PICT", f::action, 0),
    /* 56 */ plain("TEXT", 0, r::nothing, "TEXT", f::action, 0),
    /* 57 */ named("CONN", n::verb, r::nothing, "CONN", f::value),
    /* 58 */ named("WEIG", n::object, r::one, "WEIG", f::value),
    /* 59 */ plain("WITH", 0, r::with_value, "WITH", f::value, 0),
    /* 60 */ plain("STRE", 1, r::nothing, "STRE", f::action, 1),
    /* 61 */ plain("LF", 0, r::nothing, "LF", f::action, 0),
    /* 62 */ plain("IF", 1, r::nothing, "IF", f::action, 1),
    /* 63 */ plain("END", 0, r::nothing, "END", f::end, 0),
};
