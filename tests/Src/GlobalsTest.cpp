/*
 * Checks two helpers: the update of a CRC-32 register by one byte, and the choice of a step that
 * suits the size of a value. The CRC tests supply the start value and the final inversion
 * themselves, as the update does neither. The step tests compare raw fixed-point numbers.
 */
#include "Globals.h"

#include <gtest/gtest.h>
#include <string>

namespace {

VZ::UInt32 Register(const std::string& bytes, VZ::UInt32 start)
{
    VZ::UInt32 crc = start;
    for (char c : bytes)
        UpdateCRC32(VZ::UInt08(c), crc);
    return crc;
}

} // namespace

TEST(UpdateCRC32, SeededWithOnesAndInvertedGivesStandardCrc)
{
    struct
    {
        std::string bytes;
        VZ::UInt32 crc;
    } cases[] = {
        {"", 0x00000000u},          {"a", 0xE8B7BE43u},
        {"123456789", 0xCBF43926u}, {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
        {"\xFF", 0xFF000000u},      {std::string("\x80\x00\xFE", 3), 0x44711D89u},
    };
    for (const auto& c : cases) {
        const VZ::UInt32 reg = Register(c.bytes, 0xFFFFFFFFu);
        // The register ends as the complement of the usual CRC: for "123456789" ~reg is
        // 0xCBF43926.
        EXPECT_EQ(~reg, c.crc) << '"' << c.bytes << '"';
        EXPECT_EQ(reg, ~c.crc) << '"' << c.bytes << '"';
    }
}

TEST(UpdateCRC32, NeitherSeedsNorFinishes)
{
    // Zero bytes leave a zero register at zero, which a built-in start value or inversion would
    // change.
    EXPECT_EQ(Register(std::string(4, '\0'), 0u), 0u);
    // Continuing a register over a second piece equals one pass over the whole.
    EXPECT_EQ(Register("6789", Register("12345", 0xFFFFFFFFu)), ~0xCBF43926u);
}

TEST(RasterizeValue, StepIsOneHundredthOfTheNextBound)
{
    // Raw values in thousandths. The bounds run 1, 2, 5, 10 and so on: 1999 lies below 2000 and
    // gives 20, while 2000 itself belongs to 5000 and gives 50. Negative and invalid values take
    // the smallest step.
    struct
    {
        VZ::SInt32 raw;
        VZ::SInt32 step;
    } cases[] = {
        {-5000, 1},
        {0, 1},
        {99, 1},
        {100, 2},
        {999, 10},
        {1000, 20},
        {1999, 20},
        {2000, 50},
        {4999, 50},
        {5000, 100},
        {99999, 1000},
        {100000, 2000},
        {499999, 5000},
        {500000, 10000},
        {9999999, 100000},
        {10000000, 200000},
        {49999999, 500000},
        {50000000, 1000000},
        {2147483647, 1000000},
        {VZ::INVALID, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RasterizeValue(VZ::FixPnt3::Inlay(c.raw)).Eject(), c.step) << c.raw;
}

TEST(RasterizeValue, RoundsOtherPrecisionsToThreeDecimals)
{
    // 0.9995 rounds up to 1.000 and so takes the step of 1.
    VZ::FixPnt4 justBelowOne;
    justBelowOne.Inject(9995);
    EXPECT_EQ(RasterizeValue(justBelowOne).Eject(), 20);
    justBelowOne.Inject(9994);
    EXPECT_EQ(RasterizeValue(justBelowOne).Eject(), 10);
    // 50000 is raw 50000000 and reaches the largest step; 49999 stays just below that bound.
    EXPECT_EQ(RasterizeValue(VZ::FixPnt0(50000)).Eject(), 1000000);
    EXPECT_EQ(RasterizeValue(VZ::FixPnt0(49999)).Eject(), 500000);
    // Too large for three decimals: beyond every bound on its side.
    EXPECT_EQ(RasterizeValue(VZ::FixPnt0(3000000)).Eject(), 1000000);
    // Raw -3000000000 does not fit 32 bits, yet the result is that of any negative value.
    EXPECT_EQ(RasterizeValue(VZ::FixPnt0(-3000000)).Eject(), 1);
}
