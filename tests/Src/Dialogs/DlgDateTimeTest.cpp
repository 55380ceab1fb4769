#include "DlgDateTime.h"
#include "BoardRoot.h"
#include "DialogFixture.h"
#include "MDMap.h"
#include "MDStandIn.h"
#include "MarloDev.h"
#include "PrintIt.h"
#include "PrintQString.h"
#include "SpinArrows.h"
#include "TimeZone.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the fields show.
struct DateShown
{
    int day, month, year, hour, minute;
    QString second, weekDay, minuteText;
    int dayMax;

    std::string Text() const
    {
        char s[64];
        std::snprintf(s, sizeof s, "%02d.%02d.%04d %02d:%02d:%s max %d", day, month, year, hour, minute,
                      qPrintable(second), dayMax);
        return s;
    }
};

QSpinBox* Box(QDialog& dlg, const char* name)
{
    return dlg.findChild<QSpinBox*>(QString::fromLatin1(name));
}

DateShown Read(QDialog& dlg)
{
    DateShown s;
    s.day = Box(dlg, "spinBoxDay")->value();
    s.dayMax = Box(dlg, "spinBoxDay")->maximum();
    s.month = dlg.findChild<QComboBox*>("comboBoxMonth")->currentIndex() + 1;
    s.year = Box(dlg, "spinBoxYear")->value();
    s.hour = Box(dlg, "spinBoxHour")->value();
    s.minute = Box(dlg, "spinBoxMinute")->value();
    s.minuteText = Box(dlg, "spinBoxMinute")->text();
    s.second = dlg.findChild<QLabel*>("labelSecond")->text();
    s.weekDay = dlg.findChild<QLabel*>("labelWeekDay")->text();
    return s;
}

std::string Expect(int d, int m, int y, int hh, int mm, const char* ss, int max)
{
    char s[64];
    std::snprintf(s, sizeof s, "%02d.%02d.%04d %02d:%02d:%s max %d", d, m, y, hh, mm, ss, max);
    return s;
}

void Tick(QDialog& dlg)
{
    QMetaObject::invokeMethod(&dlg, "OnSecTimeout");
}

class DlgDateTimeTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The test ticks the clock itself; the dialog's own timer stays quiet.
        SetDlgSecond(1000000);
        marloDev.CloseLine(); // no device unless a test attaches one
    }
    void TearDown() override
    {
        DlgDateTimeInternal::SetStartTime(nullptr);
        marloDev.CloseLine();
        DialogFixture::TearDown();
    }

    // Opens the dialog at start, runs act on it and closes it with "Abbrechen".
    DlgDateTime::Result OpenAt(const VZ::DateTime& start, std::function<void(QDialog&)> act,
                               const char* button = "buttonCancel")
    {
        this->start = start;
        DlgDateTimeInternal::SetStartTime(&this->start);
        WhenOpen([act, button](QDialog& dlg) {
            act(dlg);
            Click(dlg, button);
        });
        return DlgDateTime::Show();
    }

    VZ::DateTime start;
};

} // namespace

TEST_F(DlgDateTimeTest, OpensOneSecondAheadAndRunsOn)
{
    std::vector<DateShown> shown;
    OpenAt(VZ::DateTime(14, 12, 2026, 10, 15, 7), [&](QDialog& dlg) {
        shown.push_back(Read(dlg));
        for (int i = 0; i < 3; ++i)
            Tick(dlg);
        shown.push_back(Read(dlg));
    });
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].Text(), Expect(14, 12, 2026, 10, 15, "08", 31));
    EXPECT_EQ(shown[0].weekDay, PrintDayName(VZ::Date::MON));
    EXPECT_EQ(shown[0].minuteText, QStringLiteral("15"));
    EXPECT_EQ(shown[1].Text(), Expect(14, 12, 2026, 10, 15, "11", 31));
}

TEST_F(DlgDateTimeTest, RunningClockCarriesIntoEveryField)
{
    struct Case
    {
        VZ::DateTime start; // the display shows one second more, then ticks once
        std::string after;
        VZ::Date::Weekday weekDay;
    } cases[] = {
        {VZ::DateTime(14, 12, 2026, 10, 59, 58), Expect(14, 12, 2026, 11, 0, "00", 31), VZ::Date::MON},
        {VZ::DateTime(14, 12, 2026, 23, 59, 58), Expect(15, 12, 2026, 0, 0, "00", 31), VZ::Date::TUE},
        {VZ::DateTime(31, 12, 2026, 23, 59, 58), Expect(1, 1, 2027, 0, 0, "00", 31), VZ::Date::FRI},
        {VZ::DateTime(28, 2, 2024, 23, 59, 58), Expect(29, 2, 2024, 0, 0, "00", 29), VZ::Date::THU},
        {VZ::DateTime(28, 2, 2026, 23, 59, 58), Expect(1, 3, 2026, 0, 0, "00", 31), VZ::Date::SUN},
        {VZ::DateTime(30, 4, 2026, 23, 59, 58), Expect(1, 5, 2026, 0, 0, "00", 31), VZ::Date::FRI},
        {VZ::DateTime(30, 4, 2026, 8, 9, 8), Expect(30, 4, 2026, 8, 9, "10", 30), VZ::Date::THU},
    };
    for (const Case& c : cases) {
        DateShown after;
        OpenAt(c.start, [&](QDialog& dlg) {
            Tick(dlg);
            after = Read(dlg);
        });
        EXPECT_EQ(after.Text(), c.after);
        EXPECT_EQ(after.weekDay, PrintDayName(c.weekDay)) << c.after;
        // The minute always shows two digits.
        EXPECT_EQ(after.minuteText, QString::asprintf("%02d", after.minute));
    }
}

TEST_F(DlgDateTimeTest, EditsKeepTheDateValidAndZeroTheSeconds)
{
    struct Case
    {
        const char* what;
        VZ::DateTime start;
        std::function<void(QDialog&)> edit;
        std::string after;
    } cases[] = {
        {"31 January to February", VZ::DateTime(31, 1, 2026, 9, 30, 20),
         [](QDialog& d) { d.findChild<QComboBox*>("comboBoxMonth")->setCurrentIndex(1); },
         Expect(28, 2, 2026, 9, 30, "00", 28)},
        {"31 January to February of a leap year", VZ::DateTime(31, 1, 2024, 9, 30, 20),
         [](QDialog& d) { d.findChild<QComboBox*>("comboBoxMonth")->setCurrentIndex(1); },
         Expect(29, 2, 2024, 9, 30, "00", 29)},
        {"29 February into a common year", VZ::DateTime(29, 2, 2024, 9, 30, 20),
         [](QDialog& d) { Box(d, "spinBoxYear")->stepUp(); }, Expect(28, 2, 2025, 9, 30, "00", 28)},
        {"minute 59 wraps without the hour", VZ::DateTime(14, 12, 2026, 9, 59, 20),
         [](QDialog& d) { Box(d, "spinBoxMinute")->stepUp(); }, Expect(14, 12, 2026, 9, 0, "00", 31)},
        {"hour 23 wraps without the day", VZ::DateTime(14, 12, 2026, 23, 5, 20),
         [](QDialog& d) { Box(d, "spinBoxHour")->stepUp(); }, Expect(14, 12, 2026, 0, 5, "00", 31)},
        {"day 1 wraps to the month's last", VZ::DateTime(1, 4, 2026, 12, 5, 20),
         [](QDialog& d) { Box(d, "spinBoxDay")->stepDown(); }, Expect(30, 4, 2026, 12, 5, "00", 30)},
        {"year box ends at 2105", VZ::DateTime(14, 12, 2105, 12, 5, 20),
         [](QDialog& d) { Box(d, "spinBoxYear")->stepUp(); }, Expect(14, 12, 2105, 12, 5, "21", 31)},
        {"year box begins at 2001", VZ::DateTime(14, 12, 2001, 12, 5, 20),
         [](QDialog& d) { Box(d, "spinBoxYear")->stepDown(); }, Expect(14, 12, 2001, 12, 5, "21", 31)},
    };
    for (const Case& c : cases) {
        DateShown after, ticked;
        OpenAt(c.start, [&](QDialog& dlg) {
            c.edit(dlg);
            after = Read(dlg);
            Tick(dlg); // the clock runs on from the edited time
            ticked = Read(dlg);
        });
        EXPECT_EQ(after.Text(), c.after) << c.what;
        EXPECT_EQ(ticked.second, after.second == "00" ? QStringLiteral("01") : QStringLiteral("22"))
            << c.what;
    }
}

TEST_F(DlgDateTimeTest, ClockOutsideTheSettableYearsStartsAtTheNearestBound)
{
    struct Case
    {
        VZ::DateTime start;
        std::string shown;
    } cases[] = {
        {VZ::DateTime(1, 1, 2000, 0, 0, 5), Expect(1, 1, 2001, 0, 0, "01", 31)},
        {VZ::DateTime(), Expect(1, 1, 2001, 0, 0, "01", 31)},
        {VZ::DateTime(1, 6, 2200, 0, 0, 5), Expect(31, 12, 2105, 23, 59, "01", 31)},
    };
    for (const Case& c : cases) {
        DateShown shown;
        OpenAt(c.start, [&](QDialog& dlg) { shown = Read(dlg); });
        EXPECT_EQ(shown.Text(), c.shown);
    }
}

TEST_F(DlgDateTimeTest, StellenSetsBothClocksToTheShownTime)
{
    TimeZone cet("CET-1");
    BoardRoot root;
    root.WriteFile("dev/rtc0", "");
    MDStandIn device;
    marloDev.AttachStandIn(device);
    testing::internal::CaptureStdout();
    const DlgDateTime::Result result = OpenAt(
        VZ::DateTime(14, 12, 2026, 10, 15, 7),
        [](QDialog& dlg) {
            Tick(dlg);
            Tick(dlg);
        },
        "buttonApply");
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, DlgDateTime::Result::SET);
    EXPECT_EQ(log.find("Error setting"), std::string::npos) << log;
    const std::vector<std::string> expected = {"rtc 2026-12-14 09:15:10 wday 1 yday 347",
                                               "settimeofday 1797239710"};
    EXPECT_EQ(root.PlatformRecord(), expected);
    // The device's clock takes the same local time.
    ASSERT_FALSE(device.Writes().empty());
    const MDStandIn::Write rtc{srvAccRTC.GetLoc(), {0x07, 0xEA, 12, 14, 10, 15, 10}};
    EXPECT_EQ(device.Writes().back(), rtc);
    marloDev.CloseLine();
}

TEST_F(DlgDateTimeTest, AFailedClockIsReportedAndTheOtherStillSet)
{
    const std::string tag = "[" PRODUCT_NAME "] ";
    struct Case
    {
        const char* what;
        bool rtcDevice;
        bool device;
        std::string log;
        size_t recorded;
        size_t deviceWrites;
    } cases[] = {
        {"no Marlo device", true, false, tag + "Error setting marlo RTC\n", 2, 0},
        {"no board clock", false, true, tag + "Error setting RTC\n", 1, 1},
        {"neither", false, false, tag + "Error setting RTC\n" + tag + "Error setting marlo RTC\n", 1, 0},
    };
    TimeZone utc("UTC0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BoardRoot root;
        if (c.rtcDevice)
            root.WriteFile("dev/rtc0", "");
        MDStandIn device;
        if (c.device)
            marloDev.AttachStandIn(device);
        else
            marloDev.CloseLine();
        testing::internal::CaptureStdout();
        const DlgDateTime::Result result = OpenAt(
            VZ::DateTime(14, 12, 2026, 10, 15, 7), [](QDialog&) {}, "buttonApply");
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(result, DlgDateTime::Result::CLOCK_FAILED);
        EXPECT_NE(log.find(c.log), std::string::npos) << log;
        EXPECT_EQ(root.PlatformRecord().size(),
                  c.recorded); // the board clock was tried (and recorded) either way
        EXPECT_EQ(device.Writes().size(), c.deviceWrites);
        marloDev.CloseLine();
    }
}

TEST_F(DlgDateTimeTest, AbbrechenAfterEditsSetsNoClock)
{
    BoardRoot root;
    root.WriteFile("dev/rtc0", "");
    MDStandIn device;
    marloDev.AttachStandIn(device);
    const DlgDateTime::Result result = OpenAt(VZ::DateTime(14, 12, 2026, 10, 15, 7), [](QDialog& dlg) {
        Box(dlg, "spinBoxHour")->stepUp();
        dlg.findChild<QComboBox*>("comboBoxMonth")->setCurrentIndex(3);
    });
    EXPECT_EQ(result, DlgDateTime::Result::CANCELLED);
    EXPECT_TRUE(root.PlatformRecord().empty());
    EXPECT_TRUE(device.Writes().empty());
    marloDev.CloseLine();
}

// The arrows step a field without leaving its value marked; a value marked
// from the keyboard is still replaced by what is typed.
TEST_F(DlgDateTimeTest, ArrowsLeaveTheValueUnmarkedAndTypingStillReplacesIt)
{
    const struct
    {
        const char* box;
        int stepped; // one up, one up, one down from 14.06.2026 10:15
        const char* typed;
        int replaced;
    } cases[] = {
        {"spinBoxDay", 15, "9", 9},
        {"spinBoxYear", 2027, "2030", 2030},
        {"spinBoxHour", 11, "7", 7},
        {"spinBoxMinute", 16, "7", 7},
    };
    for (const auto& c : cases) {
        std::vector<QString> marks;
        int stepped = 0, replaced = 0;
        OpenAt(VZ::DateTime(14, 6, 2026, 10, 15, 7), [&](QDialog& dlg) {
            QSpinBox* box = Box(dlg, c.box);
            for (QStyle::SubControl arrow :
                 {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
                TapArrow(*box, arrow);
                marks.push_back(Marked(*box));
            }
            stepped = box->value();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            replaced = box->value();
        });
        EXPECT_EQ(stepped, c.stepped) << c.box;
        EXPECT_EQ(marks, std::vector<QString>(3)) << c.box;
        EXPECT_EQ(replaced, c.replaced) << c.box;
    }
}

// Digits typed over a field's marked value land in the order typed, from
// every value the field may show, also when the clock ticks between two keys:
// the minute's leading "0" comes and goes as the value passes 10, and a
// field whose entry is not yet a value ("0" of a day, "20" of a year) keeps
// it for the next key.
TEST_F(DlgDateTimeTest, TypedDigitsLandInTheOrderTyped)
{
    const struct
    {
        const char* box;
        int low, high;
        std::vector<int> starts; // empty: every value from low to high
        const char* typed;       // printf format of the keys for a value
        const char* shown;       // printf format of the field's text
    } fields[] = {
        {"spinBoxMinute", 0, 59, {}, "%02d", "%02d"},
        {"spinBoxHour", 0, 23, {}, "%02d", "%d"},
        {"spinBoxDay", 1, 31, {}, "%02d", "%d"},
        {"spinBoxYear", 2001, 2105, {2001, 2026, 2105}, "%d", "%d"},
    };
    for (const auto& f : fields) {
        std::vector<int> starts = f.starts;
        for (int v = f.low; f.starts.empty() && v <= f.high; ++v)
            starts.push_back(v);
        for (const bool tickBetween : {false, true}) {
            std::vector<std::string> wrong;
            // December: every day from 1 to 31 is a date.
            OpenAt(VZ::DateTime(14, 12, 2026, 10, 15, 7), [&](QDialog& dlg) {
                QSpinBox* box = Box(dlg, f.box);
                for (int start : starts) {
                    for (int value = f.low; value <= f.high; ++value) {
                        // Two edits: the seconds start from 0, so that no tick
                        // below carries into the minute.
                        box->setValue(start == f.low ? f.high : f.low);
                        box->setValue(start);
                        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                        const QString keys = QString::asprintf(f.typed, value);
                        for (int i = 0; i < keys.size(); ++i) {
                            if (tickBetween && i > 0)
                                Tick(dlg);
                            QTest::keyClicks(box, keys.mid(i, 1));
                        }
                        const int got = box->value();
                        Tick(dlg);
                        const QString text = box->text();
                        if (got != value || text != QString::asprintf(f.shown, value))
                            wrong.push_back(std::to_string(start) + " typed " + keys.toStdString() + ": " +
                                            std::to_string(got) + " shown " + text.toStdString());
                    }
                }
            });
            EXPECT_TRUE(wrong.empty()) << f.box << (tickBetween ? " ticking" : "") << ": " << wrong.size()
                                       << " wrong, first " << wrong.front() << ", last " << wrong.back();
        }
    }
}

// The same from the end of a field's value, rubbed out key by key ('<' is
// the backspace key) and typed anew.
TEST_F(DlgDateTimeTest, RubbedOutAndRetypedDigitsLandInTheOrderTyped)
{
    const struct
    {
        const char* box;
        int start;
        const char* keys;
        int value;
        const char* shown;
    } cases[] = {
        {"spinBoxMinute", 13, "<<45", 45, "45"},     {"spinBoxMinute", 13, "<<07", 7, "07"},
        {"spinBoxMinute", 5, "<32", 32, "32"},       {"spinBoxMinute", 40, "<9", 49, "49"},
        {"spinBoxMinute", 13, "<5", 15, "15"},       {"spinBoxHour", 10, "<<23", 23, "23"},
        {"spinBoxDay", 14, "<<09", 9, "9"},          {"spinBoxYear", 2026, "<<<<2031", 2031, "2031"},
        {"spinBoxYear", 2026, "<<40", 2040, "2040"},
    };
    for (const bool tickBetween : {false, true}) {
        for (const auto& c : cases) {
            int value = 0;
            QString shown;
            OpenAt(VZ::DateTime(14, 12, 2026, 10, 15, 7), [&](QDialog& dlg) {
                QSpinBox* box = Box(dlg, c.box);
                box->setValue(c.start);
                QTest::keyClick(box, Qt::Key_End);
                for (const char* k = c.keys; *k; ++k) {
                    if (tickBetween)
                        Tick(dlg);
                    if (*k == '<')
                        QTest::keyClick(box, Qt::Key_Backspace);
                    else
                        QTest::keyClicks(box, QString(QLatin1Char(*k)));
                }
                value = box->value();
                Tick(dlg);
                shown = box->text();
            });
            EXPECT_EQ(value, c.value)
                << c.box << " " << c.start << " " << c.keys << (tickBetween ? " ticking" : "");
            EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.box << " " << c.start << " " << c.keys;
        }
    }
}

// Digits typed after the clock has turned a field (a tick before the first
// key) land where the operator stood: over a marked value, behind the
// digits, or inside them, also when the turn makes the field's text longer
// or shorter (the minute's leading "0" goes at 10 and comes back at 00, 9
// becomes 10, 23 becomes 0, 31 becomes 1). Every value of the field is typed
// after every turn.
TEST_F(DlgDateTimeTest, TypedDigitsLandAfterTheClockTurnsTheField)
{
    enum Place
    {
        MARKED, // the whole value marked (Ctrl+A): typed over
        BEHIND, // the cursor behind the digits: rubbed out and typed anew
        INSIDE, // the cursor before the last digit: that digit deleted, one typed
    };
    const struct
    {
        const char* what;
        const char* box;
        int day, month, year, hour, minute; // the clock shows these at :59, then turns
        int low, high;                      // the values typed
        const char* typed;                  // printf format of the keys for a value
        const char* shown;                  // printf format of the field's text
    } turns[] = {
        {"minute 09 to 10", "spinBoxMinute", 14, 12, 2026, 10, 9, 0, 59, "%02d", "%02d"},
        {"minute 10 to 11", "spinBoxMinute", 14, 12, 2026, 10, 10, 0, 59, "%02d", "%02d"},
        {"minute 19 to 20", "spinBoxMinute", 14, 12, 2026, 10, 19, 0, 59, "%02d", "%02d"},
        {"minute 59 to 00 into the hour", "spinBoxMinute", 14, 12, 2026, 9, 59, 0, 59, "%02d", "%02d"},
        {"hour 9 to 10", "spinBoxHour", 14, 12, 2026, 9, 59, 0, 23, "%02d", "%d"},
        {"hour 19 to 20", "spinBoxHour", 14, 12, 2026, 19, 59, 0, 23, "%02d", "%d"},
        {"hour 23 to 0", "spinBoxHour", 14, 12, 2026, 23, 59, 0, 23, "%02d", "%d"},
        {"day 9 to 10", "spinBoxDay", 9, 12, 2026, 23, 59, 1, 31, "%02d", "%d"},
        {"day 30 April to 1 May", "spinBoxDay", 30, 4, 2026, 23, 59, 1, 31, "%02d", "%d"},
        {"day 31 December to 1 January", "spinBoxDay", 31, 12, 2026, 23, 59, 1, 31, "%02d", "%d"},
        {"year 2026 to 2027", "spinBoxYear", 31, 12, 2026, 23, 59, 2001, 2105, "%d", "%d"},
    };
    std::vector<std::string> wrong;
    OpenAt(VZ::DateTime(14, 12, 2026, 10, 15, 7), [&](QDialog& dlg) {
        for (const auto& t : turns) {
            QSpinBox* box = Box(dlg, t.box);
            for (const Place place : {MARKED, BEHIND, INSIDE}) {
                for (int value = t.low; value <= t.high; ++value) {
                    // The year's values: its ends and one between.
                    if (t.high - t.low > 60 && value != t.low && value != 2030 && value != t.high)
                        continue;
                    // Cursor inside: one case a turn (what the deleted digit
                    // leaves, then "1").
                    if (place == INSIDE && value != t.low)
                        continue;
                    // Each edit starts the seconds at 0; 59 ticks bring the
                    // clock to the second before the turn.
                    Box(dlg, "spinBoxYear")->setValue(t.year);
                    dlg.findChild<QComboBox*>("comboBoxMonth")->setCurrentIndex(t.month - 1);
                    Box(dlg, "spinBoxDay")->setValue(t.day);
                    Box(dlg, "spinBoxHour")->setValue(t.hour);
                    Box(dlg, "spinBoxMinute")->setValue(t.minute);
                    for (int i = 0; i < 59; ++i)
                        Tick(dlg);
                    QTest::keyClick(box, place == MARKED ? Qt::Key_A : Qt::Key_End,
                                    place == MARKED ? Qt::ControlModifier : Qt::NoModifier);
                    if (place == INSIDE)
                        QTest::keyClick(box, Qt::Key_Left);
                    const QString before = box->text();
                    Tick(dlg); // the turn
                    const int turned = box->value();
                    const QString turnedText = box->text();
                    int expected = value;
                    QString keys = QString::asprintf(t.typed, value);
                    if (place == BEHIND) {
                        for (int i = box->cleanText().size(); i > 0; --i)
                            QTest::keyClick(box, Qt::Key_Backspace);
                    } else if (place == INSIDE) {
                        QTest::keyClick(box, Qt::Key_Delete);
                        keys = QStringLiteral("1");
                        expected = turned / 10 * 10 + 1;
                    }
                    QTest::keyClicks(box, keys);
                    const int got = box->value();
                    Tick(dlg);
                    const QString text = box->text();
                    if (got != expected || text != QString::asprintf(t.shown, expected))
                        wrong.push_back(std::string(t.what) + (place == MARKED ? ", marked" : "") +
                                        (place == BEHIND ? ", cursor behind" : "") +
                                        (place == INSIDE ? ", cursor inside" : "") + ": \"" +
                                        before.toStdString() + "\" turned to \"" + turnedText.toStdString() +
                                        "\", typed " + keys.toStdString() + ": " + std::to_string(got) +
                                        " shown \"" + text.toStdString() + "\", not " +
                                        std::to_string(expected));
                }
            }
        }
    });
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " wrong, first " << wrong.front() << "\nlast "
                               << wrong.back();
}

// An arrow held down steps again and again on every field, while the clock
// runs (each step starts the seconds at 0, and the day's length is set
// again only with the month).
TEST_F(DlgDateTimeTest, HeldArrowsRepeat)
{
    SetDlgSecond(50);
    std::vector<std::string> wrong;
    OpenAt(VZ::DateTime(14, 12, 2026, 10, 15, 7), [&](QDialog& dlg) {
        for (const char* name : {"spinBoxDay", "spinBoxYear", "spinBoxHour", "spinBoxMinute"}) {
            for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
                const std::string stopped = HeldArrowStops(*Box(dlg, name), arrow, name);
                if (!stopped.empty())
                    wrong.push_back(stopped);
            }
        }
    });
    EXPECT_EQ(wrong, std::vector<std::string>());
}
