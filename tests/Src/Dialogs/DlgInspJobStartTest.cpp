// The inspection-sequence start: the boxes as the settings leave them, the
// flow time's step following its value, the factory button, and what
// "Start" and "Abbrechen" hand back and keep.
#include "DlgInspJobStart.h"
#include "DialogFixture.h"
#include "PrintQString.h"
#include "QFixP3SpinBox.h"
#include "SpinArrows.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const char* const boxNames[] = {"chooseInspJobBD", "chooseInspJobBE", "chooseInspJobH", "chooseInspJobI"};

class DlgInspJobStartTest : public DialogFixture
{
protected:
    static QFixP3SpinBox* Time(QDialog& dlg)
    {
        return dlg.findChild<QFixP3SpinBox*>(QStringLiteral("setSensPassageTime"));
    }
    static QSpinBox* Passes(QDialog& dlg)
    {
        return dlg.findChild<QSpinBox*>(QStringLiteral("setInspJobPasses"));
    }
    // The checked boxes, by the letters of their sequences.
    static std::string Checked(QDialog& dlg)
    {
        static const char* const letters[] = {"BD", "BE", "H", "I"};
        std::string checked;
        for (int i = 0; i < 4; ++i)
            if (dlg.findChild<QCheckBox*>(QString::fromLatin1(boxNames[i]))->isChecked())
                checked += letters[i];
        return checked;
    }
    static VZ::SInt32 Seconds(QDialog& dlg) { return VZ::Round(Time(dlg)->value(), VZ::ROUND); }
    static VZ::SInt32 Step(QDialog& dlg) { return VZ::Round(Time(dlg)->GetRaster(), VZ::ROUND); }

    // Opens the dialog through Show and acts on it while it is open.
    static InspJob Run(std::function<void(QDialog&)> act)
    {
        WhenOpen(std::move(act));
        return DlgInspJobStart::Show();
    }
};

} // namespace

TEST_F(DlgInspJobStartTest, FormTextsAndPlace)
{
    DlgInspJobStart dlg;
    const struct
    {
        const char* name;
        const char* text;
    } labels[] = {
        {"headerTxt", "Inspektions-Testsequenzen ..."},
        {"labelTypeBDTxt", "Zurückpumpen nach <b>1</b>"},
        {"labelTypeBETxt", "Weiterpumpen nach <b>2</b>"},
        {"labelTypeHTxt", "Umwälzung"},
        {"labelTypeITxt", "Trocknung"},
        {"lab_15", "Anzahl Durchläufe"},
        {"lab_16", "Durchflussdauer"},
    };
    for (const auto& l : labels)
        EXPECT_EQ(dlg.findChild<QLabel*>(QString::fromLatin1(l.name))->text(), QString::fromUtf8(l.text))
            << l.name;
    EXPECT_EQ(dlg.findChild<QPushButton*>("buttonStart")->text(), QStringLiteral("Start"));
    EXPECT_EQ(dlg.findChild<QPushButton*>("buttonCancel")->text(), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(dlg.findChild<QPushButton*>("setFactoryDefaults")->text().isEmpty());
    for (QWidget* w : dlg.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QSpinBox*>(w)) {
            EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(Passes(dlg)->minimum(), 1);
    EXPECT_EQ(Passes(dlg)->maximum(), 99);
    EXPECT_EQ(Time(dlg)->minimum().Eject(), 30000);
    EXPECT_EQ(Time(dlg)->maximum().Eject(), 3000000);
    EXPECT_EQ(dlg.parentWidget(), &parent);
    EXPECT_TRUE(dlg.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dlg.size(), QSize(746, 429));
    EXPECT_EQ(dlg.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

// The dialog opens with the stored choice; the flow time is kept in range
// and on the step its value asks for.
TEST_F(DlgInspJobStartTest, OpensWithTheStoredChoice)
{
    const struct
    {
        VZ::SInt32 no, passes, time;
        const char* checked;
        int shownPasses;
        VZ::SInt32 shownTime, step;
    } cases[] = {
        {def.inspJobNo, def.inspJobPasses, def.inspJobPassTime, "BD", 1, 450, 50},
        {IJ_H, 1, VZ::INVALID, "H", 1, 30, 5},
        {IJ_I, 1, VZ::INVALID, "I", 1, 30, 5},
        {IJ_BE, 0, 5000, "BE", 1, 3000, 500},
        {7, 120, 453, "BD", 99, 450, 50},
        {IJ_BE, 5, 1600, "BE", 5, 1600, 200},
        {IJ_BD, 2, 35, "BD", 2, 35, 5},
        {IJ_BD, 2, 10, "BD", 2, 30, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.no) + "/" + std::to_string(c.passes) + "/" + std::to_string(c.time));
        settings.inspJobNo = c.no;
        settings.inspJobPasses = c.passes;
        settings.inspJobPassTime = c.time;
        DlgInspJobStart dlg;
        EXPECT_EQ(Checked(dlg), c.checked);
        EXPECT_EQ(Passes(dlg)->value(), c.shownPasses);
        EXPECT_EQ(Seconds(dlg), c.shownTime);
        EXPECT_EQ(Step(dlg), c.step);
        EXPECT_EQ(Time(dlg)->text(), QStringLiteral("%1 s").arg(c.shownTime));
    }
}

// Stepping through the flow times: the step follows each value shown.
TEST_F(DlgInspJobStartTest, TheStepFollowsTheValue)
{
    settings.inspJobPassTime = 450;
    DlgInspJobStart dlg;
    const struct
    {
        int steps;
        VZ::SInt32 time, step;
    } walk[] = {{1, 500, 100}, {5, 1000, 200}, {5, 2000, 500}, {-1, 1600, 200}, {20, 3000, 500},
                {-100, 30, 5}, {4, 50, 10},    {5, 100, 20},   {5, 200, 50}};
    for (const auto& w : walk) {
        SCOPED_TRACE(std::to_string(w.steps) + " to " + std::to_string(w.time));
        Time(dlg)->stepBy(w.steps > 0 ? 1 : -1);
        for (int i = 1; i < std::abs(w.steps); ++i)
            Time(dlg)->stepBy(w.steps > 0 ? 1 : -1);
        EXPECT_EQ(Seconds(dlg), w.time);
        EXPECT_EQ(Step(dlg), w.step);
    }
}

// The factory button puts the factory's choice in the boxes, 450 s on
// their step whatever was shown, and keeps the settings.
TEST_F(DlgInspJobStartTest, TheFactoryButtonGivesTheDefaultsFromAnyValue)
{
    const struct
    {
        VZ::SInt32 no, passes, time;
    } cases[] = {{IJ_BE, 9, 300}, {IJ_H, 1, 600},   {IJ_I, 5, 1200}, {IJ_BE, 99, 3000},
                 {IJ_BD, 2, 35},  {IJ_BE, 3, 2000}, {IJ_BD, 1, 400}, {IJ_BE, 3, 500}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        settings.inspJobNo = c.no;
        settings.inspJobPasses = c.passes;
        settings.inspJobPassTime = c.time;
        const Settings before = settings;
        DlgInspJobStart dlg;
        ASSERT_EQ(Seconds(dlg), c.time);
        Click(dlg, "setFactoryDefaults");
        EXPECT_EQ(Checked(dlg), "BD");
        EXPECT_EQ(Passes(dlg)->value(), 1);
        EXPECT_EQ(Seconds(dlg), 450);
        EXPECT_EQ(Step(dlg), 50);
        // Pressed again nothing moves.
        Click(dlg, "setFactoryDefaults");
        EXPECT_EQ(Seconds(dlg), 450);
        EXPECT_EQ(Step(dlg), 50);
        EXPECT_TRUE(settings.ToKeyValue() == before.ToKeyValue());
    }
}

TEST_F(DlgInspJobStartTest, StartHandsBackTheChoiceAndKeepsIt)
{
    // Defaults: BD, 1 pass, 450 s.
    settings.inspJobNo = def.inspJobNo;
    settings.inspJobPasses = def.inspJobPasses;
    settings.inspJobPassTime = def.inspJobPassTime;
    InspJob job = Run([](QDialog& dlg) { Click(dlg, "buttonStart"); });
    EXPECT_EQ(job.type, IJ_BD);
    EXPECT_EQ(job.passNo, 0);
    EXPECT_EQ(job.passMax, 1);
    EXPECT_EQ(job.passTime, 450);

    // BE with 4 passes and one step more.
    job = Run([](QDialog& dlg) {
        Click(dlg, "chooseInspJobBE");
        Passes(dlg)->setValue(4);
        Time(dlg)->stepBy(1);
        Click(dlg, "buttonStart");
    });
    EXPECT_EQ(job.type, IJ_BE);
    EXPECT_EQ(job.passMax, 4);
    EXPECT_EQ(job.passTime, 500);
    EXPECT_EQ(settings.inspJobNo, IJ_BE);
    EXPECT_EQ(settings.inspJobPasses, 4);
    EXPECT_EQ(settings.inspJobPassTime, 500);

    // "Umwälzung": no passes, no time; the next opening shows it with 1
    // pass and the least flow time.
    job = Run([](QDialog& dlg) {
        Click(dlg, "chooseInspJobH");
        Click(dlg, "buttonStart");
    });
    EXPECT_EQ(job.type, IJ_H);
    EXPECT_EQ(job.passMax, VZ::INVALID);
    EXPECT_EQ(job.passTime, 0);
    EXPECT_EQ(settings.inspJobNo, IJ_H);
    EXPECT_EQ(settings.inspJobPasses, 1);
    EXPECT_EQ(settings.inspJobPassTime, VZ::INVALID);
    DlgInspJobStart next;
    EXPECT_EQ(Checked(next), "H");
    EXPECT_EQ(Passes(next)->value(), 1);
    EXPECT_EQ(Seconds(next), 30);
    EXPECT_EQ(Step(next), 5);

    job = Run([](QDialog& dlg) {
        Click(dlg, "chooseInspJobI");
        Click(dlg, "buttonStart");
    });
    EXPECT_EQ(job.type, IJ_I);
    EXPECT_EQ(settings.inspJobNo, IJ_I);
}

TEST_F(DlgInspJobStartTest, AbbrechenAfterChangingEverythingKeepsTheSettings)
{
    settings.inspJobNo = IJ_BE;
    settings.inspJobPasses = 3;
    settings.inspJobPassTime = 1200;
    const Settings before = settings;
    const InspJob job = Run([](QDialog& dlg) {
        Click(dlg, "chooseInspJobI");
        Passes(dlg)->setValue(50);
        Time(dlg)->stepBy(3);
        Click(dlg, "setFactoryDefaults");
        Click(dlg, "chooseInspJobH");
        Click(dlg, "buttonCancel");
    });
    EXPECT_EQ(job.type, IJ_NONE);
    EXPECT_EQ(job.passMax, VZ::INVALID);
    EXPECT_EQ(job.passTime, 0);
    EXPECT_TRUE(settings.ToKeyValue() == before.ToKeyValue());
}

// The boxes take no focus from a tap: a value stepped with the arrows is not
// left marked as a selection.
TEST_F(DlgInspJobStartTest, ArrowsLeaveTheValueUnmarked)
{
    const struct
    {
        const char* box;
        const char* stepped; // one up, one up, one down from 2 passes of 450 s
    } cases[] = {
        {"setInspJobPasses", "3"},
        {"setSensPassageTime", "500 s"},
    };
    for (const auto& c : cases) {
        settings.inspJobPasses = 2;
        settings.inspJobPassTime = 450;
        DlgInspJobStart dlg;
        dlg.show();
        auto* box = dlg.findChild<QSpinBox*>(QString::fromLatin1(c.box));
        std::vector<QString> marks;
        for (QStyle::SubControl arrow :
             {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            TapArrow(*box, arrow);
            marks.push_back(Marked(*box));
        }
        EXPECT_EQ(box->text(), c.stepped) << c.box;
        EXPECT_EQ(marks, std::vector<QString>(3)) << c.box;
    }
}

// An arrow held down steps again and again on both boxes, the flow time also
// across a change of its step (450 s by 50 s, from 500 s by 100 s).
TEST_F(DlgInspJobStartTest, HeldArrowsRepeat)
{
    std::vector<std::string> wrong;
    for (const char* name : {"setInspJobPasses", "setSensPassageTime"}) {
        for (const QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
            settings.inspJobPasses = 5;
            settings.inspJobPassTime = 450;
            DlgInspJobStart dlg;
            dlg.show();
            const std::string stopped =
                HeldArrowStops(*dlg.findChild<QSpinBox*>(QString::fromLatin1(name)), arrow, name);
            if (!stopped.empty())
                wrong.push_back(stopped);
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>());
}
