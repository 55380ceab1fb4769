/*
 * Checks two version types: a short one holding one digit per part in a single BCD byte, and a
 * long one with up to two digits per part. Tables of inputs run through parsing, validity,
 * printing and comparing. Input that does not fit must give an invalid version, which prints as
 * dashes and sorts after the valid ones. The last test holds returned text pointers while other
 * objects print, so the text must not be shared between objects.
 */
#include "SLVersion.h"

#include <gtest/gtest.h>
#include <string>

TEST(SVersion, ParsesShortTexts)
{
    // Blanks and tabs may surround the V and end the text, but not touch the point. "5.4" packs to
    // 5 * 16 + 4 = 0x54; a second digit in either part gives 0xFF instead of being cut off.
    struct
    {
        const char* text;
        int bcd;
    } cases[] = {
        {"V5.4", 0x54}, {"v5.4", 0x54},  {" \tV \t5.4\t ", 0x54}, {"5.4", 0x54},
        {"V0.0", 0x00}, {"V9.9", 0x99},  {"V5.45", 0xFF},         {"V10.1", 0xFF},
        {"V5", 0xFF},   {"V5 .4", 0xFF}, {"V5. 4", 0xFF},         {"", 0xFF},
        {"V", 0xFF},    {"VV5.4", 0xFF}, {"V5.4x", 0xFF},         {"V5,4", 0xFF},
        {".4", 0xFF},   {"V5.", 0xFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SVersion(c.text).BCD(), c.bcd) << '"' << c.text << '"';
    EXPECT_FALSE(SVersion(static_cast<const char*>(nullptr)).IsValid());
}

TEST(SVersion, BuildsFromDigitsAndPrints)
{
    struct
    {
        int major, minor;
        bool valid;
        const char* text;
    } cases[] = {
        {9, 9, true, "9.9"},   {0, 0, true, "0.0"},   {5, 4, true, "5.4"},   {10, 0, false, "-.-"},
        {0, 10, false, "-.-"}, {-1, 3, false, "-.-"}, {3, -1, false, "-.-"},
    };
    for (const auto& c : cases) {
        const SVersion v(c.major, c.minor);
        EXPECT_EQ(v.IsValid(), c.valid) << c.major << "." << c.minor;
        EXPECT_STREQ(v.ToStr(), c.text) << c.major << "." << c.minor;
    }
    EXPECT_EQ(SVersion(9, 9).BCD(), 0x99);
    EXPECT_STREQ(SVersion().ToStr(), "-.-");
}

TEST(SVersion, ValidityFollowsBothNibbles)
{
    SVersion v;
    struct
    {
        int bcd;
        bool valid;
    } cases[] = {
        {0x00, true}, {0x99, true}, {0x9A, false}, {0x0F, false}, {0xA0, false}, {0xFF, false},
    };
    for (const auto& c : cases) {
        // Writing through BCD() bypasses the constructors, so validity has to come from the stored
        // byte: 0x9A fails on its low nibble, 0xA0 on its high one.
        v.BCD() = VZ::UInt08(c.bcd);
        EXPECT_EQ(v.IsValid(), c.valid) << std::hex << c.bcd;
    }
    v.BCD() = 0x3A;
    EXPECT_STREQ(v.ToStr(), "-.-");
}

TEST(SVersion, OrdersByNumberWithInvalidLast)
{
    // Strictly ascending, so comparing indices gives the expected result. An invalid version must
    // also equal itself.
    const SVersion order[] = {SVersion(0, 0), SVersion(1, 9), SVersion(2, 0), SVersion(9, 9), SVersion()};
    const int n = int(sizeof order / sizeof order[0]);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(order[i] < order[j], i < j) << i << " " << j;
            EXPECT_EQ(order[i] <= order[j], i <= j) << i << " " << j;
            EXPECT_EQ(order[i] > order[j], i > j) << i << " " << j;
            EXPECT_EQ(order[i] >= order[j], i >= j) << i << " " << j;
            EXPECT_EQ(order[i] == order[j], i == j) << i << " " << j;
            EXPECT_EQ(order[i] != order[j], i != j) << i << " " << j;
        }
}

TEST(LVersion, ParsesAndPrintsLongTexts)
{
    // A single minor digit counts as units: "1.8" is 1.08, not 1.80. Unlike in the short form, a
    // blank after the V is rejected.
    struct
    {
        const char* text;
        const char* printed;
    } cases[] = {
        {"V1.81", "1.81"},   {"V05.00", "5.00"},      {"V3.00", "3.00"},   {"1.8", "1.08"},
        {"v12.05", "12.05"}, {" \tV1.81 \t", "1.81"}, {"99.99", "99.99"},  {"0.0", "0.00"},
        {"V 1.81", "--.--"}, {"V1.811", "--.--"},     {"V123.4", "--.--"}, {"V1", "--.--"},
        {"V1.", "--.--"},    {"V.81", "--.--"},       {"V1 .81", "--.--"}, {"V1.81x", "--.--"},
        {"", "--.--"},       {"VV1.81", "--.--"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(LVersion(c.text).ToStr(), c.printed) << '"' << c.text << '"';
    EXPECT_FALSE(LVersion(static_cast<const char*>(nullptr)).IsValid());
    EXPECT_STREQ(LVersion().ToStr(), "--.--");
}

TEST(LVersion, OrdersByNumberWithInvalidLast)
{
    // 5.00 before 12.05 would fail if texts were compared; "x" does not parse and supplies the
    // invalid version.
    const char* order[] = {"0.00", "1.08", "1.81", "1.90", "2.00", "5.00", "12.05", "99.99", "x"};
    const int n = int(sizeof order / sizeof order[0]);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const LVersion a(order[i]), b(order[j]);
            EXPECT_EQ(a < b, i < j) << order[i] << " " << order[j];
            EXPECT_EQ(a <= b, i <= j) << order[i] << " " << order[j];
            EXPECT_EQ(a > b, i > j) << order[i] << " " << order[j];
            EXPECT_EQ(a >= b, i >= j) << order[i] << " " << order[j];
            EXPECT_EQ(a == b, i == j) << order[i] << " " << order[j];
            EXPECT_EQ(a != b, i != j) << order[i] << " " << order[j];
        }
}

TEST(LVersion, EachObjectPrintsIntoItsOwnText)
{
    const LVersion a("V1.81");
    LVersion b("V12.05");
    // Kept across b.ToStr(): with a common buffer it would then read "12.05".
    const char* ta = a.ToStr();
    EXPECT_STREQ(b.ToStr(), "12.05");
    EXPECT_STREQ(ta, "1.81");

    // b has already printed "12.05", so assignment must not leave that text behind.
    b = a;
    EXPECT_TRUE(b == a);
    EXPECT_STREQ(b.ToStr(), "1.81");
    const LVersion c(b);
    EXPECT_STREQ(c.ToStr(), "1.81");

    const SVersion s1("V5.4");
    const SVersion s2("V2.0");
    const char* t1 = s1.ToStr();
    EXPECT_STREQ(s2.ToStr(), "2.0");
    // Compared as a string, since EXPECT_EQ on two char pointers would compare addresses.
    EXPECT_EQ(std::string(t1), "5.4");
}
