/*
 * Checks small value types: three quantities that hold one number per unit, a two-letter code, and
 * the defaults of a job record. The quantity tests go through raw integers, so they show that
 * units are stored side by side without conversion, that unset units read as VZ::INVALID, and that
 * copies do not share storage. The code tests run one table through both Set and the constructor,
 * then check ordering and equality on the stored letters. Nothing is shared between tests; each
 * builds its own objects.
 */
#include "Types.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Puts an integer in through Inlay so that Eject can be compared with the same integer, with no
// scaling or rounding in the expected values.
VZ::FixPnt3 Raw(VZ::SInt32 raw)
{
    return VZ::FixPnt3::Inlay(raw);
}

TEST(Quantities, DefaultsAreMissingInEveryUnit)
{
    const Pressure p;
    for (int u = 0; u < Pressure::NUM; ++u)
        EXPECT_EQ(p[Pressure::Unit(u)].Eject(), VZ::INVALID) << u;
    const Humidity h;
    for (int u = 0; u < Humidity::NUM; ++u)
        EXPECT_EQ(h[Humidity::Unit(u)].Eject(), VZ::INVALID) << u;
    const Temperature t;
    // Written as a subtraction because 2147483648 does not fit a 32-bit int and so cannot simply
    // be negated.
    EXPECT_EQ(t[Temperature::CELS], -2147483647 - 1);
    EXPECT_EQ(t[Temperature::FAHR], VZ::INVALID);
}

TEST(Quantities, ConstructorsStoreEachUnitUnconverted)
{
    // Values that are no conversions of each other must survive as given.
    const Pressure p(Raw(33000), Raw(3300000), Raw(480000), Raw(3300));
    EXPECT_EQ(p[Pressure::BAR].Eject(), 33000);
    EXPECT_EQ(p[Pressure::KPA].Eject(), 3300000);
    EXPECT_EQ(p[Pressure::PSI].Eject(), 480000);
    EXPECT_EQ(p[Pressure::MPA].Eject(), 3300);

    const Humidity h(Raw(-36000), Raw(-32000), Raw(198000), Raw(24000));
    EXPECT_EQ(h[Humidity::CELS].Eject(), -36000);
    EXPECT_EQ(h[Humidity::FAHR].Eject(), -32000);
    EXPECT_EQ(h[Humidity::PPMV].Eject(), 198000);
    EXPECT_EQ(h[Humidity::PPMW].Eject(), 24000);
    // The four-argument constructor leaves these two units unset, so they must still read as
    // missing.
    EXPECT_EQ(h[Humidity::CELSPR].Eject(), VZ::INVALID);
    EXPECT_EQ(h[Humidity::FAHRPR].Eject(), VZ::INVALID);

    const Temperature t(60, 140);
    EXPECT_EQ(t[Temperature::CELS], 60);
    EXPECT_EQ(t[Temperature::FAHR], 140);
}

TEST(Quantities, CopiesAreIndependentAndKeepMissingUnits)
{
    Pressure a(Raw(1200), Raw(120000), Raw(17000), Raw(VZ::INVALID));
    Pressure b;
    // The target holds a value before the assignment, so the test fails if the assignment leaves
    // an old unit behind. The source is then changed, which would show in b if the two shared
    // storage.
    b[Pressure::BAR] = Raw(5);
    b = a;
    a[Pressure::BAR] = Raw(9999);
    EXPECT_EQ(b[Pressure::BAR].Eject(), 1200);
    EXPECT_EQ(b[Pressure::KPA].Eject(), 120000);
    EXPECT_EQ(b[Pressure::PSI].Eject(), 17000);
    EXPECT_EQ(b[Pressure::MPA].Eject(), VZ::INVALID);

    Humidity h;
    h[Humidity::CELSPR] = Raw(-18420);
    const Humidity copy(h);
    h[Humidity::CELSPR] = Raw(0);
    EXPECT_EQ(copy[Humidity::CELSPR].Eject(), -18420);
    EXPECT_EQ(copy[Humidity::CELS].Eject(), VZ::INVALID);

    Temperature t(1, 2);
    Temperature u = t;
    t[Temperature::FAHR] = 7;
    EXPECT_EQ(u[Temperature::FAHR], 2);
}

using QuantitiesDeathTest = ::testing::Test;

// The alias gives the suite a name ending in DeathTest, which GoogleTest runs ahead of ordinary
// suites.
TEST_F(QuantitiesDeathTest, UnitOutsideTheEnumerationAborts)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    Pressure p;
    // Being const, h exercises the const subscript, while p and t use the one that allows
    // assignment. NUM is one past the last unit, the smallest index that must abort.
    const Humidity h;
    Temperature t;
    EXPECT_DEATH(p[Pressure::NUM], "0<=index && index < NUM");
    EXPECT_DEATH(h[Humidity::NUM], "0<=index && index < NUM");
    EXPECT_DEATH(t[Temperature::NUM], "0<=index && index < NUM");
}

TEST(LangCCTest, SetTakesTwoLeadingLetters)
{
    // The sharp s row splits its literal because a hex escape takes in every hex digit after it:
    // "\xDFa" would be read as one oversized character.
    const struct
    {
        const char* text;
        bool ok;
        const char* code;
    } cases[] = {
        {"de", true, "DE"},
        {"deu", true, "DE"},
        {"ENGLISH", true, "EN"},
        {"\xE4x", true, "\xC4X"}, // Latin-1 a-umlaut
        {"\xDF"
         "a",
         true,
         "\xDF"
         "A"}, // sharp s is a letter without upper case
        {"d", false, "--"},
        {"", false, "--"},
        {"d1", false, "--"},
        {"1d", false, "--"},
        {"d ", false, "--"},
        {" de", false, "--"},
        {"\xD7x", false, "--"}, // multiplication sign
        {nullptr, false, "--"},
    };
    for (const auto& c : cases) {
        // Starting from a valid code shows that a failed Set resets to "--" instead of keeping
        // "FR".
        LangCC lang("FR");
        EXPECT_EQ(lang.Set(c.text), c.ok) << (c.text ? c.text : "(null)");
        EXPECT_STREQ(lang.ToStr(), c.code) << (c.text ? c.text : "(null)");
        EXPECT_STREQ(LangCC(c.text).ToStr(), c.code);
    }
    EXPECT_STREQ(LangCC().ToStr(), "--");
}

TEST(LangCCTest, OrderingAndEquality)
{
    EXPECT_TRUE(LangCC("AZ") < LangCC("BA"));
    EXPECT_FALSE(LangCC("BA") < LangCC("AZ"));
    EXPECT_TRUE(LangCC("BA") > LangCC("AZ"));
    EXPECT_TRUE(LangCC("DE") < LangCC("DF"));
    EXPECT_FALSE(LangCC("DE") < LangCC("DE"));
    // The empty code is "--", and '-' (0x2D) sorts before 'A' (0x41).
    EXPECT_TRUE(LangCC() < LangCC("AA"));
    // Bytes compare unsigned: a Latin-1 capital sorts after Z.
    EXPECT_TRUE(LangCC("ZZ") < LangCC("\xC4X"));
    EXPECT_TRUE(LangCC("de") == LangCC("DE"));
    EXPECT_TRUE(LangCC("DE") != LangCC("EN"));
    EXPECT_FALSE(LangCC("DE") != LangCC("deu"));

    LangCC a("EN");
    a = LangCC("PL");
    EXPECT_STREQ(a.ToStr(), "PL");
}

TEST(InspJobTest, DefaultIsNoSequenceWithMissingPassCount)
{
    const InspJob job;
    EXPECT_EQ(job.type, IJ_NONE);
    EXPECT_EQ(job.passNo, 0);
    EXPECT_EQ(job.passMax, VZ::INVALID);
    EXPECT_EQ(job.passTime, 0);
}

} // namespace
