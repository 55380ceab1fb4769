// The device tab's and the periodic supervision's rules: the read-out layout
// by number of fields, the calibration-gas suffix, the over-temperature test,
// frozen pressures, when values are live, the series countdown and the
// humidity pause bar.
#include "WndLiveRules.h"

#include <gtest/gtest.h>

namespace {

using J = JobStateMachine;

// Covers field counts 0 to 6. Heights do not grow steadily: 3 fields need 230, but 4 drop to 125,
// so height cannot be worked out from the count alone.
TEST(WndLiveRules, OutputFieldLayoutByCount)
{
    struct Case
    {
        int n;
        const char* chart;
        const char* sensor;
        int height, y;
    };
    const Case cases[] = {
        {0, "16px", "35px", 110, 90}, {1, "24px", "35px", 110, 90}, {2, "24px", "35px", 170, 60},
        {3, "22px", "31px", 230, 30}, {4, "16px", "31px", 125, 82}, {5, "16px", "27px", 140, 75},
        {6, "16px", "21px", 175, 57},
    };
    for (const Case& c : cases) {
        const OutputFieldLayout l = OutputFieldsFor(c.n);
        EXPECT_STREQ(l.chartFont, c.chart) << c.n;
        EXPECT_STREQ(l.sensorFont, c.sensor) << c.n;
        EXPECT_EQ(l.panelHeight, c.height) << c.n;
        // The position comes from the height just returned, not from the count. The expected
        // values fit (290 - height) / 2 with the fraction dropped: 170 gives 60, and 125 gives 82.
        EXPECT_EQ(OutputPanelY(l.panelHeight), c.y) << c.n;
    }
}

// 0 and 1 are the known gases; 2 and 255 check that other values give a question mark and not a
// wrong name.
TEST(WndLiveRules, CalibrationGasSuffix)
{
    EXPECT_EQ(Sf6CalGasSuffix(0), "<sup> [N2]</sup>");
    EXPECT_EQ(Sf6CalGasSuffix(1), "<sup> [CF4]</sup>");
    EXPECT_EQ(Sf6CalGasSuffix(2), "<sup> [?]</sup>");
    EXPECT_EQ(Sf6CalGasSuffix(255), "<sup> [?]</sup>");
}

// The limit itself is still allowed: 60 °C passes and 61 is too hot, or 75 and 76 during an
// inspection. The chosen unit decides which number is compared, so 60 °C with 141 °F is hot only
// in Fahrenheit. Missing temperatures must not count as hot.
TEST(WndLiveRules, HousingTooHot)
{
    struct Case
    {
        int cels, fahr;
        Temperature::Unit unit;
        bool inspection, hot;
    };
    const Case cases[] = {
        {60, 140, Temperature::CELS, false, false},
        {61, 142, Temperature::CELS, false, true},
        {75, 167, Temperature::CELS, true, false},
        {76, 169, Temperature::CELS, true, true},
        {61, 142, Temperature::CELS, true, false},
        // Fahrenheit compares Fahrenheit values with 140.
        {60, 140, Temperature::FAHR, false, false},
        {60, 141, Temperature::FAHR, false, true},
        {VZ::INVALID, VZ::INVALID, Temperature::CELS, false, false},
        {VZ::INVALID, VZ::INVALID, Temperature::FAHR, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HousingTooHot(Temperature(c.cels, c.fahr), c.unit, c.inspection), c.hot)
            << c.cels << " " << c.fahr << " unit " << c.unit << " insp " << c.inspection;
}

TEST(WndLiveRules, PressureFrozenOnlyByItsOwnLimits)
{
    const MarloDev::PressureSensor all[] = {MarloDev::PRESSENS_INLET, MarloDev::PRESSENS_BACK,
                                            MarloDev::PRESSENS_OPERATION, MarloDev::PRESSENS_DEPOT,
                                            MarloDev::PRESSENS_P5};
    struct Case
    {
        J::StopCause cause;
        int frozen; // index into all, -1 none
    };
    const Case cases[] = {
        {J::INLET_UNDERPRESSURE, 0}, {J::INLET_OVERPRESSURE, 0},  {J::INLET_NO_PUMPBACK, 0},
        {J::BACK_UNDERPRESSURE, 1},  {J::BACK_OVERPRESSURE, 1},   {J::OPER_UNDERPRESSURE, 2},
        {J::OPER_OVERPRESSURE, 2},   {J::DEPOT_UNDERPRESSURE, 3}, {J::DEPOT_OVERPRESSURE, 3},
        {J::UNDEFINED, -1},
    };
    // Each cause is tried against all five sensors, so a cause that froze a second one would fail
    // too. No row expects the fifth sensor, index 4, to freeze.
    for (const Case& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(PressureFrozen(c.cause, all[i]), i == c.frozen) << c.cause << " sensor " << i;
}

// Progress must exceed the threshold, not just reach it: 50 against 50 is not live, 51 is. A
// threshold of 100 therefore keeps values hidden even at 100. Inspection shows them regardless,
// even with no job running. Whether type H counts outside an inspection depends on the product.
TEST(WndLiveRules, LiveValues)
{
    struct Case
    {
        bool inspection, running;
        int progress, threshold;
        J::Type type;
        bool live;
    };
    const Case cases[] = {
        {false, true, 50, 50, J::TYPE_B, false},
        {false, true, 51, 50, J::TYPE_B, true},
        {false, false, 99, 0, J::TYPE_0, false},
        {true, false, 0, 100, J::TYPE_0, true},
        {false, true, 100, 100, J::TYPE_C, false},
        {false, true, 1, 0, J::TYPE_D, true},
#if PRODUCT_ORVANE
        {false, true, 60, 50, J::TYPE_H, true},
#else
        {false, true, 60, 50, J::TYPE_H, false},
        {false, true, 60, 50, J::TYPE_J, false},
        {true, true, 60, 50, J::TYPE_H, true},
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowLiveValues(c.inspection, c.running, c.progress, c.threshold, c.type), c.live)
            << c.progress << "/" << c.threshold << " " << char(c.type);
}

// The second argument, the whole interval, picks the format, so the layout does not change while
// counting down. 3599 of 3600 shows "0h 59:59", but 3540 of 3540 shows "59:00". For 3909, one hour
// leaves 309 seconds, which is 5 minutes and 9 seconds.
TEST(WndLiveRules, SeriesCountdown)
{
    EXPECT_EQ(SeriesCountdownText(VZ::INVALID, 300), "");
    EXPECT_EQ(SeriesCountdownText(299, 300), "04:59");
    EXPECT_EQ(SeriesCountdownText(0, 300), "00:00");
    EXPECT_EQ(SeriesCountdownText(3540, 3540), "59:00");
    EXPECT_EQ(SeriesCountdownText(3599, 3600), "0h 59:59");
    EXPECT_EQ(SeriesCountdownText(3909, 7200), "1h 05:09");
}

// Up to 90 percent the bar is linear, over 60 seconds in state 2 (27 gives 45) and 210 in state 3
// (105 gives 50). Beyond that it slows, so a pause that overruns keeps moving: 60 seconds gives
// 95, and 100 is reached at 149.
TEST(WndLiveRules, HumidityPauseBar)
{
    struct Case
    {
        int state, elapsed, percent;
    };
    const Case cases[] = {
        {2, 0, 0},     {2, 27, 45},   {2, 54, 90},  {2, 55, 92},  {2, 60, 95},  {2, 148, 99},
        {2, 149, 100}, {2, 400, 100}, {3, 105, 50}, {3, 189, 90}, {3, 190, 91}, {3, 210, 95},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HumidityPauseProgress(c.state, c.elapsed), c.percent) << c.state << " " << c.elapsed;
}

// With a device timer, elapsed is the state's duration minus the remaining time: 60 - 33 = 27. The
// previous value, the third argument, is then ignored.
TEST(WndLiveRules, HumidityPauseElapsed)
{
    EXPECT_EQ(HumidityPauseElapsed(2, 60, 0), 0);
    EXPECT_EQ(HumidityPauseElapsed(2, 33, 5), 27);
    EXPECT_EQ(HumidityPauseElapsed(3, 0, 100), 210);
    // The device's timer stopped: one more second each tick, from 0 too.
    EXPECT_EQ(HumidityPauseElapsed(2, VZ::INVALID, 61), 62);
    EXPECT_EQ(HumidityPauseElapsed(3, VZ::INVALID, 0), 1);
}

} // namespace
