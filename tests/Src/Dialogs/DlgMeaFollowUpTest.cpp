// The follow-up choice after a measurement: each button's job type, any
// other close as no choice, and the pump-back limit in both emptying rows in
// the operator's pressure unit.
#include "DlgMeaFollowUp.h"
#include "DialogFixture.h"

#include "DlgMeaRules.h"
#include "Settings.h"
#include <QLabel>
#include <QScreen>
#include <functional>

using DlgMeaFollowUpTest = DialogFixture;

// Show hands back its result once the dialog has closed, so the closing action has to be given to
// WhenOpen before Show is called. Four cases press a button by its object name; the last rejects
// the dialog directly and must give TYPE_0, the same as buttonQuit.
TEST_F(DlgMeaFollowUpTest, EachButtonGivesItsJobAndAnyOtherCloseNone)
{
    struct Case
    {
        const char* what;
        std::function<void(QDialog&)> close;
        JobStateMachine::Type type;
    } cases[] = {
        {"Messung", [](QDialog& d) { Click(d, "buttonStartMea"); }, JobStateMachine::TYPE_B},
        {"port 1", [](QDialog& d) { Click(d, "buttonStartD"); }, JobStateMachine::TYPE_D},
        {"port 2", [](QDialog& d) { Click(d, "buttonStartE"); }, JobStateMachine::TYPE_E},
        {"Beenden", [](QDialog& d) { Click(d, "buttonQuit"); }, JobStateMachine::TYPE_0},
        {"rejected", [](QDialog& d) { d.reject(); }, JobStateMachine::TYPE_0},
    };
    // Copied once before the first case and compared after the last, so a setting left changed by
    // one of the five closings fails the test, without telling which closing did it.
    const Settings before = settings;
    for (const Case& c : cases) {
        WhenOpen(c.close);
        EXPECT_EQ(DlgMeaFollowUp::Show(), c.type) << c.what;
    }
    // A choice only: no setting changes.
    EXPECT_TRUE(settings.ToKeyValue() == before.ToKeyValue());
}

TEST_F(DlgMeaFollowUpTest, BothRowsShowThePumpBackLimitInTheChosenUnit)
{
    for (Pressure::Unit unit : {Pressure::BAR, Pressure::KPA, Pressure::PSI, Pressure::MPA}) {
        settings.unitPressure = unit;
        // Filled while the dialog is open and checked after Show has returned.
        QString pd, pe;
        QSize size;
        QPoint centre;
        WhenOpen([&](QDialog& dlg) {
            pd = dlg.findChild<QLabel*>("labelTypePD")->text();
            pe = dlg.findChild<QLabel*>("labelTypePE")->text();
            size = dlg.size();
            centre = dlg.geometry().center();
            dlg.reject();
        });
        DlgMeaFollowUp::Show();
        // The expected text comes from PumpBackLimitText itself, so this proves the dialog's
        // pattern and unit but not the digits.
        EXPECT_EQ(pd, PumpBackLimitText(QStringLiteral("(max. %1 %2 abs.)"), unit)) << unit;
        EXPECT_EQ(pe, pd) << unit;
        EXPECT_EQ(size, QSize(597, 366));
        // The horizontal and vertical offsets are added, so one pixel off in both directions still
        // passes.
        EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
    }
#if !PRODUCT_TAVRIN
    // A literal text this time, independent of PumpBackLimitText.
    settings.unitPressure = Pressure::MPA;
    QString pd;
    WhenOpen([&](QDialog& dlg) {
        pd = dlg.findChild<QLabel*>("labelTypePD")->text();
        dlg.reject();
    });
    DlgMeaFollowUp::Show();
    EXPECT_EQ(pd, QStringLiteral("(max. 1.1 MPa abs.)"));
#endif
}
