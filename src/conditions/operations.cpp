// The operation table: for each of the 64 operations, what the listing writes
// and what its model of the stack pops and pushes, what the operation is in
// GAC's own source form, and what each of its operands names and how it
// uses it. Opcodes 0x01-0x3F and 0x41-0x7F select the same operations.
#include "conditions/conditions.h"

namespace {

using n = names;
using r = result;
using f = form;
using u = use;

// An operation whose listing line is its mnemonic alone, and whose
// operands (if any) name nothing, or what `uses` says.
constexpr operation plain(const char *mnemonic, uint8_t pops, result pushes, const char *gac,
                          form kind, uint8_t operands, operand_use a = {}, operand_use b = {}) {
  return {mnemonic, pops, pushes, false, gac, kind, operands, {a, b}};
}
// One of one operand, which names what the listing annotates.
constexpr operation named(const char *mnemonic, operand_use t, result pushes, const char *gac,
                          form kind) {
  return {mnemonic, 1, pushes, false, gac, kind, 1, {t, {}}};
}
// One of two, s and t, written s NAME t; the listing names t and then s.
constexpr operation two(const char *mnemonic, operand_use s, operand_use t, result pushes,
                        form kind) {
  return {mnemonic, 2, pushes, false, mnemonic, kind, 2, {s, t}};
}

constexpr operand_use tests(names what) { return {what, u::tested}; }
constexpr operand_use changes(names what) { return {what, u::changed}; }
constexpr operand_use writes(names what) { return {what, u::written}; }

}  // namespace

const operation operations[64] = {
    /*  0 */ {"OP00", 0, r::nothing, true, "OP00", f::action, 0, {}},
    /*  1 */ plain("AND", 2, r::s_and_t, "AND", f::value, 2),
    /*  2 */ plain("OR", 2, r::s_or_t, "OR", f::value, 2),
    /*  3 */ plain("NOT", 1, r::not_t, "NOT", f::value, 1),
    /*  4 */ plain("XOR", 2, r::s_xor_t, "XOR", f::value, 2),
    /*  5 */ plain("HOLD", 1, r::nothing, "HOLD", f::action, 1),
    /*  6 */ named("GET", changes(n::object), r::nothing, "GET", f::action),
    /*  7 */ named("DROP", changes(n::object), r::nothing, "DROP", f::action),
    /*  8 */ two("SWAP", changes(n::object), changes(n::object), r::nothing, f::action),
    // s TO t: object s goes to room t.
    /*  9 */ two("TO", changes(n::object), changes(n::room), r::nothing, f::action),
    /* 10 */ named("OBJ", writes(n::object), r::nothing, "OBJ", f::action),
    /* 11 */ plain("SET", 1, r::nothing, "SET", f::action, 1, changes(n::marker)),
    /* 12 */ plain("RESE", 1, r::nothing, "RESE", f::action, 1, changes(n::marker)),
    /* 13 */ plain("SET?", 1, r::nothing, "SET?", f::value, 1, tests(n::marker)),
    /* 14 */ plain("RES?", 1, r::nothing, "RES?", f::value, 1, tests(n::marker)),
    // s CSET t: counter t takes the value s.
    /* 15 */ plain("CSET", 2, r::nothing, "CSET", f::action, 2, {}, changes(n::counter)),
    /* 16 */ plain("CTR", 1, r::all_ones, "CTR", f::value, 1, tests(n::counter)),
    /* 17 */ plain("DECR", 1, r::nothing, "DECR", f::action, 1, changes(n::counter)),
    /* 18 */ plain("INCR", 1, r::nothing, "INCR", f::action, 1, changes(n::counter)),
    // s EQU? t: counter t holds the value s.
    /* 19 */ plain("EQU?", 2, r::nothing, "EQU?", f::value, 2, {}, tests(n::counter)),
    /* 20 */ named("DESC", writes(n::room), r::nothing, "DESC", f::action),
    /* 21 */ plain("LOOK", 0, r::nothing, "LOOK", f::action, 0),
    /* 22 */ named("MESS", writes(n::message), r::nothing, "MESS", f::action),
    /* 23 */ plain("PRIN", 1, r::nothing, "PRIN", f::action, 1),
    /* 24 */ plain("RAND", 1, r::random_below_t, "RAND", f::value, 1),
    // The listing's model has <, > and = pop nothing; in GAC they compare two.
    /* 25 */ plain("<", 0, r::zero, "<", f::value, 2),
    /* 26 */ plain(">", 0, r::zero, ">", f::value, 2),
    /* 27 */ plain("=", 0, r::zero, "=", f::value, 2),
    /* 28 */ plain("SAVE", 0, r::nothing, "SAVE", f::action, 0),
    /* 29 */ plain("LOAD", 0, r::nothing, "LOAD", f::action, 0),
    /* 30 */ named("HERE", tests(n::object), r::zero, "HERE", f::value),
    // GAC's AVAI (here or carried); the listing writes it as CARR.
    /* 31 */ named("CARR", tests(n::object), r::zero, "AVAI", f::value),
    /* 32 */ named("CARR", tests(n::object), r::zero, "CARR", f::value),
    /* 33 */ plain("+", 2, r::t_plus_s, "+", f::value, 2),
    /* 34 */ plain("-", 2, r::t_minus_s, "-", f::value, 2),
    /* 35 */ plain("TURN", 0, r::zero, "TURN", f::value, 0),
    /* 36 */ named("AT", tests(n::room), r::zero, "AT", f::value),
    // The listing's model has BRIN and FIND push a value; in GAC they act.
    // BRIN moves the object to the player; FIND moves the player to where
    // the object is, which it reads.
    /* 37 */ named("BRIN", changes(n::object), r::zero, "BRIN", f::action),
    /* 38 */ named("FIND", tests(n::object), r::zero, "FIND", f::action),
    // s IN t: object t is in room s.
    /* 39 */ two("IN", tests(n::room), tests(n::object), r::zero, f::value),
    /* 40 */ plain("OP28", 0, r::nothing, "OP28", f::action, 1),
    /* 41 */ plain("OP29", 0, r::nothing, "OP29", f::action, 2),
    /* 42 */ plain("OKAY", 0, r::nothing, "OKAY", f::action, 0),
    /* 43 */ plain("WAIT", 0, r::nothing, "WAIT", f::action, 0),
    /* 44 */ plain("QUIT", 0, r::nothing, "QUIT", f::action, 0),
    /* 45 */ plain("EXIT", 0, r::nothing, "EXIT", f::action, 0),
    /* 46 */ plain("ROOM", 0, r::all_ones, "ROOM", f::value, 0),
    /* 47 */ named("NOUN", tests(n::noun), r::nothing, "NOUN", f::value),
    /* 48 */ named("VERB", tests(n::verb), r::nothing, "VERB", f::value),
    /* 49 */ named("ADVE", tests(n::adverb), r::nothing, "ADVE", f::value),
    /* 50 */ named("GOTO", changes(n::room), r::nothing, "GOTO", f::action),
    /* 51 */ plain("NO1", 0, r::all_ones, "NO1", f::value, 0),
    /* 52 */ plain("NO2", 0, r::all_ones, "NO2", f::value, 0),
    /* 53 */ plain("VBNO", 0, r::all_ones, "VBNO", f::value, 0),
    /* 54 */ named("LIST", writes(n::room), r::nothing, "LIST", f::action),
    /* 55 */ plain("PICT", 0, r::nothing, "PICT", f::action, 0),
    /* 56 */ plain("TEXT", 0, r::nothing, "TEXT", f::action, 0),
    /* 57 */ named("CONN", tests(n::verb), r::nothing, "CONN", f::value),
    /* 58 */ named("WEIG", tests(n::object), r::one, "WEIG", f::value),
    /* 59 */ plain("WITH", 0, r::with_value, "WITH", f::value, 0),
    /* 60 */ plain("STRE", 1, r::nothing, "STRE", f::action, 1),
    /* 61 */ plain("LF", 0, r::nothing, "LF", f::action, 0),
    /* 62 */ plain("IF", 1, r::nothing, "IF", f::action, 1),
    /* 63 */ plain("END", 0, r::nothing, "END", f::end, 0),
};
