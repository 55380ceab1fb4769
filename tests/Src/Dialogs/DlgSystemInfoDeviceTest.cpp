// The system information end to end: opened from the system page of the
// real window, with the global driver polling the simulated device, it shows
// the device's live values; in inspection mode a counter reset zeroes the
// device's counter.
#include "DlgSystemInfo.h"
#include "Globals.h"
#include "ModalScript.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

namespace {

class DlgSystemInfoDevice : public SimWindowFixture
{
protected:
    void TearDown() override
    {
        inspectionMode = false;
        SimWindowFixture::TearDown();
    }

    static QString Text(QDialog& dlg, const char* name)
    {
        auto* label = dlg.findChild<QLabel*>(QLatin1String(name));
        EXPECT_TRUE(label) << name;
        return label ? label->text() : QString();
    }
};

#if PRODUCT_ORVANE
const char* const marloAppl = "0x10 (V5.4)";
#else
const char* const marloAppl = "0x37 (V6.3)";
#endif

TEST_F(DlgSystemInfoDevice, ShowsTheDevicesLiveValuesAndResetsItsCounters)
{
    Start("set relhum 45\nset air 987\nset voltage 243\nset comptime 87000\nset pumpbacks 17\n", false);
    inspectionMode = true;
    // Whole dialog seconds: the questions wait for their answer however busy
    // the machine, and the values still refresh every second.
    clocks.Dialogs(0);
    bool opened = false, live = false, changed = false;
    ModalScript script;
    script.On(QStringLiteral("DlgQuestion"), [](QDialog& q) { Click(q, "buttonAccept"); });
    WhenOpen([&](QDialog& dlg) {
        opened = dlg.objectName() == QLatin1String("DlgSystemInfo");
        live = RunUntil([&] {
            return Text(dlg, "marloAppl") == QLatin1String(marloAppl) &&
                   Text(dlg, "marloBoard") == QLatin1String("0x11 (V2.0)") &&
                   Text(dlg, "relHumidityValue") == QLatin1String("45 %") &&
                   Text(dlg, "airPressureValue") == QLatin1String("987 hPa") &&
                   Text(dlg, "supplyVoltageValue") == QLatin1String("24.3 V") &&
                   Text(dlg, "compOpTimeValue") == QLatin1String("24:10") &&
                   Text(dlg, "pumpBackValue") == QLatin1String("17");
        });
        // A value the device changes while the dialog is open.
        EXPECT_TRUE(sim->Do("set air 1002"));
        changed = RunUntil([&] { return Text(dlg, "airPressureValue") == QLatin1String("1002 hPa"); });
        dlg.findChild<QToolButton*>(QStringLiteral("pumpBackReset"))->click();
        dlg.findChild<QToolButton*>(QStringLiteral("compOpTimeReset"))->click();
        EXPECT_TRUE(RunUntil([&] {
            return Text(dlg, "pumpBackValue") == QLatin1String("0") &&
                   Text(dlg, "compOpTimeValue") == QLatin1String("0:00");
        }));
        Click(dlg, "buttonClose");
    });
    Find<QPushButton>("setShowSystemInfo")->click();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(live) << Log();
    EXPECT_TRUE(changed);
    EXPECT_EQ(sim->Get("pumpbacks"), "0");
    EXPECT_EQ(sim->Get("comptime"), "0");
}

} // namespace
