// The main window's supervision end to end: the real window with the global
// driver on the simulated device's line, polling as in the program. A
// battery below its limit during a measurement, a housing too hot, and a
// sensor unplugged while idle.
#include "WndMain.h"

#include "MainWindowFixture.h"
#include "OpenDialog.h"
#include "SimDevice.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace {

class WndMainLiveDevice : public MainWindowFixture
{
protected:
    // The simulated device on the board root's line, the window built and
    // connected; the readiness job left to run.
    void Start(const std::string& scenario = "")
    {
        sim.reset(new SimDevice(PRODUCT_NAME, root.Path(), scenario));
        ASSERT_TRUE(sim->Started());
        marloDev.CloseLine();
        ASSERT_TRUE(marloDev.OpenLine(CFG::MDSerialDevice));
        Build();
        ASSERT_TRUE(RunUntil([] { return marloDev.GetMode() == MarloDev::MODE_APPL; }));
    }
    void TearDown() override
    {
        MainWindowFixture::TearDown();
        sim.reset();
    }
    std::unique_ptr<SimDevice> sim;
};

TEST_F(WndMainLiveDevice, BatteryBelowLimitDuringAMeasurementSwitchesOff)
{
    Start("set source 0\nset voltage 240\n");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
    jobSTM.Start(JobStateMachine::TYPE_C);
    ASSERT_TRUE(jobSTM.IsRunning());
    bool runningAtAlert = true;
    WhenOpen([&](QDialog& dlg) {
        runningAtAlert = jobSTM.IsRunning();
        Click(dlg, "buttonClose");
    });
    ASSERT_TRUE(sim->Do("set voltage 199"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }, 20000)) << Log();
    EXPECT_FALSE(runningAtAlert);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Bitte Akku laden");
    EXPECT_TRUE(
        Logged(std::string(CFG::LogTag) + "Battery voltage (19.9V) below limit (20.0V), device shut off"));
}

TEST_F(WndMainLiveDevice, HousingTooHotSwitchesOff)
{
    Start();
    ASSERT_TRUE(sim->Do("set temp 61"));
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }, 20000)) << Log();
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Temperature alert, device shut off"));
    EXPECT_FALSE(jobSTM.IsRunning());
}

#if PRODUCT_ORVANE
TEST_F(WndMainLiveDevice, UnpluggedSensorReadOutRebuiltWithinSevenSeconds)
{
    // The window's second as the program has it: supervision every 7 s.
    SetWndSecond(1000);
    settings.showAvailSensOnly = true;
    Start("plug 0\nplug 1\nunplug 2\nunplug 3\nunplug 4\nunplug 5\nunplug 6\n");
    ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
    jobSTM.Stop();
    QWidget* panel = Find<QWidget>("chartViewOutputPanel");
    auto labels = [&] { return panel->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size(); };
    ASSERT_TRUE(RunUntil([&] { return !jobSTM.IsRunning() && labels() == 4; }, 20000));
    ASSERT_TRUE(sim->Do("unplug 1"));
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(RunUntil([&] { return labels() == 2; }, 9000));
    EXPECT_LT(t.elapsed(), 7500);
}
#endif

} // namespace
