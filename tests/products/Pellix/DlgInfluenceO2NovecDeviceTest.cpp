// The cross influence end to end: the real window on the simulated device,
// whose Novec 4710 sensor reads oxygen as well. A table applied in the
// dialog moves the Novec reading by its correction at the O2 reading; a
// cancelled one moves nothing. And the percentage sensor is put on its Novec
// table once the device is connected, not before.
#include "WndMain.h"

#include "Fix3.h"
#include "InspKeyFixture.h"
#include "ModalScript.h"
#include "PrintIt.h"
#include "QFixP3SpinBox.h"
#include "SimWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class DlgInfluenceO2NovecDevice : public SimWindowFixture
{
protected:
    // With the inspection key on the stick: the button shows and the
    // window shows live readings. 5 % Novec 4710 in 20 % O2, which the
    // sensor reads 0.05 % Novec a percent O2 too high: 6.0 %.
    void StartInspecting()
    {
        root.WriteFile(std::string("dev/sda1/") + CFG::InspKeyFileName, ValidInspKey());
        root.MakeDir("mnt/usb-storage");
        Start("set sensor.5.value 20\nset gas.10 5\nset novec.o2 0.05\n");
        ASSERT_TRUE(RunUntil([&] { return Logged("Preparation skipped (inspection mode)"); })) << Log();
        ASSERT_TRUE(inspectionMode);
    }
    QString NovecShown()
    {
        const bool chart = Find<QStackedWidget>("deviceView")->currentIndex() == 0;
        return Find<QLabel>(chart ? "chartNovecValue" : "sensorNovecValue")->text();
    }
    bool NovecReads(double percent)
    {
        const QString want = PrintAmountNovec(VZ::FixPnt1(percent, VZ::ROUND), true);
        return RunUntil([&] { return NovecShown() == want; });
    }
    // Opens the dialog from its button, sets the inner Novec corrections
    // and closes it with the button named close.
    void Edit(double y1, double y2, double y3, const char* close)
    {
        ModalScript script;
        script.On("DlgInfluenceO2Novec", [=](QDialog& dlg) {
            dlg.findChild<QFixP3SpinBox*>("setNovecA")->setValue(F3(y1));
            dlg.findChild<QFixP3SpinBox*>("setNovecB")->setValue(F3(y2));
            dlg.findChild<QFixP3SpinBox*>("setNovecC")->setValue(F3(y3));
            Click(dlg, close);
        });
        auto* button = Find<QPushButton>("setInfluenceO2Novec");
        // The operator goes to the button's page.
        for (QWidget* w = button; w && w != window.get(); w = w->parentWidget()) {
            auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
            if (!stack)
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
            else
                stack->setCurrentWidget(w);
        }
        ASSERT_TRUE(button->isVisible());
        button->click();
        // And back to the readings.
        Find<QTabWidget>("mainTabWidget")->setCurrentIndex(0);
    }
    QString Status() { return Find<QLabel>("statusMessageText")->text(); }
};

TEST_F(DlgInfluenceO2NovecDevice, AppliedTableMovesTheNovecReadingByItsCorrection)
{
    StartInspecting();
    ASSERT_TRUE(NovecReads(6.0)) << NovecShown().toStdString();

    // A correction of -1 from 5 % O2 on takes the disturbance out.
    Edit(0, -1, -1, "buttonApply");
    EXPECT_EQ(Status(), "Quereinfluss angepasst");
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Quereinfluss angepasst\n"));
    EXPECT_EQ(settings.influenceO2Novec.y4, F3(-1));
    EXPECT_TRUE(NovecReads(5.0)) << NovecShown().toStdString();

    // A slope: 0.3 at 8 %, continued to 2.0 at 25 %, gives 1.5 at 20 %.
    Edit(0, 0, 0.3, "buttonApply");
    EXPECT_EQ(settings.influenceO2Novec.y4, F3(2));
    EXPECT_TRUE(NovecReads(7.5)) << NovecShown().toStdString();

    // Cancelled: the table and so the reading stay; less oxygen then moves
    // the reading along the applied table (5.7 + 0.9).
    Log();
    ClearLog();
    Edit(3, 3, 3, "buttonCancel");
    EXPECT_FALSE(Logged("Quereinfluss angepasst"));
    EXPECT_EQ(settings.influenceO2Novec.y3, F3(0.3));
    ASSERT_TRUE(sim->Do("set sensor.5.value 14"));
    EXPECT_TRUE(NovecReads(6.6)) << NovecShown().toStdString();
}

TEST_F(DlgInfluenceO2NovecDevice, NovecTableIsSelectedOnceTheDeviceIsConnected)
{
    Start("", false);
    const std::string select = std::string(CFG::LogTag) + "Percentage Sensor: Select table #1.\n";
    ASSERT_TRUE(RunUntil([&] { return sim->Get("calibtable") == "1"; })) << Log();
    // Only after the connection.
    const std::string log = Log();
    const size_t connected = log.find("Marlo device connected: APPL");
    ASSERT_NE(connected, std::string::npos) << log;
    EXPECT_NE(log.find(select, connected), std::string::npos) << log;
    EXPECT_EQ(log.find(select), log.find(select, connected)) << log;
    EXPECT_EQ(log.find("Selecting table #1 failed"), std::string::npos) << log;
}

} // namespace
