// The condition code: GAC's stack-machine byte code in the high-priority,
// local and low-priority tables, listed one instruction per line with a model
// of the values it pushes, so that verbose mode can name what they stand for.
#pragma once

#include <cstdint>

extern uint16_t stack[64];
extern uint16_t sp;

void push(uint16_t value);
uint16_t pop();

// Lists one code block; returns the address just after the byte that ended it.
uint16_t showcond(uint16_t addr);

// The three condition sections.
void hpcs();
void lcs();
void lpcs();
