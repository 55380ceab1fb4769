#include "InspKey.h"
#include "BoardRoot.h"
#include "Conf.h"
#include "InspKeyFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

VZ::Array<VZ::UInt08> KeyBytes(const std::string& s)
{
    VZ::Array<VZ::UInt08> a(VZ::SInt32(s.size()));
    for (size_t i = 0; i < s.size(); ++i)
        a[VZ::SInt32(i)] = VZ::UInt08(s[i]);
    return a;
}

// The register of the key digest after bytes, from start.
VZ::UInt32 Register(VZ::UInt32 start, const std::string& bytes)
{
    VZ::UInt32 crc = start;
    for (char c : bytes) {
        crc ^= VZ::UInt08(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return crc;
}

// Four bytes that take the digest register from state to target: lets a
// test build a file of any length whose digest is the product's key digest.
std::string Forge(VZ::UInt32 state, VZ::UInt32 target)
{
    VZ::UInt32 table[256];
    for (VZ::UInt32 i = 0; i < 256; ++i)
        table[i] = Register(0, std::string(1, char(i)));
    VZ::UInt32 x = target;
    for (int k = 0; k < 4; ++k) {
        VZ::UInt32 j = 0;
        while ((table[j] >> 24) != (x >> 24))
            ++j;
        x = ((x ^ table[j]) << 8) | j;
    }
    const VZ::UInt32 v = x ^ state;
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// A file of size bytes whose digest is the key digest.
std::string KeyOfSize(size_t size)
{
    const std::string prefix(size - 4, 'k');
    return prefix + Forge(Register(0xFFFFFFFFu, prefix), CFG::InspKeyDigest);
}

} // namespace

TEST(InspKey, DigestIsTheReflectedCrcWithoutFinalInversion)
{
    struct Case
    {
        std::string bytes;
        VZ::UInt32 digest;
        bool valid;
    } cases[] = {
        {ValidInspKey(), CFG::InspKeyDigest, true},
        {"", 0xFFFFFFFFu, false},
        // The usual CRC-32 of "123456789" is 0xCBF43926; here uninverted.
        {"123456789", ~0xCBF43926u, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InspKeyDigest(KeyBytes(c.bytes)), c.digest) << c.bytes;
        EXPECT_EQ(VerifyInspKey(KeyBytes(c.bytes)), c.valid) << c.bytes;
    }
    // Every byte counts, also one appended or changed.
    EXPECT_FALSE(VerifyInspKey(KeyBytes(ValidInspKey() + '\n')));
    EXPECT_FALSE(VerifyInspKey(KeyBytes(ValidInspKey() + '\0')));
    std::string changed = ValidInspKey();
    changed[0] ^= 0x20;
    EXPECT_FALSE(VerifyInspKey(KeyBytes(changed)));
    EXPECT_NE(CFG::InspKeyDigest, 0xFFFFFFFFu);
}

TEST(InspKey, KeyFileOnTheStick)
{
    struct Case
    {
        const char* what;
        std::string name;
        std::string content;
        InspKeyCheck check;
    } cases[] = {
        {"the key", CFG::InspKeyFileName, ValidInspKey(), InspKeyCheck::VALID},
        {"an appended byte", CFG::InspKeyFileName, ValidInspKey() + "x", InspKeyCheck::WRONG_KEY},
        {"empty", CFG::InspKeyFileName, "", InspKeyCheck::WRONG_KEY},
        {"the key under another name", "InspMode.key", ValidInspKey(), InspKeyCheck::NO_FILE},
        {"right digest at the largest size", CFG::InspKeyFileName, KeyOfSize(64 * 1024), InspKeyCheck::VALID},
        {"right digest, one byte too large", CFG::InspKeyFileName, KeyOfSize(64 * 1024 + 1),
         InspKeyCheck::WRONG_KEY},
        {"right digest, far too large", CFG::InspKeyFileName, KeyOfSize(3 * 1024 * 1024),
         InspKeyCheck::WRONG_KEY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot root;
        root.WriteFile(std::string("mnt/usb-storage/") + c.name, c.content);
        EXPECT_EQ(CheckInspKeyFile("/mnt/usb-storage/"), c.check);
    }
    // A folder by the key's name, or no stick content at all.
    BoardRoot root;
    EXPECT_EQ(CheckInspKeyFile("/mnt/usb-storage/"), InspKeyCheck::NO_FILE);
    root.MakeDir(std::string("mnt/usb-storage/") + CFG::InspKeyFileName);
    EXPECT_EQ(CheckInspKeyFile("/mnt/usb-storage/"), InspKeyCheck::NO_FILE);
}
