/*
 * Checks a spin box that holds fixed-point numbers with three decimals as whole thousandths in
 * QSpinBox's int, so 1.5 is 1500. The raster is both the step and the grid on which values and,
 * through the aligned setters, bounds must lie. The output type changes the shown decimals but not
 * the stored number. The tests set the raster before bounds and values, since each setter aligns
 * to the raster in force at that moment, and read raw thousandths back through Eject.
 */
#include "QFixP3SpinBox.h"
#include "Fix3.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

using VZ::FixPnt3;

namespace {

// Opens the two text conversions that Qt calls.
class Box : public QFixP3SpinBox
{
public:
    Box() : QFixP3SpinBox(nullptr) {}
    using QFixP3SpinBox::textFromValue;
    using QFixP3SpinBox::valueFromText;
};

} // namespace

TEST(QFixP3SpinBox, NewBoxStepsByThousandthsAndShowsOneDecimal)
{
    Box box;
    EXPECT_EQ(1, box.GetRaster().Eject());
    // Qualified, because the box's own singleStep hides Qt's and reports INVALID.
    EXPECT_EQ(1, box.QSpinBox::singleStep());
    struct
    {
        int raw;
        // Halves round away from zero, so 1250 shows 1.3 and -1250 shows -1.3; -40 rounds to zero
        // and loses its sign.
        const char* text;
    } cases[] = {{1234, "1.2"}, {1250, "1.3"}, {-1250, "-1.3"}, {0, "0.0"}, {-40, "0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(QString(c.text), box.textFromValue(c.raw)) << c.raw;
}

TEST(QFixP3SpinBox, TextsFollowTheOutputType)
{
    Box box;
    struct
    {
        VZ::FixPnt::Type type;
        int raw;
        const char* text;
    } cases[] = {
        {VZ::FixPnt::FixP0, 1500, "2"},        {VZ::FixPnt::FixP0, -1500, "-2"},
        {VZ::FixPnt::FixP2, 1235, "1.24"},     {VZ::FixPnt::FixP3, -5, "-0.005"},
        {VZ::FixPnt::FixP6, 1234, "1.234000"}, {VZ::FixPnt::Type(7), 1234, ""},
    };
    for (const auto& c : cases) {
        box.SetOutputType(c.type);
        EXPECT_EQ(QString(c.text), box.textFromValue(c.raw)) << c.type << " " << c.raw;
    }
}

// Surrounding blanks are ignored and further decimals are rounded: 1.2345 becomes 1235. Text that
// is no number yields INVALID, not 0.
TEST(QFixP3SpinBox, ReadsTextsAsThousandths)
{
    Box box;
    struct
    {
        const char* text;
        int raw;
    } cases[] = {
        {"1.5", 1500}, {" -2.0004 ", -2000}, {"1.2345", 1235}, {"abc", VZ::INVALID}, {"", VZ::INVALID}};
    for (const auto& c : cases)
        EXPECT_EQ(c.raw, box.valueFromText(c.text)) << c.text;
}

TEST(QFixP3SpinBox, RasterNeverFallsBelowOneThousandth)
{
    Box box;
    box.SetRaster(F3(0.5));
    box.SetRaster(0);
    EXPECT_EQ(1, box.GetRaster().Eject());
    // Set back to 0.5 first, so that the 1 read afterwards must come from the call under test.
    box.SetRaster(F3(0.5));
    box.SetRaster(-5);
    EXPECT_EQ(1, box.GetRaster().Eject());
    box.SetRaster(F3(0.5));
    box.SetRaster(0.0004);
    EXPECT_EQ(1, box.GetRaster().Eject());
    box.SetRaster(FixPnt3(VZ::INVALID));
    EXPECT_EQ(1, box.GetRaster().Eject());
    // A whole number counts units, not thousandths: 2 means 2.000.
    box.SetRaster(2);
    EXPECT_EQ(2000, box.GetRaster().Eject());
    box.SetRaster(VZ::FixPnt1(15)); // 15.0, given with one decimal
    EXPECT_EQ(15000, box.GetRaster().Eject());
}

TEST(QFixP3SpinBox, BoundsAndValuesStayOnTheRaster)
{
    Box box;
    box.SetRaster(0.5);
    // Bounds move inwards to the raster, so the range never grows: 1.2 goes up to 1.5 and 3.7 down
    // to 3.5.
    box.setRange(F3(1.2), F3(3.7));
    EXPECT_EQ(1500, box.minimum().Eject());
    EXPECT_EQ(3500, box.maximum().Eject());

    struct
    {
        FixPnt3 in;
        // Values go to the nearest raster point, with the half at 2.25 going up to 2.5, and are
        // then held within the bounds. An invalid value lands on the minimum.
        int raw;
    } cases[] = {{F3(2.26), 2500}, {F3(2.24), 2000}, {F3(2.25), 2500},
                 {F3(10), 3500},   {F3(-10), 1500},  {FixPnt3(VZ::INVALID), 1500}};
    for (const auto& c : cases) {
        box.setValue(c.in);
        EXPECT_EQ(c.raw, box.value().Eject()) << c.in.Eject();
    }
    box.setValue(3);
    EXPECT_EQ(3000, box.value().Eject());
    box.setValue(2.7);
    EXPECT_EQ(2500, box.value().Eject());

    // Qt's stepping moves by the raster and stops at the bounds.
    box.stepBy(1);
    EXPECT_EQ(3000, box.value().Eject());
    // Five steps from 3.0 would reach 5.5; the maximum of 3.5 stops them.
    box.stepBy(5);
    EXPECT_EQ(3500, box.value().Eject());
    EXPECT_EQ(QString("3.5"), box.text());
}

// The argument type picks the overload: a single bound given as int or double is stored as it is,
// even off the raster, so 3.7 stays 3700 with a raster of 500.
TEST(QFixP3SpinBox, WholeAndDoubleBoundsAreTakenUnaligned)
{
    Box box;
    box.SetRaster(0.5);
    box.setMinimum(1);
    EXPECT_EQ(1000, box.minimum().Eject());
    box.setMaximum(3.7);
    EXPECT_EQ(3700, box.maximum().Eject());
    box.setMinimum(1.2);
    EXPECT_EQ(1200, box.minimum().Eject());
    box.setMaximum(4);
    EXPECT_EQ(4000, box.maximum().Eject());

    // The whole and double ranges go through the aligned setters.
    box.setRange(1.2, 3.7);
    EXPECT_EQ(1500, box.minimum().Eject());
    EXPECT_EQ(3500, box.maximum().Eject());
    box.setRange(-3, 7);
    EXPECT_EQ(-3000, box.minimum().Eject());
    EXPECT_EQ(7000, box.maximum().Eject());
}

TEST(QFixP3SpinBox, ChangedRasterMovesTheValueOnly)
{
    Box box;
    box.setRange(F3(0), F3(10));
    box.setValue(F3(1.234));
    // Created after the first setValue, so that the count covers raster changes alone.
    QSignalSpy spy(&box, QOverload<int>::of(&QSpinBox::valueChanged));

    box.SetRaster(FixPnt3::Tic());
    EXPECT_EQ(0, spy.count());
    EXPECT_EQ(1234, box.value().Eject());

    // 1234 moves to 1200, the nearest multiple of 100, and the move is signalled once like any
    // other change of value.
    box.SetRaster(0.1);
    EXPECT_EQ(100, box.GetRaster().Eject());
    EXPECT_EQ(1200, box.value().Eject());
    ASSERT_EQ(1, spy.count());
    EXPECT_EQ(1200, spy.at(0).at(0).toInt());
    EXPECT_EQ(0, box.minimum().Eject());
    EXPECT_EQ(10000, box.maximum().Eject());

    // An aligned value stays where it is.
    box.SetRaster(0.4);
    EXPECT_EQ(1200, box.value().Eject());
    EXPECT_EQ(1, spy.count());
}

TEST(QFixP3SpinBox, StepCanOnlyBeSetAsRaster)
{
    Box box;
    box.SetRaster(0.5);
    EXPECT_EQ(VZ::INVALID, box.singleStep());
    // Has no effect; otherwise the step and the grid could drift apart.
    box.setSingleStep(5);
    EXPECT_EQ(500, box.GetRaster().Eject());
    EXPECT_EQ(VZ::INVALID, box.singleStep());
}

// Settings hold invalid limits on purpose (no HF limit): an invalid bound is
// no bound, and the bounds and values stay on the raster up to the ends of
// the range.
TEST(QFixP3SpinBox, AnInvalidBoundIsNoBound)
{
    const FixPnt3 invalid = FixPnt3::Inlay(VZ::INVALID);
    struct
    {
        double raster;
        int min, max;
    } cases[] = {
        {0.001, -2147483647, 2147483647}, {1, -2147483000, 2147483000}, {0.5, -2147483500, 2147483500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raster);
        Box box;
        box.SetRaster(c.raster);
        box.setRange(invalid, invalid);
        EXPECT_EQ(c.min, box.minimum().Eject());
        EXPECT_EQ(c.max, box.maximum().Eject());
        // With a raster of 1000 the nearest multiple of 2147483647 is 2147484000, which no int can
        // hold, so the value has to end at 2147483000.
        box.setValue(FixPnt3::Max());
        EXPECT_EQ(c.max, box.value().Eject());
        // A step at the upper end must stay there and not wrap round to negative numbers.
        box.stepBy(1);
        EXPECT_EQ(c.max, box.value().Eject());
        box.setValue(invalid);
        EXPECT_EQ(c.min, box.value().Eject());
    }

    Box box;
    box.SetRaster(0.5);
    box.setRange(F3(1.2), F3(3.7));
    box.setMaximum(invalid);
    EXPECT_EQ(1500, box.minimum().Eject()) << "the other bound stays";
    EXPECT_EQ(2147483500, box.maximum().Eject());
    // The missing mark must survive the change of precision instead of being scaled like a number.
    box.setMinimum(VZ::FixPnt1()); // invalid, of another precision
    EXPECT_EQ(-2147483500, box.minimum().Eject());
    box.setMinimum(int(VZ::INVALID));
    EXPECT_EQ(-2147483647, box.minimum().Eject()) << "whole numbers stay unaligned";
    box.setMaximum(double(VZ::INVALID));
    EXPECT_EQ(2147483647, box.maximum().Eject());
}
