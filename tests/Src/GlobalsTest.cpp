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
        EXPECT_EQ(~reg, c.crc) << '"' << c.bytes << '"';
        EXPECT_EQ(reg, ~c.crc) << '"' << c.bytes << '"';
    }
}

TEST(UpdateCRC32, NeitherSeedsNorFinishes)
{
    EXPECT_EQ(Register(std::string(4, '\0'), 0u), 0u);
    // Continuing a register over a second piece equals one pass over the whole.
    EXPECT_EQ(Register("6789", Register("12345", 0xFFFFFFFFu)), ~0xCBF43926u);
}
