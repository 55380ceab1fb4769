/*
 * Checks the pressure, temperature, dew point and water content conversions against fixed numbers.
 * Most tests build a table of input, expected result and tolerance and pass each row to one
 * checking function; the pressurised dew point takes two inputs and so has its own table and loop.
 * One marker value stands for a missing or out-of-range result throughout, and it is compared
 * exactly, whereas ordinary results are compared within a tolerance. The tests share no changing
 * state, so they can run in any order.
 */
#include "Conversions.h"

#include "VZTypeDefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double INV = CONV_INVALID;

struct ConversionCase
{
    const char* name;
    double (*f)(double);
    double x;
    // INV here asks for the exact marker, and the tolerance is then ignored; such rows give it as
    // 0.
    double expected;
    double tolerance; // half a unit of the last digit stated
};

// The expected value picks the comparison. A NaN result fails on both paths, since it neither
// equals INV nor lies within a tolerance.
void Check(const ConversionCase& c)
{
    const double r = c.f(c.x);
    if (c.expected == INV)
        EXPECT_EQ(r, INV) << c.name << "(" << c.x << ")";
    else
        EXPECT_NEAR(r, c.expected, c.tolerance) << c.name << "(" << c.x << ")";
}

TEST(Conversions, MissingValueMarkerIsTheImageOfInvalid)
{
    EXPECT_EQ(CONV_INVALID, double(VZ::INVALID));
}

TEST(Conversions, PressureUnits)
{
    // The rows agree on one pair of factors: 1 bar is 100 kPa and 14.503773773 psi. The tolerance
    // is wider where the result is large, because the rounding error of a double grows with its
    // size.
    const ConversionCase cases[] = {
        {"BarToPsi", ConvBarToPsi, 1.0, 14.503773773, 1e-12},
        {"BarToKPa", ConvBarToKPa, 1.2, 120.0, 1e-12},
        {"BarToMPa", ConvBarToMPa, 33.0, 3.3, 1e-12},
        {"KPaToBar", ConvKPaToBar, -5.0, -0.05, 1e-15}, // no range test
        {"PsiToBar", ConvPsiToBar, 14.503773773, 1.0, 1e-12},
        {"MPaToBar", ConvMPaToBar, 0.12, 1.2, 1e-12},
        {"KPaToPsi", ConvKPaToPsi, 100.0, 14.503773773, 1e-12},
        {"KPaToMPa", ConvKPaToMPa, 3300.0, 3.3, 1e-12},
        {"PsiToKPa", ConvPsiToKPa, 14.503773773, 100.0, 1e-9},
        {"PsiToMPa", ConvPsiToMPa, 14.503773773, 0.1, 1e-12},
        {"MPaToKPa", ConvMPaToKPa, 3.3, 3300.0, 1e-9},
        {"MPaToPsi", ConvMPaToPsi, 0.1, 14.503773773, 1e-12},
    };
    for (const ConversionCase& c : cases)
        Check(c);
}

TEST(Conversions, EveryFunctionPassesTheMissingValue)
{
    // Only functions taking a single double fit this table. A new conversion of that form must be
    // added by hand to be covered here.
    double (*const functions[])(double) = {
        ConvBarToKPa,     ConvBarToPsi,     ConvBarToMPa,     ConvKPaToBar,     ConvPsiToBar,
        ConvMPaToBar,     ConvKPaToPsi,     ConvKPaToMPa,     ConvPsiToKPa,     ConvPsiToMPa,
        ConvMPaToKPa,     ConvMPaToPsi,     ConvCelsToFahr,   ConvFahrToCels,   ConvCelsDPToPPMv,
        ConvPPMvToCelsDP, ConvPPMvToPPMw,   ConvPPMwToPPMv,   ConvCelsDPToPPMw, ConvFahrDPToPPMv,
        ConvFahrDPToPPMw, ConvPPMvToFahrDP, ConvPPMwToCelsDP, ConvPPMwToFahrDP,
    };
    for (auto f : functions)
        EXPECT_EQ(f(INV), INV);
    // The second argument is a valid pressure, so INV can only come from the missing first one.
    EXPECT_EQ(CalcCelsDPToPPMv(INV, 1.0), INV);
    EXPECT_EQ(CalcPressurizedDP(INV, 1.0), INV);
}

TEST(Conversions, ValuesBeyondTheMarkerDependOnTheProduct)
{
    // Far below any real reading: Orvane takes only the exact marker as
    // missing, the others every value at or below it.
    const double below = -3.0e9;
#ifdef PRODUCT_ORVANE
    EXPECT_DOUBLE_EQ(ConvBarToKPa(below), below * 100.0);
    EXPECT_DOUBLE_EQ(ConvPPMwToPPMv(below), below * 8.1111);
#else
    EXPECT_EQ(ConvBarToKPa(below), INV);
    EXPECT_EQ(ConvPPMwToPPMv(below), INV);
    EXPECT_EQ(ConvMPaToPsi(-2147483648.5), INV);
#endif
    // Just above the marker, the value is still converted in both builds. The result lies far
    // below -3.0e9, so the missing-value test must look at the input and not at the product.
    EXPECT_DOUBLE_EQ(ConvBarToKPa(-2147483647.0), -214748364700.0);
}

TEST(Conversions, Temperatures)
{
    // The Celsius limits are exclusive: -999.9 converts, -1000 does not. The Fahrenheit input has
    // its own, slightly tighter limits: -1767.5 °F would be about -999.72 °C, yet gives INV.
    const ConversionCase cases[] = {
        {"CelsToFahr", ConvCelsToFahr, 0.0, 32.0, 1e-12},
        {"CelsToFahr", ConvCelsToFahr, 100.0, 212.0, 1e-12},
        {"CelsToFahr", ConvCelsToFahr, -999.9, -1767.82, 1e-9},
        {"CelsToFahr", ConvCelsToFahr, 999999.9, 1800031.82, 1e-6},
        {"CelsToFahr", ConvCelsToFahr, -1000.0, INV, 0},
        {"CelsToFahr", ConvCelsToFahr, 1000000.0, INV, 0},
        {"FahrToCels", ConvFahrToCels, -40.0, -40.0, 1e-12},
        {"FahrToCels", ConvFahrToCels, 212.0, 100.0, 1e-12},
        {"FahrToCels", ConvFahrToCels, -1767.0, -999.444444, 1e-6},
        {"FahrToCels", ConvFahrToCels, -1767.5, INV, 0},
        {"FahrToCels", ConvFahrToCels, 1800031.5, INV, 0},
    };
    for (const ConversionCase& c : cases)
        Check(c);
}

TEST(Conversions, DewPointAndWaterContent)
{
    // Dew points from -80 to 45 °C are accepted, ends included. The inverse is limited by ppmv
    // instead, so its range differs: 0.5 ppmv still gives -80.42 °C, while the 94567.7 ppmv
    // belonging to 45 °C is already too much. Conversions to and from ppmw use the factor 8.1111,
    // as in 197.94 / 8.1111 = 24.40.
    const ConversionCase cases[] = {
        {"CelsDPToPPMv", ConvCelsDPToPPMv, -36.0, 197.94, 0.005},
        {"CelsDPToPPMv", ConvCelsDPToPPMv, 0.0, 6033.56, 0.005},
        {"CelsDPToPPMv", ConvCelsDPToPPMv, 20.0, 23026.6, 0.05},
        {"CelsDPToPPMv", ConvCelsDPToPPMv, 45.0, 94567.7, 0.05},
        {"CelsDPToPPMv", ConvCelsDPToPPMv, -80.0, 0.5363, 0.00005},
        {"CelsDPToPPMv", ConvCelsDPToPPMv, 45.1, INV, 0},
        {"CelsDPToPPMv", ConvCelsDPToPPMv, -80.1, INV, 0},
        {"PPMvToCelsDP", ConvPPMvToCelsDP, 198.0, -35.997, 0.0005},
        {"PPMvToCelsDP", ConvPPMvToCelsDP, 23000.0, 19.98, 0.005},
        {"PPMvToCelsDP", ConvPPMvToCelsDP, 0.5, -80.42, 0.005},
        {"PPMvToCelsDP", ConvPPMvToCelsDP, 0.4, INV, 0},
        {"PPMvToCelsDP", ConvPPMvToCelsDP, 94001.0, INV, 0},
        {"CelsDPToPPMw", ConvCelsDPToPPMw, -36.0, 24.40, 0.005},
        {"PPMvToPPMw", ConvPPMvToPPMw, 8.1111, 1.0, 1e-12},
        {"PPMwToPPMv", ConvPPMwToPPMv, 24.0, 194.6664, 1e-9},
        {"FahrDPToPPMv", ConvFahrDPToPPMv, 32.0, 6033.56, 0.005},
        {"FahrDPToPPMv", ConvFahrDPToPPMv, 113.5, INV, 0}, // 45.3 °C
        {"FahrDPToPPMw", ConvFahrDPToPPMw, -32.8, 24.40, 0.005},
        {"PPMvToFahrDP", ConvPPMvToFahrDP, 198.0, -32.7951, 0.0005},
        {"PPMwToCelsDP", ConvPPMwToCelsDP, 24.40370849, -36.0, 1e-6},
        {"PPMwToFahrDP", ConvPPMwToFahrDP, 24.40370849, -32.8, 1e-6},
        {"PPMwToFahrDP", ConvPPMwToFahrDP, 0.01, INV, 0},
    };
    for (const ConversionCase& c : cases)
        Check(c);
}

TEST(Conversions, DewPointRoundTripsThroughWaterContent)
{
    // Both branches (ice below 0 °C, water from 0 °C) and their seam. The
    // inverse ends at 94000 ppmv, about 44.8 °C.
    for (int i = -160; i < 90; ++i) {
        // The range is -80.0 to 44.5 °C in steps that a double holds exactly. One step more, 45.0,
        // would come back as INV.
        const double t = i * 0.5;
        EXPECT_NEAR(ConvPPMvToCelsDP(ConvCelsDPToPPMv(t)), t, 1e-9) << t;
        // The detour through ppmw divides and multiplies by 8.1111, which must not cost more than
        // the same 1e-9.
        EXPECT_NEAR(ConvPPMwToCelsDP(ConvCelsDPToPPMw(t)), t, 1e-9) << t;
    }
}

TEST(Conversions, WaterContentAtAGivenPressure)
{
    // At the reference pressure it agrees with the fixed form.
    EXPECT_NEAR(CalcCelsDPToPPMv(-36.0, 1.013), ConvCelsDPToPPMv(-36.0), 1e-9);
    // For a given dew point the ppmv value is inversely proportional to the pressure: 197.94 *
    // 1.013 / 1.0 = 200.5.
    EXPECT_NEAR(CalcCelsDPToPPMv(-36.0, 1.0), 200.5, 0.05);
    // At 0 °C the vapour pressure is 6.112 mbar, and 0.006112 / 0.5 bar is 12224 ppmv.
    EXPECT_NEAR(CalcCelsDPToPPMv(0.0, 0.5), 12224.0, 1e-6);
    EXPECT_EQ(CalcCelsDPToPPMv(45.1, 1.0), INV);
    EXPECT_EQ(CalcCelsDPToPPMv(-80.1, 1.0), INV);
}

TEST(Conversions, PressurisedDewPoint)
{
    // The partial pressure x * refPress decides between ice and water: 20000 ppmv at 0.2 bar is 4
    // mbar, less than the 6.112 mbar at 0 °C, so that row is below freezing. Accepted are x above
    // 0 up to 30000 and pressures above 0 up to 100 bar. The result may exceed the 45 °C limit of
    // the dew point input, as the 133.33 row shows.
    const struct
    {
        double x, refPress, expected, tolerance;
    } cases[] = {
        {198.0, 1.0, -36.008, 0.0005},
        {198.0, 6.0, -18.42, 0.005},
        // The tenth-degree correction stops strictly above 10600 ppmv.
        {10600.0, 1.0, 7.910, 0.0005},
        {10601.0, 1.0, 7.811, 0.0005},
        // Below freezing it applies however wet the gas.
        {20000.0, 0.2, -4.942, 0.0005},
        {30000.0, 100.0, 133.33, 0.005},
        {30001.0, 1.0, INV, 0},
        {100.0, 0.0, INV, 0},
        {100.0, -1.0, INV, 0},
        {100.0, 100.1, INV, 0},
        {0.0, 1.0, INV, 0},
        {-5.0, 1.0, INV, 0},
        // The partial pressure underflows to zero: no NaN may come out.
        {std::numeric_limits<double>::denorm_min(), 0.01, INV, 0},
        {std::nan(""), 1.0, INV, 0},
        {100.0, std::nan(""), INV, 0},
    };
    for (const auto& c : cases) {
        const double r = CalcPressurizedDP(c.x, c.refPress);
        if (c.expected == INV)
            EXPECT_EQ(r, INV) << c.x << " ppmv at " << c.refPress << " bar";
        else
            EXPECT_NEAR(r, c.expected, c.tolerance) << c.x << " ppmv at " << c.refPress << " bar";
    }
}

TEST(Conversions, RangeTestedFunctionsRejectNaN)
{
    // Every ordered comparison with NaN is false, so a check that only rejects values below or
    // above a limit would let it through. These functions must therefore accept by being inside
    // the range.
    const double nan = std::nan("");
    EXPECT_EQ(ConvCelsToFahr(nan), INV);
    EXPECT_EQ(ConvFahrToCels(nan), INV);
    EXPECT_EQ(ConvCelsDPToPPMv(nan), INV);
    EXPECT_EQ(ConvPPMvToCelsDP(nan), INV);
    EXPECT_EQ(CalcCelsDPToPPMv(nan, 1.0), INV);
}

} // namespace
