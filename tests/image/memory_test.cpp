// The image readers, and the test that an image holds a GAC game.
#include <gtest/gtest.h>

#include <cstring>

#include "image/image.h"

namespace {

void fresh(const platform_info &machine) {
  memset(sysram, 0, sizeof sysram);
  pfa = &machine;
}

TEST(Readers, SpectrumReadsFFBelowItsLowestLoadedAddress) {
  fresh(Spectrum);
  sysram[0x0000] = 0x11;
  sysram[0x3FFE] = 0x22;
  sysram[0x3FFF] = 0x33;
  sysram[0x4000] = 0x44;
  sysram[0x4001] = 0x55;
  EXPECT_EQ(peek1(0x0000), 0xFF);
  EXPECT_EQ(peek1(0x3FFF), 0xFF);
  EXPECT_EQ(peek1(0x4000), 0x44);
  EXPECT_EQ(peek2(0x0000), 0x00FF);
  // The word at 0x3FFF would take its high byte from 0x4000: only the address
  // itself decides, and the answer is 0x00FF, not 0xFFFF nor 0x44FF.
  EXPECT_EQ(peek2(0x3FFF), 0x00FF);
  EXPECT_EQ(peek2(0x4000), 0x5544);
}

TEST(Readers, OtherMachinesReadEveryAddress) {
  for (const platform_info *m : {&C64, &CPC}) {
    fresh(*m);
    sysram[0x0000] = 0x11;
    sysram[0x0001] = 0x22;
    sysram[0x3FFF] = 0x33;
    EXPECT_EQ(peek1(0x0000), 0x11);
    EXPECT_EQ(peek2(0x0000), 0x2211);
    EXPECT_EQ(peek1(0x3FFF), 0x33);
    EXPECT_EQ(peek2(0x3FFF), 0x0033);
  }
}

TEST(Readers, WordAtTheTopOfMemoryTakesItsHighByteFromAddressZero) {
  for (const platform_info *m : {&Spectrum, &C64, &CPC}) {
    fresh(*m);
    sysram[0xFFFF] = 0x34;
    sysram[0x0000] = 0x12;  // below the Spectrum's lowest address, yet read as it is
    EXPECT_EQ(peek2(0xFFFF), 0x1234) << "machine type " << m->type;
  }
}

void put_punctuation(uint16_t at) {
  for (int i = 0; i < 8; i++) sysram[static_cast<uint16_t>(at + i)] = punc_magic[i];
}

TEST(CheckMagic, AcceptsThePunctuationTableWhereEachMachineKeepsIt) {
  const struct {
    const platform_info *machine;
    uint16_t at;
  } cases[] = {{&Spectrum, 0xA1E5}, {&C64, 0x7EBF}, {&CPC, 0x210C}};
  for (const auto &c : cases) {
    fresh(*c.machine);
    put_punctuation(c.at);
    check_magic();  // returns: a refusal would end the test program
  }
}

TEST(CheckMagicDeathTest, RefusesATableThatDiffersInAnyOneByte) {
  const uint8_t table[8] = {0x00, ' ', '.', ',', '-', '!', '?', ':'};
  for (int i = 0; i < 8; i++) {
    SCOPED_TRACE(i);
    fresh(Spectrum);
    put_punctuation(0xA1E5);
    ASSERT_EQ(sysram[0xA1E5 + i], table[i]);
    sysram[0xA1E5 + i] ^= 0x01;
    EXPECT_EXIT(check_magic(), testing::ExitedWithCode(255),
                "^Cannot identify this snapshot as a GAC adventure\\.\n$");
  }
}

}  // namespace
