// The status line's and the second stage's decisions: clearing times and the
// page after a message, the job pages, the supply symbol second by second,
// which clock is set, and the maintenance reminder's list.
#include "WndRules.h"

#include "Conf.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(WndRules, StatusMessageClearingAndThePageAfterIt)
{
    // The result is held between 0 and 3600 seconds, so -3 gives 0 and 4000 gives 3600.
    // VZ::INVALID is not clamped like a number: it gives -1, which a caller can tell apart from a
    // real 0.
    const struct
    {
        int time, seconds;
    } times[] = {{5, 5}, {0, 0}, {-3, 0}, {3600, 3600}, {4000, 3600}, {VZ::INVALID, -1}};
    for (const auto& t : times)
        EXPECT_EQ(StatusClearSeconds(t.time), t.seconds) << t.time;

    EXPECT_EQ(StatusPageAfterMessage(false, false), 0);
    EXPECT_EQ(StatusPageAfterMessage(true, false), 1);
    EXPECT_EQ(StatusPageAfterMessage(true, true), 1); // the series first
    EXPECT_EQ(StatusPageAfterMessage(false, true), 2);
}

TEST(WndRules, JobPages)
{
    // Several job letters share one page. A character without a page gives -1, so the result has
    // to be checked before it is used as a page number.
    const struct
    {
        char job;
        int page;
    } jobs[] = {{'B', 0}, {'C', 0}, {'D', 1},  {'K', 1},  {'E', 2},  {'L', 2}, {'F', 3},
                {'H', 3}, {'J', 3}, {'0', -1}, {'P', -1}, {'Q', -1}, {'R', -1}};
    for (const auto& j : jobs)
        EXPECT_EQ(JobInfoPage(j.job), j.page) << j.job;
}

TEST(WndRules, SupplySymbolSecondBySecond)
{
    using M = MarloDev;
    const auto V = [](double v) { return VZ::FixPnt1(v, VZ::ROUND); };
    // The three voltages lie on either side of two thresholds. On battery 20.3 blinks while 20.6
    // further down does not, and 19.9 counts as below the limit while 20.3 does not. Moving one of
    // them across a threshold changes the pages expected below.
    const VZ::FixPnt1 full = V(24.0), low = V(20.3), empty = V(19.9);
    struct Tick
    {
        M::SupplySource source;
        VZ::FixPnt1 voltage;
        // The value -1 means that the symbol keeps the page of the tick before. A charging or
        // blinking symbol gives a page number at each tick instead, because its picture changes
        // every second.
        int page;
        bool belowLimit;
    };
    const struct
    {
        const char* what;
        // The ticks run in this order on one symbol, so an expected page depends on the rows
        // before it.
        std::vector<Tick> ticks;
    } cases[] = {
        {"charging animates from the first tick",
         {{M::SUPSRC_LINE_AND_CHARGING, full, 1, false},
          {M::SUPSRC_LINE_AND_CHARGING, full, 2, false},
          {M::SUPSRC_LINE_AND_CHARGING, full, 3, false},
          {M::SUPSRC_LINE_AND_CHARGING, full, 0, false},
          {M::SUPSRC_LINE_AND_CHARGING, full, 1, false}}},
        {"charged stays",
         {{M::SUPSRC_LINE_AND_CHARGING_COMPLETE, full, 4, false},
          {M::SUPSRC_LINE_AND_CHARGING_COMPLETE, full, -1, false}}},
        {"a low battery blinks, low page first",
         {{M::SUPSRC_BATTERY, low, 6, false},
          {M::SUPSRC_BATTERY, low, 5, false},
          {M::SUPSRC_BATTERY, low, 6, false}}},
        {"a battery above the warning stays",
         {{M::SUPSRC_BATTERY, V(20.6), 5, false}, {M::SUPSRC_BATTERY, V(20.6), -1, false}}},
        {"below the limit on battery switches off",
         {{M::SUPSRC_BATTERY, empty, 6, true}, {M::SUPSRC_BATTERY, empty, 5, true}}},
        {"on line supply a low voltage never switches off",
         {{M::SUPSRC_LINE_AND_CHARGING_COMPLETE, empty, 4, false}}},
        {"unknown source, no voltage",
         {{M::SUPSRC_UNKNOWN, VZ::FixPnt1(), 7, false}, {M::SUPSRC_UNKNOWN, VZ::FixPnt1(), -1, false}}},
        {"a battery without voltage neither blinks nor switches off",
         {{M::SUPSRC_BATTERY, VZ::FixPnt1(), 5, false}, {M::SUPSRC_BATTERY, V(-1.0), -1, false}}},
        {"from charging to battery and back",
         {{M::SUPSRC_LINE_AND_CHARGING, full, 1, false},
          {M::SUPSRC_BATTERY, full, 5, false},
          {M::SUPSRC_LINE_AND_CHARGING, full, 2, false}}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh symbol, since the animation and the blinking carry over from
        // tick to tick. The last case shows it: charging gives page 1, the battery tick gives 5,
        // and charging again gives 2, so the battery tick neither advances nor restarts the
        // animation.
        SupplySymbol symbol;
        int second = 0;
        for (const Tick& t : c.ticks) {
            // Tick() moves the symbol on by one second, so it is called once per row and both
            // results are read from that one step.
            const SupplySymbol::Step step = symbol.Tick(t.source, t.voltage);
            EXPECT_EQ(step.page, t.page) << c.what << ", second " << second;
            EXPECT_EQ(step.belowLimit, t.belowLimit) << c.what << ", second " << second;
            ++second;
        }
    }
}

TEST(WndRules, ClockSynchronisation)
{
    const VZ::DateTime invalid;
    // This is a valid date that still counts as not usable. That is why y2000 paired with an
    // invalid clock gives NONE, just as an invalid one paired with y2000 does.
    const VZ::DateTime y2000(1, 1, 2000, 0, 0, 0);
    const VZ::DateTime y2015(1, 3, 2015, 10, 0, 0);
    const VZ::DateTime y2016(1, 1, 2016, 0, 0, 0);
    const struct
    {
        VZ::DateTime system, device;
        ClockSync sync;
    } cases[] = {
        {y2015, invalid, ClockSync::DEVICE_FROM_SYSTEM},
        {y2000, y2016, ClockSync::SYSTEM_FROM_DEVICE}, // the year 2000 is not usable
        {invalid, y2016, ClockSync::SYSTEM_FROM_DEVICE},
        {y2015, y2016, ClockSync::BOTH_USABLE}, // different, but not compared
        {y2015, y2000, ClockSync::DEVICE_FROM_SYSTEM},
        {invalid, y2000, ClockSync::NONE},
        {y2000, invalid, ClockSync::NONE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseClockSync(c.system, c.device), c.sync)
            << ClockLogText(c.system).toStdString() << " / " << ClockLogText(c.device).toStdString();

    // The constructor takes the day first and the text puts the month first, so 7, 3 becomes
    // Mar-07. Single digits are padded with a zero.
    EXPECT_EQ(ClockLogText(VZ::DateTime(7, 3, 2016, 9, 5, 1)), QStringLiteral("Mar-07-2016 09:05:01"));
}

TEST(WndRules, MaintenanceReminder)
{
    const VZ::SInt32 none = VZ::INVALID;
    // The vector is indexed by sensor number up to and including HighestSensor, hence the extra
    // element.
    std::vector<VZ::SInt32> days(CFG::HighestSensor + 1, none);
    EXPECT_TRUE(MaintenanceReminder(days).isEmpty());
    days[MarloDev::SENSOR_SF6] = 31; // not yet
    EXPECT_TRUE(MaintenanceReminder(days).isEmpty());

    // The limit of 30 days is inclusive: 30 is listed while the 31 set above stays out. A single
    // entry also takes the singular heading.
    days[MarloDev::SENSOR_HUM] = 30;
    EXPECT_EQ(MaintenanceReminder(days), QStringLiteral("Wartung empfohlen für folgenden Sensor:<br><ul>"
                                                        "<li>Feuchte (läuft in 30 Tagen ab)</li></ul>"));

    // The entries are not sorted by urgency: the overdue sensor with -5 days comes last, after
    // those with 0 and 30. Zero still counts as running out, and only a negative number turns into
    // days overdue.
    days[MarloDev::SENSOR_SO2] = 0;
    days[MarloDev::SENSOR_H2S] = -5;
    EXPECT_EQ(MaintenanceReminder(days), QStringLiteral("Wartung empfohlen für folgende Sensoren:<br><ul>"
                                                        "<li>SO<sub>2</sub> (läuft in 0 Tagen ab)</li>"
                                                        "<li>Feuchte (läuft in 30 Tagen ab)</li>"
                                                        "<li>H<sub>2</sub>S (5 Tage überfällig)</li></ul>"));

    // Every slot has a name, also those without a gas of their own.
    for (int n = 0; n <= CFG::HighestSensor; ++n)
        EXPECT_FALSE(ReminderSensorName(n).isEmpty()) << n;
    EXPECT_EQ(ReminderSensorName(MarloDev::SENSOR_P6), QStringLiteral("Sensor 7"));
}

} // namespace
