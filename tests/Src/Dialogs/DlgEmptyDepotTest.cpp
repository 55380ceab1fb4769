// The depot emptying choice: each port alone or with the external
// container, a cancel as no choice even with the container ticked, and the
// pump-back limit in both rows.
#include "DlgEmptyDepot.h"
#include "DialogFixture.h"

#include "DlgMeaRules.h"
#include "Settings.h"
#include <QCheckBox>
#include <QLabel>
#include <QScreen>
#include <functional>

using DlgEmptyDepotTest = DialogFixture;

// Each case hands WhenOpen its taps before calling Show, because the result is only there once the
// dialog has closed. The port picks D or E, and a ticked container turns these into K or L. Cancel
// and reject() must both give TYPE_0.
TEST_F(DlgEmptyDepotTest, PortAndContainerGiveTheJob)
{
    struct Case
    {
        bool container;
        std::function<void(QDialog&)> close;
        JobStateMachine::Type type;
    } cases[] = {
        {false, [](QDialog& d) { Click(d, "buttonStartD"); }, JobStateMachine::TYPE_D},
        {false, [](QDialog& d) { Click(d, "buttonStartE"); }, JobStateMachine::TYPE_E},
        {true, [](QDialog& d) { Click(d, "buttonStartD"); }, JobStateMachine::TYPE_K},
        {true, [](QDialog& d) { Click(d, "buttonStartE"); }, JobStateMachine::TYPE_L},
        {false, [](QDialog& d) { Click(d, "buttonCancel"); }, JobStateMachine::TYPE_0},
        {true, [](QDialog& d) { Click(d, "buttonCancel"); }, JobStateMachine::TYPE_0},
        {true, [](QDialog& d) { d.reject(); }, JobStateMachine::TYPE_0},
    };
    // Compared again after the last case: neither the port nor the ticked container may end up in
    // the settings.
    const Settings before = settings;
    for (const Case& c : cases) {
        WhenOpen([&](QDialog& dlg) {
            // click() toggles, so the container cases also rely on the box being unticked at each
            // opening; a tick kept from the case before would be removed here.
            if (c.container)
                dlg.findChild<QCheckBox*>("chooseMeaTypeMod")->click();
            c.close(dlg);
        });
        // No case expects TYPE_B, so a Show that leaves the variable untouched fails, also on
        // cancel, where TYPE_0 has to be written.
        JobStateMachine::Type type = JobStateMachine::TYPE_B;
        DlgEmptyDepot::Show(type);
        EXPECT_EQ(type, c.type) << char(c.type) << " container " << c.container;
    }
    EXPECT_TRUE(settings.ToKeyValue() == before.ToKeyValue());
}

TEST_F(DlgEmptyDepotTest, BothRowsShowThePumpBackLimitInTheChosenUnit)
{
    struct Case
    {
        Pressure::Unit unit;
        const char* text;
    } cases[] = {
#if PRODUCT_TAVRIN
        {Pressure::BAR, "(max. 10 bar abs.)"},
        {Pressure::MPA, "(max. 1 MPa abs.)"},
#else
        {Pressure::BAR, "(max. 11 bar abs.)"},
        {Pressure::MPA, "(max. 1.1 MPa abs.)"},
#endif
    };
    for (const Case& c : cases) {
        // The unit must be set before Show, as the labels are read as soon as the dialog is open.
        // One MPa is 10 bar, so a limit of 11 bar has to read 1.1 MPa.
        settings.unitPressure = c.unit;
        QString pd, pe;
        QSize size;
        QPoint centre;
        WhenOpen([&](QDialog& dlg) {
            pd = dlg.findChild<QLabel*>("labelTypePD")->text();
            pe = dlg.findChild<QLabel*>("labelTypePE")->text();
            size = dlg.size();
            centre = dlg.geometry().center();
            Click(dlg, "buttonCancel");
        });
        JobStateMachine::Type type;
        DlgEmptyDepot::Show(type);
        EXPECT_EQ(pd, QLatin1String(c.text));
        EXPECT_EQ(pe, pd);
        EXPECT_EQ(size, QSize(630, 320));
        // The distance is the sum of the x and y offsets, so one pixel of rounding in each
        // direction still passes.
        EXPECT_LE((centre - QGuiApplication::primaryScreen()->geometry().center()).manhattanLength(), 2);
    }
}
