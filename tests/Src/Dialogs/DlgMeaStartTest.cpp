// The start choice of a measurement: the stored options as the controls show
// them and as they go back to the settings on every way of closing, the
// dependency of the depot series on the pump-back option, and the form.
#include "DlgMeaStart.h"
#include "DialogFixture.h"

#include "DlgMeaRules.h"
#include "Settings.h"
#include "SpinArrows.h"
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

// Puts the global settings back to their defaults before a test, because the dialog reads its
// options from them and writes them back on closing. A test then stores what it needs, queues its
// actions with WhenOpen and calls Show.
class DlgMeaStartTest : public DialogFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first; the defaults go in afterwards, so they are what the
        // test body starts from.
        DialogFixture::SetUp();
        settings = def;
    }

    // Looks a control up by type and object name. A fatal assertion cannot be used in a function
    // that returns a value, so a missing control is recorded as a failure and null still goes back
    // to the caller.
    template <class T> static T* Get(QDialog& dlg, const char* name)
    {
        T* w = dlg.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

// What the controls show of one column.
struct Column
{
    bool enabled; // the series check box can be operated
    bool checked;
    // Disabling a frame disables the widgets inside it, so this one flag stands for both controls.
    bool frameEnabled; // count and interval can be operated
    int count;
    QString interval;
};

// The column letter completes the object names: 'B' reads autoMeaBEnabled, autoMeaBFrame,
// autoMeaBCount and autoMeaBInterval. The result holds copies, so it can be checked after the
// dialog has closed.
Column ColumnOf(QDialog& dlg, char c)
{
    const QString s = QString(QLatin1Char(c));
    auto* series = dlg.findChild<QCheckBox*>(QStringLiteral("autoMea%1Enabled").arg(s));
    auto* frame = dlg.findChild<QFrame*>(QStringLiteral("autoMea%1Frame").arg(s));
    auto* count = dlg.findChild<QSpinBox*>(QStringLiteral("autoMea%1Count").arg(s));
    auto* interval = dlg.findChild<QComboBox*>(QStringLiteral("autoMea%1Interval").arg(s));
    return {series->isEnabled(), series->isChecked(), frame->isEnabled(), count->value(),
            interval->currentText()};
}

// Contrast of two colours as the web's accessibility rules measure it, from
// 1 (alike) to 21 (black on white).
double ContrastOf(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        // Turns a stored colour channel of 0 to 255 into linear light from 0 to 1; the darkest
        // values follow a straight line, the rest a power curve.
        const auto channel = [](int v) {
            const double x = v / 255.0;
            return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
        };
        // The three weights add up to 1, so white gives 1 and black 0.
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text in area of the dialog as drawn: its darkest pixel against the
// colour most of the area has, the field behind it.
double TextContrast(QDialog& dlg, const QRect& area)
{
    // The area is in the dialog's coordinates and must not be empty, since the most frequent
    // colour is looked up below without a check for an empty map.
    const QImage image = dlg.grab(area).toImage();
    std::map<QRgb, int> counts;
    // Starting from white lets the first darker pixel take over. The measurement therefore suits
    // dark text on a lighter field, not the reverse.
    QColor darkest(Qt::white);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            ++counts[c.rgb()];
            if (qGray(c.rgb()) < qGray(darkest.rgb()))
                darkest = c;
        }
    // The text must cover fewer pixels than the field, or its own colour would be taken for the
    // background.
    const auto field = std::max_element(counts.begin(), counts.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    return ContrastOf(darkest, QColor(field->first));
}

// Where a spin box's value and a combo box's text stand, clear of borders
// and buttons: the value is centred, the text begins at the left.
QRect ValueArea(QDialog& dlg, QWidget& box, bool centred)
{
    const QRect r = box.rect();
    // A centred value gets a fixed box of 28 by 14 around the middle. For a combo box of 200 by 40
    // the area starts at (4, 10) and is 100 wide and 20 high.
    const QRect area = centred ? QRect(r.center() - QPoint(14, 7), QSize(28, 14))
                               : QRect(4, r.height() / 4, r.width() / 2, r.height() / 2);
    // Moves the area from the box's own coordinates to the dialog's, which TextContrast expects.
    return area.translated(box.mapTo(&dlg, QPoint(0, 0)));
}

} // namespace

// Stores the same pair in both columns and closes with Cancel, which writes back too. Counts are
// held within 2 to 99, so 0 comes back as 2 and 150 as 99. Minutes move up to the next interval
// row, so 100 comes back as 120 and 721 as 1440; values beyond the ends take the first or last
// row.
TEST_F(DlgMeaStartTest, StoredCountsAndIntervalsShowWithinTheirRangesAndGoBackAsShown)
{
    struct Case
    {
        int count, minutes;        // stored
        int shownCount;            // shown, and stored back
        const char* shownInterval; // shown
        int storedMinutes;         // stored back
    } cases[] = {
        {0, 0, 2, "1 min", 1},     {1, -10, 2, "1 min", 1},      {2, 1, 2, "1 min", 1},
        {50, 100, 50, "2 h", 120}, {99, 1440, 99, "24 h", 1440}, {150, 2000, 99, "24 h", 1440},
        {7, 721, 7, "24 h", 1440}, {12, 45, 12, "45 min", 45},
    };
    for (const Case& c : cases) {
        settings = def;
        settings.autoPumpBack = true;
        settings.autoMeaBEnabled = true;
        settings.autoMeaBCount = c.count;
        settings.autoMeaBInterval = c.minutes;
        settings.autoMeaCEnabled = true;
        settings.autoMeaCCount = c.count;
        settings.autoMeaCInterval = c.minutes;
        Column b{}, cc{};
        WhenOpen([&](QDialog& dlg) {
            b = ColumnOf(dlg, 'B');
            cc = ColumnOf(dlg, 'C');
            Click(dlg, "buttonCancel");
        });
        // Starts as a real job, so TYPE_0 afterwards shows that Show has set it.
        JobStateMachine::Type type = JobStateMachine::TYPE_B;
        DlgMeaStart::Show(type);
        EXPECT_EQ(type, JobStateMachine::TYPE_0);
        for (const Column& col : {b, cc}) {
            EXPECT_EQ(col.count, c.shownCount) << c.count;
            EXPECT_EQ(col.interval, QLatin1String(c.shownInterval)) << c.minutes;
        }
        EXPECT_EQ(settings.autoMeaBCount, c.shownCount);
        EXPECT_EQ(settings.autoMeaCCount, c.shownCount);
        EXPECT_EQ(settings.autoMeaBInterval, c.storedMinutes);
        EXPECT_EQ(settings.autoMeaCInterval, c.storedMinutes);
    }
}

// Operates the controls of both columns, then closes in the way of the case. The job differs from
// case to case, while the options written back must be the same for all five.
TEST_F(DlgMeaStartTest, EveryWayOfClosingGivesItsChoiceAndWritesTheOptionsBack)
{
    struct Case
    {
        const char* what;
        std::function<void(QDialog&)> close;
        JobStateMachine::Type type;
    } cases[] = {
        {"Start B", [](QDialog& d) { Click(d, "buttonStartB"); }, JobStateMachine::TYPE_B},
        {"Start C", [](QDialog& d) { Click(d, "buttonStartC"); }, JobStateMachine::TYPE_C},
        {"Abbrechen", [](QDialog& d) { Click(d, "buttonCancel"); }, JobStateMachine::TYPE_0},
        // Closed from outside, as the main window's time-outs or Escape do.
        {"rejected", [](QDialog& d) { d.reject(); }, JobStateMachine::TYPE_0},
        {"closed", [](QDialog& d) { d.close(); }, JobStateMachine::TYPE_0},
    };
    for (const Case& c : cases) {
        // The clicks below toggle, so they switch the options on only from defaults that have them
        // off. Without the reset the second case would switch them off again.
        settings = def;
        WhenOpen([&](QDialog& dlg) {
            // Has to come before the click on autoMeaBEnabled: that box is disabled while
            // pump-back is off, and a click on a disabled box does nothing.
            Get<QCheckBox>(dlg, "autoPumpBack")->click();
            Get<QCheckBox>(dlg, "autoMeaBEnabled")->click();
            Get<QSpinBox>(dlg, "autoMeaBCount")->setValue(5);
            Get<QComboBox>(dlg, "autoMeaBInterval")->setCurrentIndex(7); // 1:30 h
            Get<QCheckBox>(dlg, "autoMeaCEnabled")->click();
            Get<QSpinBox>(dlg, "autoMeaCCount")->setValue(42);
            Get<QComboBox>(dlg, "autoMeaCInterval")->setCurrentIndex(16); // 24 h
            c.close(dlg);
        });
        // TYPE_H is expected by none of the cases, so a type that Show left untouched would fail.
        JobStateMachine::Type type = JobStateMachine::TYPE_H;
        DlgMeaStart::Show(type);
        EXPECT_EQ(type, c.type) << c.what;
        EXPECT_TRUE(settings.autoPumpBack) << c.what;
        EXPECT_TRUE(settings.autoMeaBEnabled) << c.what;
        EXPECT_EQ(settings.autoMeaBCount, 5) << c.what;
        EXPECT_EQ(settings.autoMeaBInterval, 90) << c.what;
        EXPECT_TRUE(settings.autoMeaCEnabled) << c.what;
        EXPECT_EQ(settings.autoMeaCCount, 42) << c.what;
        EXPECT_EQ(settings.autoMeaCInterval, 1440) << c.what;
    }
}

// Follows the B column through four states. Switching pump-back off clears and disables the series
// box and disables the frame; switching it on again enables the box but does not bring the check
// mark back, so the series needs a click of its own.
TEST_F(DlgMeaStartTest, DepotSeriesFollowsThePumpBackOption)
{
    settings.autoPumpBack = true;
    settings.autoMeaBEnabled = true;
    settings.autoMeaCEnabled = false;
    std::vector<Column> seen;
    Column container{};
    WhenOpen([&](QDialog& dlg) {
        auto* pumpBack = Get<QCheckBox>(dlg, "autoPumpBack");
        seen.push_back(ColumnOf(dlg, 'B')); // as stored
        pumpBack->click();                  // off
        seen.push_back(ColumnOf(dlg, 'B'));
        pumpBack->click(); // on again
        seen.push_back(ColumnOf(dlg, 'B'));
        Get<QCheckBox>(dlg, "autoMeaBEnabled")->click(); // the series on
        seen.push_back(ColumnOf(dlg, 'B'));
        // Switches pump-back off a second time, so the B series ends cleared although it was just
        // switched on.
        pumpBack->click(); // the container column does not follow
        container = ColumnOf(dlg, 'C');
        Click(dlg, "buttonStartC");
    });
    JobStateMachine::Type type;
    DlgMeaStart::Show(type);
    ASSERT_EQ(seen.size(), 4u);
    // One entry for each snapshot, in order: as stored, pump-back off, pump-back on again, series
    // on again.
    const struct
    {
        bool enabled, checked, frameEnabled;
    } expected[] = {{true, true, true}, {false, false, false}, {true, false, false}, {true, true, true}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].enabled, expected[i].enabled) << i;
        EXPECT_EQ(seen[i].checked, expected[i].checked) << i;
        EXPECT_EQ(seen[i].frameEnabled, expected[i].frameEnabled) << i;
    }
    // The box stays operable with pump-back off; its frame is disabled because this series itself
    // was stored as off.
    EXPECT_TRUE(container.enabled);
    EXPECT_FALSE(container.checked);
    EXPECT_FALSE(container.frameEnabled);
    // What is stored is the state after the last click, not the one the dialog opened with.
    EXPECT_FALSE(settings.autoPumpBack);
    EXPECT_FALSE(settings.autoMeaBEnabled);
}

TEST_F(DlgMeaStartTest, StoredSeriesWithoutPumpBackIsShownAsStoredAndKept)
{
    // A state the operator cannot reach in the dialog, but a settings file
    // may hold: it is shown and stored back unchanged.
    settings.autoPumpBack = false;
    settings.autoMeaBEnabled = true;
    settings.autoMeaBCount = 4;
    settings.autoMeaBInterval = 30;
    Column b{};
    WhenOpen([&](QDialog& dlg) {
        b = ColumnOf(dlg, 'B');
        Click(dlg, "buttonCancel");
    });
    JobStateMachine::Type type;
    DlgMeaStart::Show(type);
    // The series box is disabled by the missing pump-back, yet keeps its check mark, and the frame
    // goes by that mark. Clearing belongs to the operator's click on pump-back, not to opening the
    // dialog.
    EXPECT_FALSE(b.enabled);
    EXPECT_TRUE(b.checked);
    EXPECT_TRUE(b.frameEnabled);
    EXPECT_FALSE(settings.autoPumpBack);
    EXPECT_TRUE(settings.autoMeaBEnabled);
    EXPECT_EQ(settings.autoMeaBCount, 4);
    EXPECT_EQ(settings.autoMeaBInterval, 30);
}

// Gathers everything about the form in one opening and checks it after closing.
TEST_F(DlgMeaStartTest, FormFrameAndIntervalRows)
{
    QSize size;
    QWidget* parentSeen = nullptr;
    QPoint centre;
    QString headingB, headingC;
    std::vector<std::pair<QString, int>> rows;
    bool noFocus = true, frameless = false;
    WhenOpen([&](QDialog& dlg) {
        size = dlg.size();
        parentSeen = dlg.parentWidget();
        centre = dlg.geometry().center();
        frameless = dlg.windowFlags().testFlag(Qt::FramelessWindowHint);
        headingB = Get<QLabel>(dlg, "labelTypeB")->text();
        headingC = Get<QLabel>(dlg, "labelTypeC_1")->text();
        auto* interval = Get<QComboBox>(dlg, "autoMeaCInterval");
        // The text is what the operator reads; the user data behind it carries the minutes.
        for (int i = 0; i < interval->count(); ++i)
            rows.emplace_back(interval->itemText(i), interval->itemData(i, Qt::UserRole).toInt());
        // The search goes through nested widgets too and takes in check boxes as well as push
        // buttons, so one that accepts focus turns the flag false for good.
        for (auto* b : dlg.findChildren<QAbstractButton*>())
            noFocus = noFocus && b->focusPolicy() == Qt::NoFocus;
        dlg.reject();
    });
    JobStateMachine::Type type;
    DlgMeaStart::Show(type);
    EXPECT_EQ(size, QSize(740, 440));
    // The dialog must belong to the fixture's parent widget.
    EXPECT_EQ(parentSeen, &parent);
    EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
    EXPECT_TRUE(noFocus);
    EXPECT_TRUE(frameless);
#if PRODUCT_ORVANE
    EXPECT_EQ(headingB, QStringLiteral("<b>Messung mit internem SF<sub>6</sub>-Depot</b>"));
    EXPECT_TRUE(headingC.startsWith(QStringLiteral("<b>Messung mit externem SF<sub>6</sub>-Behälter</b>")));
#else
    EXPECT_EQ(headingB, QStringLiteral("<b>Messung mit internem Depot</b>"));
    EXPECT_TRUE(headingC.startsWith(QStringLiteral("<b>Messung mit externem Behälter</b>")));
#endif
    // The heading's ending is the same for every product, so it stands outside the product switch.
    EXPECT_TRUE(headingC.endsWith(QStringLiteral("<i><br>an Anschluss <b>3</b> (drucklos)</i>")));
    // Stops the test on a wrong number of rows before they are read by position.
    ASSERT_EQ(rows.size(), size_t(MeaIntervalCount));
    EXPECT_EQ(rows.front(), std::make_pair(QStringLiteral("1 min"), 1));
    // The test of the closings selects rows by position and relies on 7 being 90 minutes.
    EXPECT_EQ(rows[7], std::make_pair(QStringLiteral("1:30 h"), 90));
    EXPECT_EQ(rows.back(), std::make_pair(QStringLiteral("24 h"), 1440));
}

// The count and interval of a series that is off stay legible: pale as
// disabled, but readable on the screen in daylight.
TEST_F(DlgMeaStartTest, CountsAndIntervalsOfASeriesSwitchedOffStayLegible)
{
    // With pump-back on, the B controls are disabled by their own series being off and by nothing
    // else.
    settings.autoPumpBack = true;
    settings.autoMeaBEnabled = false;
    settings.autoMeaCEnabled = false;
    settings.autoMeaBCount = 99;
    settings.autoMeaCCount = 88;
    settings.autoMeaBInterval = 30;
    settings.autoMeaCInterval = 30;
    std::vector<std::pair<std::string, double>> seen;
    WhenOpen([&](QDialog& dlg) {
        for (const char* name : {"autoMeaBCount", "autoMeaCCount", "autoMeaBInterval", "autoMeaCInterval"}) {
            // Looked up as a plain widget because the names cover two kinds of control; the cast
            // then tells which area holds the text.
            auto* box = Get<QWidget>(dlg, name);
            const bool spin = qobject_cast<QSpinBox*>(box) != nullptr;
            EXPECT_FALSE(box->isEnabled()) << name;
            seen.emplace_back(name, TextContrast(dlg, ValueArea(dlg, *box, spin)));
        }
        dlg.reject();
    });
    JobStateMachine::Type type;
    DlgMeaStart::Show(type);
    ASSERT_EQ(seen.size(), 4u);
    // 4.5 to 1 is the usual accessibility minimum for text of normal size.
    for (const auto& [name, contrast] : seen)
        EXPECT_GE(contrast, 4.5) << name;
}

// The counts take no keyboard input: a value stepped with the arrows is not
// left marked as a selection.
TEST_F(DlgMeaStartTest, AStepLeavesTheCountUnmarked)
{
    // Both series and pump-back are on because disabled counts would ignore the mouse.
    settings.autoPumpBack = true;
    settings.autoMeaBEnabled = true;
    settings.autoMeaCEnabled = true;
    settings.autoMeaBCount = 5;
    settings.autoMeaCCount = 5;
    std::vector<std::pair<int, QString>> seen;
    WhenOpen([&](QDialog& dlg) {
        for (const char* name : {"autoMeaBCount", "autoMeaCCount"}) {
            // Two steps up and one down take 5 to 6. A lost click would end at 5 or 7, and swapped
            // arrows at 4, so the value also proves which side does what.
            auto* count = Get<QSpinBox>(dlg, name);
            // The up button at the right, the down button at the left.
            QTest::mouseClick(count, Qt::LeftButton, {}, QPoint(count->width() - 25, count->height() / 2));
            QTest::mouseClick(count, Qt::LeftButton, {}, QPoint(count->width() - 25, count->height() / 2));
            QTest::mouseClick(count, Qt::LeftButton, {}, QPoint(25, count->height() / 2));
            // The selection is read from the line edit inside the spin box, right after the last
            // step.
            seen.emplace_back(count->value(), count->findChild<QLineEdit*>()->selectedText());
        }
        dlg.reject();
    });
    JobStateMachine::Type type;
    DlgMeaStart::Show(type);
    ASSERT_EQ(seen.size(), 2u);
    for (const auto& [value, selected] : seen) {
        EXPECT_EQ(value, 6);
        EXPECT_EQ(selected, QString());
    }
}

// An arrow held down steps the count again and again, up and down.
TEST_F(DlgMeaStartTest, HeldArrowsRepeat)
{
    settings.autoPumpBack = true;
    settings.autoMeaBEnabled = true;
    settings.autoMeaCEnabled = true;
    std::vector<std::string> wrong;
    // Four runs, one for each arrow of each count, with a dialog of their own.
    for (const char* name : {"autoMeaBCount", "autoMeaCCount"}) {
        for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            // Set anew for each run, because closing the dialog writes the stepped count back.
            // Starting at 10 leaves room below, down to the minimum of 2, as well as above.
            settings.autoMeaBCount = 10;
            settings.autoMeaCCount = 10;
            WhenOpen([&](QDialog& dlg) {
                // An empty text means the arrow kept repeating; anything else is kept as the
                // message for this run.
                const std::string stopped = HeldArrowStops(*Get<QSpinBox>(dlg, name), arrow, name);
                if (!stopped.empty())
                    wrong.push_back(stopped);
                dlg.reject();
            });
            JobStateMachine::Type type;
            DlgMeaStart::Show(type);
        }
    }
    // Comparing with an empty list prints the collected messages, so one failure names every arrow
    // that stopped.
    EXPECT_EQ(wrong, std::vector<std::string>());
}
