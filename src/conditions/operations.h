// The 64 operations of the condition code, as data. Internal to the
// conditions subsystem.
#pragma once

#include <cstdint>

// What an operation's value names, for its verbose annotation.
enum class names : uint8_t { nothing, room, object, message, noun, verb, adverb };

// What an operation leaves on the stack, from t (popped first) and s.
enum class result : uint8_t {
  nothing, s_and_t, s_or_t, not_t, s_xor_t, all_ones, zero, one, with_value,
  t_plus_s, t_minus_s, random_below_t,
};

struct operation {
  const char *text;  // the mnemonic, with "\n" unless an annotation follows
  uint8_t pops;      // 0, 1 (t) or 2 (t, then s)
  result pushes;
  names first;       // annotation of t
  names second;      // annotation of s (SWAP, TO, IN)
  bool ends_block;   // operation 0
  bool numbered;     // written as "OP%02x" with its number
};

extern const operation operations[64];
