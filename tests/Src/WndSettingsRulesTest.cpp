// The settings pages' rules: limits typed in one unit and stored in all four,
// each on its own step; the limit boxes' formats by unit and by the sensor's
// range; the HF limit's "no limit"; the passage-time step; the show-values
// threshold; reading a box's text.
#include "WndSettingsRules.h"

#include "Conf.h"
#include "Fix3.h"

#include <gtest/gtest.h>

namespace {

// Sets just the three fields the limit boxes are tested with; the rest of the profile stays as its
// own type leaves it. The ends are taken as given, so a row can pass a reversed, empty or invalid
// range.
MarloDev::SensorProfile RangeProfile(MarloDev::Sensor type, VZ::SInt32 min, VZ::SInt32 max)
{
    MarloDev::SensorProfile p;
    p.type = type;
    p.rangeMin = min;
    p.rangeMax = max;
    return p;
}

TEST(WndSettingsRules, InletLimitInEveryUnit)
{
    // The typed unit is rounded to its own step like the others, so 1205 kPa is stored as 1210.
    // Each unit is worked out from the typed value and not from the rounded bar: 1.234 MPa is
    // 178.97 psi and gives 179, whereas the rounded 12.3 bar would give 178.
    const struct
    {
        double v;
        Pressure::Unit u;
        double bar, kPa, psi, MPa;
    } cases[] = {
        {12, Pressure::BAR, 12, 1200, 174, 1.2},
        {480, Pressure::PSI, 33.1, 3310, 480, 3.31},
        {1.234, Pressure::MPA, 12.3, 1230, 179, 1.23},
        {1205, Pressure::KPA, 12.1, 1210, 175, 1.21},
    };
    for (const auto& c : cases) {
        // The expected doubles go through F3 as well, so fixed-point values are compared and no
        // binary fraction gets in the way.
        const Pressure p = InletPressLimit(F3(c.v), c.u);
        EXPECT_EQ(p[Pressure::BAR], F3(c.bar)) << c.v;
        EXPECT_EQ(p[Pressure::KPA], F3(c.kPa)) << c.v;
        EXPECT_EQ(p[Pressure::PSI], F3(c.psi)) << c.v;
        EXPECT_EQ(p[Pressure::MPA], F3(c.MPa)) << c.v;
    }
}

TEST(WndSettingsRules, BackPressureLimitInEveryUnitNeverZeroInMPa)
{
    // Small limits need finer steps than the inlet's. 3 kPa is 0.4351 psi and is stored as 0.435,
    // and 0.004 bar is raised to 0.001 MPa, the smallest value that three decimals can show.
    const struct
    {
        double v;
        Pressure::Unit u;
        double bar, kPa, psi, MPa;
    } cases[] = {
        {0.004, Pressure::BAR, 0.004, 0.4, 0.058, 0.001}, // 0.0004 MPa would read 0
        {0.02, Pressure::BAR, 0.02, 2, 0.29, 0.002},
        {3, Pressure::KPA, 0.03, 3, 0.435, 0.003},
    };
    for (const auto& c : cases) {
        const Pressure p = BkPressLimit(F3(c.v), c.u);
        EXPECT_EQ(p[Pressure::BAR], F3(c.bar)) << c.v;
        EXPECT_EQ(p[Pressure::KPA], F3(c.kPa)) << c.v;
        EXPECT_EQ(p[Pressure::PSI], F3(c.psi)) << c.v;
        EXPECT_EQ(p[Pressure::MPA], F3(c.MPa)) << c.v;
    }
    // The number of decimals falls as the value grows, which keeps about three significant
    // figures: 0.004 has three decimals, 2 has two, 20 has one and 100 has none.
    EXPECT_EQ(DecimalsBelow1000(F3(0.004)), VZ::FixPnt::FixP3);
    EXPECT_EQ(DecimalsBelow1000(F3(2)), VZ::FixPnt::FixP2);
    EXPECT_EQ(DecimalsBelow1000(F3(20)), VZ::FixPnt::FixP1);
    EXPECT_EQ(DecimalsBelow1000(F3(100)), VZ::FixPnt::FixP0);
}

TEST(WndSettingsRules, PressureBoxFormats)
{
    // These steps are the ones InletPressLimit rounds to: 0.1 bar, 10 kPa, 1 psi and 0.01 MPa. The
    // two have to agree, or the arrows would reach values that change when they are stored.
    const struct
    {
        Pressure::Unit u;
        VZ::FixPnt::Type inletDecimals;
        double inletRaster;
        const char* suffix;
    } inlets[] = {
        {Pressure::BAR, VZ::FixPnt::FixP1, 0.1, " bar"},
        {Pressure::KPA, VZ::FixPnt::FixP0, 10, " kPa"},
        {Pressure::PSI, VZ::FixPnt::FixP0, 1, " psi"},
        // Three decimals shown, stepped by the hundredths the limit keeps.
        {Pressure::MPA, VZ::FixPnt::FixP3, 0.01, " MPa"},
    };
    for (const auto& c : inlets) {
        const LimitBoxFormat inlet = InletPressBoxFormat(c.u);
        EXPECT_EQ(inlet.decimals, c.inletDecimals) << c.suffix;
        EXPECT_EQ(inlet.raster, F3(c.inletRaster)) << c.suffix;
        // The suffix is a C string, so its characters are compared and not its address. It
        // includes the leading blank, which counts in the suffix length that ReadLimitText is
        // given.
        EXPECT_STREQ(inlet.suffix, c.suffix);
    }
    // The back-pressure box takes the format of its value, as a tap leaves it.
    const struct
    {
        Pressure::Unit u;
        double v;
        VZ::FixPnt::Type decimals;
        // The step depends on the size of the value as well as on the unit: in kPa it is 0.005 at
        // 0.45, 0.02 at 1.5 and 0.05 at 3. It does not go below what the decimals can show, so
        // 0.015 bar moves by 0.001.
        double raster;
        const char* suffix;
    } bks[] = {
        {Pressure::BAR, 0.015, VZ::FixPnt::FixP3, 0.001, " bar"},
        {Pressure::KPA, 1.5, VZ::FixPnt::FixP2, 0.02, " kPa"},
        {Pressure::KPA, 0.45, VZ::FixPnt::FixP3, 0.005, " kPa"},
        {Pressure::KPA, 3, VZ::FixPnt::FixP2, 0.05, " kPa"},
        {Pressure::PSI, 0.2, VZ::FixPnt::FixP3, 0.005, " psi"},
        {Pressure::PSI, 0.1, VZ::FixPnt::FixP3, 0.002, " psi"},
        {Pressure::MPA, 0.002, VZ::FixPnt::FixP3, 0.001, " MPa"},
    };
    for (const auto& c : bks) {
        const LimitBoxFormat bk = BkPressBoxFormat(c.u, F3(c.v));
        EXPECT_EQ(bk.decimals, c.decimals) << c.v << c.suffix;
        EXPECT_EQ(bk.raster, F3(c.raster)) << c.v << c.suffix;
        EXPECT_STREQ(bk.suffix, c.suffix);
    }
}

TEST(WndSettingsRules, HumidityLimitInEveryUnit)
{
    // The four starting values only have to differ from the results, so that a unit left unwritten
    // is noticed. CELSPR gets a value of its own for the opposite check, that it survives the
    // call.
    Humidity h(F3(1), F3(2), F3(3), F3(4));
    h[Humidity::CELSPR] = F3(-5);
    SetHumidityLimit(h, F3(-36), Humidity::CELS);
    EXPECT_EQ(h[Humidity::CELS], F3(-36));
    // -36 °C is exactly -32.8 °F, which becomes -33 where the product keeps whole degrees.
    EXPECT_EQ(h[Humidity::FAHR], F3(CFG::LimitHumWholeDegrees ? -33 : -32.8));
    EXPECT_EQ(h[Humidity::PPMV], F3(198));  // step 2
    EXPECT_EQ(h[Humidity::PPMW], F3(24.5)); // step 0.5
    // The pressurised dew points are never written here.
    EXPECT_EQ(h[Humidity::CELSPR], F3(-5));
    EXPECT_EQ(h[Humidity::FAHRPR].Eject(), VZ::INVALID);

    // The way back from ppmv has to arrive at the same dew point, so switching the unit of a
    // stored limit does not move it.
    SetHumidityLimit(h, F3(198), Humidity::PPMV);
    EXPECT_EQ(h[Humidity::PPMV], F3(198));
    EXPECT_EQ(h[Humidity::CELS], F3(CFG::LimitHumWholeDegrees ? -36 : -36.0));
}

TEST(WndSettingsRules, HumidityBoxByUnitAndValue)
{
    // The box has no pressurised units of its own. A display set to one of them edits the limit in
    // the matching plain unit, and the other units pass through unchanged.
    EXPECT_EQ(HumidityBoxUnit(Humidity::CELSPR), Humidity::CELS);
    EXPECT_EQ(HumidityBoxUnit(Humidity::FAHRPR), Humidity::FAHR);
    EXPECT_EQ(HumidityBoxUnit(Humidity::PPMW), Humidity::PPMW);

    const struct
    {
        Humidity::Unit u;
        double v;
        VZ::FixPnt::Type decimals;
        // For ppmv and ppmw the step follows the value, as it does in SetHumidityLimit: 198 ppmv
        // moves by 2 and 24.5 ppmw by 0.5 in both places. The degrees have one fixed step, which
        // depends on the product.
        double raster;
        const char* suffix;
    } cases[] = {
        {Humidity::PPMV, 198, VZ::FixPnt::FixP0, 2, " ppmv"},
        {Humidity::PPMV, 3, VZ::FixPnt::FixP2, 0.05, " ppmv"},
        {Humidity::PPMW, 24.5, VZ::FixPnt::FixP1, 0.5, " ppmw"},
        // Never a step below the two decimals shown.
        {Humidity::PPMV, 0.7, VZ::FixPnt::FixP2, 0.01, " ppmv"},
        {Humidity::PPMW, 0.3, VZ::FixPnt::FixP2, 0.01, " ppmw"},
        {Humidity::PPMW, 0.09, VZ::FixPnt::FixP2, 0.01, " ppmw"},
#if PRODUCT_ORVANE
        {Humidity::CELS, -36, VZ::FixPnt::FixP1, 0.1, " °C"},
        {Humidity::FAHR, -32.8, VZ::FixPnt::FixP1, 0.1, " °F"},
#else
        // Whole degrees.
        {Humidity::CELS, -36, VZ::FixPnt::FixP0, 1, " °C"},
        {Humidity::FAHR, -33, VZ::FixPnt::FixP0, 1, " °F"},
#endif
    };
    for (const auto& c : cases) {
        const LimitBoxFormat f = HumidityBoxFormat(c.u, F3(c.v));
        EXPECT_EQ(f.decimals, c.decimals) << c.v;
        EXPECT_EQ(f.raster, F3(c.raster)) << c.v;
        EXPECT_STREQ(f.suffix, c.suffix);
    }
}

// The humidity box's ends: the product's range moved inwards onto the step
// the box has at each end, so that each end is reached by the arrows and
// stored as the box shows it, whatever step the box has on the way there.
TEST(WndSettingsRules, HumidityBoxEndsLieOnTheirOwnSteps)
{
    const struct
    {
        Humidity::Unit u;
        double min, max;
    } cases[] = {
        {Humidity::CELS, -79, 20},
        {Humidity::FAHR, -110, 68},
        {Humidity::PPMV, 0.6, 23000}, // 0.6 on 0.01, 23000 on 500
        {Humidity::PPMW, 0.08, 2800}, // 2820 between two steps of 50
    };
    for (const auto& c : cases) {
        const LimitBoxRange r = HumidityBoxRange(c.u);
        EXPECT_EQ(r.minimum, F3(c.min)) << c.u;
        EXPECT_EQ(r.maximum, F3(c.max)) << c.u;
        for (const VZ::FixPnt3& end : {r.minimum, r.maximum}) {
            // Rounding an end to the step the box has at that value must give the end itself. With
            // 2820 as the maximum this would fail, since 2820 / 50 is 56.4, and so the end is
            // 2800.
            EXPECT_EQ(VZ::Raster(end, HumidityBoxFormat(c.u, end).raster, VZ::ROUND), end) << c.u;
            Humidity h;
            // Storing the end must not shift it either, otherwise the box would show another
            // number after the limit is saved and read back.
            SetHumidityLimit(h, end, c.u);
            EXPECT_EQ(h[c.u], end) << c.u;
        }
    }
}

TEST(WndSettingsRules, GasLimitBoxFromTheSensorRange)
{
    // SO2 in Orvane; the O2 limits of Pellix and Tavrin follow the same rule.
    const auto so2 = MarloDev::SENSOR_SO2;
    // The minimum equals one step and not zero, so a range of 0..1000 with step 2 starts at 2. The
    // decimals change at a range of 100, and a reversed range such as 100..0 is treated like
    // 0..100. Another sensor type, an invalid end or a range without span disables the box.
    const struct
    {
        MarloDev::SensorProfile p;
        bool enabled;
        VZ::FixPnt::Type decimals;
        double raster, min, max;
    } cases[] = {
        // The step is never below the least change shown: 0.1 with one
        // decimal, 1 with none.
        {RangeProfile(so2, 0, 20), true, VZ::FixPnt::FixP1, 0.1, 0.1, 20},
        {RangeProfile(so2, 0, 10), true, VZ::FixPnt::FixP1, 0.1, 0.1, 10},
        {RangeProfile(so2, 0, 50), true, VZ::FixPnt::FixP1, 0.1, 0.1, 50},
        {RangeProfile(so2, 0, 99), true, VZ::FixPnt::FixP1, 0.1, 0.1, 99},
        {RangeProfile(so2, 0, 100), true, VZ::FixPnt::FixP0, 1, 1, 100},
        {RangeProfile(so2, 100, 0), true, VZ::FixPnt::FixP0, 1, 1, 100},
        {RangeProfile(so2, 0, 200), true, VZ::FixPnt::FixP0, 1, 1, 200},
        {RangeProfile(so2, 0, 1000), true, VZ::FixPnt::FixP0, 2, 2, 1000},
        {RangeProfile(so2, 0, 25), true, VZ::FixPnt::FixP1, 0.1, 0.1, 25},
        {RangeProfile(MarloDev::SENSOR_NONE, 0, 20), false, VZ::FixPnt::FixP0, 0, 0, 0},
        {RangeProfile(so2, VZ::INVALID, 20), false, VZ::FixPnt::FixP0, 0, 0, 0},
        {RangeProfile(so2, 0, VZ::INVALID), false, VZ::FixPnt::FixP0, 0, 0, 0},
        {RangeProfile(so2, 0, 0), false, VZ::FixPnt::FixP0, 0, 0, 0}, // no span
        {RangeProfile(so2, 20, 20), false, VZ::FixPnt::FixP0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const SensorLimitBox box = GasLimitBox(c.p, so2);
        // A wrong enabled flag ends the test here, because the numbers below mean something only
        // for an enabled box. The zeros in the disabled rows are fillers and are not compared.
        ASSERT_EQ(box.enabled, c.enabled) << c.p.rangeMin << ".." << c.p.rangeMax;
        if (!box.enabled)
            continue;
        EXPECT_EQ(box.decimals, c.decimals) << c.p.rangeMax;
        EXPECT_EQ(box.raster, F3(c.raster)) << c.p.rangeMax;
        EXPECT_EQ(box.minimum, F3(c.min)) << c.p.rangeMax;
        EXPECT_EQ(box.maximum, F3(c.max)) << c.p.rangeMax;
    }
}

TEST(WndSettingsRules, HfLimitBoxAndNoLimit)
{
    const auto hf = MarloDev::SENSOR_HF;
    // The maximum stays one step below the end of the range: 10 - 0.1 gives 9.9 and 200 - 5 gives
    // 195. Unlike the gas box, this one needs a range that starts at 0, so 1..10 disables it.
    const struct
    {
        MarloDev::SensorProfile p;
        bool enabled;
        VZ::FixPnt::Type decimals;
        double raster, max;
    } cases[] = {
        {RangeProfile(hf, 0, 10), true, VZ::FixPnt::FixP1, 0.1, 9.9},
        {RangeProfile(hf, 0, 50), true, VZ::FixPnt::FixP0, 1, 49},
        {RangeProfile(hf, 0, 200), true, VZ::FixPnt::FixP0, 5, 195},
        {RangeProfile(hf, 0, 1000), true, VZ::FixPnt::FixP0, 2, 998}, // the old step stays
        {RangeProfile(hf, 1, 10), false, VZ::FixPnt::FixP0, 0, 0},
        {RangeProfile(hf, 0, VZ::INVALID), false, VZ::FixPnt::FixP0, 0, 0},
        {RangeProfile(hf, 0, 0), false, VZ::FixPnt::FixP0, 0, 0}, // no span
        {RangeProfile(hf, 0, 1), true, VZ::FixPnt::FixP1, 0.1, 0.9},
        {RangeProfile(MarloDev::SENSOR_SO2, 0, 10), false, VZ::FixPnt::FixP0, 0, 0},
    };
    for (const auto& c : cases) {
        // The second argument is the step the box had before. Among these rows only the range of
        // 1000 shows its effect, where the old 2 gives a maximum of 998.
        const SensorLimitBox box = HfLimitBox(c.p, F3(2));
        ASSERT_EQ(box.enabled, c.enabled) << c.p.rangeMin << ".." << c.p.rangeMax;
        if (!box.enabled)
            continue;
        EXPECT_EQ(box.decimals, c.decimals) << c.p.rangeMax;
        EXPECT_EQ(box.raster, F3(c.raster)) << c.p.rangeMax;
        // Zero is a real position of this box, because HfLimit below turns it into no limit.
        EXPECT_EQ(box.minimum, F3(0)) << c.p.rangeMax;
        EXPECT_EQ(box.maximum, F3(c.max)) << c.p.rangeMax;
    }

    // Above 500 ppmv the old step stays, but never below the whole units
    // shown.
    for (const double old : {0.001, 0.1, 1.0}) {
        const SensorLimitBox box = HfLimitBox(RangeProfile(hf, 0, 1000), F3(old));
        EXPECT_EQ(box.raster, F3(1)) << old;
        EXPECT_EQ(box.maximum, F3(999)) << old;
    }

    // Zero, a negative number and an invalid value all mean no limit and are stored as INVALID.
    // Other values are capped at the maximum, so 30 becomes 9.9 and 5 stays.
    EXPECT_EQ(HfLimit(F3(0), F3(9.9)).Eject(), VZ::INVALID);
    EXPECT_EQ(HfLimit(F3(-1), F3(9.9)).Eject(), VZ::INVALID);
    EXPECT_EQ(HfLimit(VZ::FixPnt3(), F3(9.9)).Eject(), VZ::INVALID);
    EXPECT_EQ(HfLimit(F3(30), F3(9.9)), F3(9.9));
    EXPECT_EQ(HfLimit(F3(5), F3(9.9)), F3(5));
}

TEST(WndSettingsRules, PassageTimeStep)
{
    // The step grows with the time, and 500 already belongs to the coarser one: 450 moves by 50
    // and 500 by 100. A product with SensPassageTimeRaster set uses 10 throughout.
    const struct
    {
        int seconds;
        double raster;
    } cases[] = {{450, 50}, {500, 100}, {30, 5}, {3000, 500}};
    for (const auto& c : cases)
        EXPECT_EQ(PassageTimeRaster(c.seconds), F3(CFG::SensPassageTimeRaster ? 10 : c.raster)) << c.seconds;
}

TEST(WndSettingsRules, ShowValuesThreshold)
{
    // An entry is worth 25 percent, and an index outside the list is held at its ends: -1 gives 0
    // and 7 gives 100.
    const struct
    {
        int index, percent;
    } entries[] = {{-1, 0}, {0, 0}, {1, 25}, {3, 75}, {4, 100}, {7, 100}};
    for (const auto& e : entries)
        EXPECT_EQ(ShowValuesPercent(e.index), e.percent) << e.index;
    // A stored percentage need not match an entry. 30 lies between 25 and 50 and selects the entry
    // for 25.
    EXPECT_EQ(ShowValuesIndex(30), 1); // "25%"
    EXPECT_EQ(ShowValuesIndex(100), 4);
    EXPECT_EQ(ShowValuesIndex(0), 0);
}

TEST(WndSettingsRules, ReadsTheNumberBeforeTheSuffix)
{
    VZ::FixPnt3 v;
    // The number is the length of the suffix with its blank: 4 for " bar", 7 for " Vol.-%" and 2
    // for " s". What stands before it is read as the number.
    EXPECT_TRUE(ReadLimitText(QStringLiteral("12.3 bar"), 4, v));
    EXPECT_EQ(v, F3(12.3));
    VZ::FixPnt1 one;
    EXPECT_TRUE(ReadLimitText(QStringLiteral("0.25 Vol.-%"), 7, one));
    // The target's type sets the precision, and the text is rounded to it, not cut off: 0.25
    // becomes 0.3 with one decimal.
    EXPECT_EQ(one, VZ::FixPnt1(0.3, VZ::ROUND));
    VZ::FixPnt0 s;
    EXPECT_TRUE(ReadLimitText(QStringLiteral("450 s"), 2, s));
    EXPECT_EQ(s.Eject(), 450);
    // The special text at the HF box's minimum is no number.
    EXPECT_FALSE(ReadLimitText(QStringLiteral("Aus"), 5, v));
    // v still held 12.3 from the first call, so a failed read has to overwrite it. The text is
    // also shorter than the suffix length of 5 passed with it.
    EXPECT_EQ(v.Eject(), VZ::INVALID);
    EXPECT_FALSE(ReadLimitText(QStringLiteral("x bar"), 4, v));
    EXPECT_EQ(v.Eject(), VZ::INVALID);
}

} // namespace
