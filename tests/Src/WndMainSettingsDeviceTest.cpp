// The settings pages end to end: the real window with the global driver on
// the simulated device's line, polling as in the program. The gas limit
// boxes follow the ranges the fitted sensors report, also when a sensor is
// re-profiled; the calibration-gas choice reaches the SF6 sensor, and a
// sensor that keeps its gas is reported and shown as it is; limits set on the
// page reach the settings file in every unit when the program ends in order,
// and a card mounted after the start keeps its settings file through the end.
#include "WndMain.h"

#include "CardMount.h"
#include "Fix3.h"
#include "ProgramEntry.h"
#include "QFixP3SpinBox.h"
#include "SimWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

class WndMainSettingsDevice : public SimWindowFixture
{
protected:
    // Connected without the readiness job, the controls equipped.
    void StartIdle(const std::string& scenario = "")
    {
        Start(scenario, false);
        Equipped();
    }
    void Equipped()
    {
        ASSERT_TRUE(RunUntil([&] { return window->ControlsEquipped(); }));
    }
    QFixP3SpinBox* Box(const char* name) { return Find<QFixP3SpinBox>(name); }
    size_t BoxesWith(const QString& text) const
    {
        return size_t(std::count_if(Boxes().begin(), Boxes().end(),
                                    [&](const ShownBox& b) { return b.text.contains(text); }));
    }
};

#if PRODUCT_ORVANE
TEST_F(WndMainSettingsDevice, GasLimitBoxesFollowTheSensorsRanges)
{
    // SO2 measuring 0 to 20 ppmv, HF 0 to 10 ppmv.
    settings.limitMaxSO2 = F3(12);
    settings.limitMaxHF = F3(0);
    StartIdle("set sensor.1.max 20\nset sensor.3.max 10\n");
    QFixP3SpinBox* so2 = Box("setLimitMaxSO2");
    QFixP3SpinBox* hf = Box("setLimitMaxHF");
    EXPECT_TRUE(so2->isEnabled());
    EXPECT_EQ(so2->minimum(), F3(0.1));
    EXPECT_EQ(so2->maximum(), F3(20));
    EXPECT_EQ(so2->text(), QStringLiteral("12.0 ppmv"));
    EXPECT_TRUE(hf->isEnabled());
    EXPECT_EQ(hf->maximum(), F3(9.9));
    EXPECT_EQ(hf->text(), QStringLiteral("Aus"));

    // An HF range no longer starting at 0 and an SO2 record without a span
    // reach the boxes through the sensor supervision; the limits stay.
    ASSERT_TRUE(sim->Do("set sensor.3.min 1"));
    ASSERT_TRUE(sim->Do("set sensor.1.max 0"));
    ASSERT_TRUE(RunUntil([&] { return !hf->isEnabled() && !so2->isEnabled(); })) << Log();
    Equipped();
    EXPECT_EQ(settings.limitMaxSO2, F3(12));
    EXPECT_EQ(settings.limitMaxHF.Eject(), VZ::INVALID);

    // Back with a range of 0 to 100 ppmv.
    ASSERT_TRUE(sim->Do("set sensor.3.min 0"));
    ASSERT_TRUE(sim->Do("set sensor.1.max 100"));
    ASSERT_TRUE(RunUntil([&] { return hf->isEnabled() && so2->isEnabled() && so2->maximum() == F3(100); }))
        << Log();
    Equipped();
    EXPECT_EQ(so2->value(), F3(12));
    EXPECT_EQ(settings.limitMaxSO2, F3(12));
    hf->setValue(F3(5));
    EXPECT_EQ(settings.limitMaxHF, F3(5));
}

TEST_F(WndMainSettingsDevice, CalibrationGasReachesTheSensorAndAKeptGasIsShown)
{
    StartIdle();
    QComboBox* gas = Find<QComboBox>("setSF6Calibr");
    auto* status = Find<QLabel>("statusMessageText");
    ASSERT_TRUE(gas->isEnabled());
    EXPECT_EQ(gas->currentIndex(), 0);
    const QString notSupported = QStringLiteral("SF<sub>6</sub> in ");

    gas->setCurrentIndex(1);
    EXPECT_EQ(status->text(), QStringLiteral("Kalibrierungsauswahl geändert auf CF<sub>4</sub>"));
    ASSERT_TRUE(RunUntil([&] { return sim->Get("sensor.0.tag") == "1"; }));
    // The supervision finds the sensor as chosen: nothing to say.
    RunFor(1000);
    EXPECT_EQ(BoxesWith(notSupported), 0u);
    EXPECT_EQ(gas->currentIndex(), 1);

    // The sensor keeps CF4: the choice of N2 is reported as not supported
    // and the box shows the sensor's gas again.
    ASSERT_TRUE(sim->Do("fail tag on"));
    gas->setCurrentIndex(0);
    EXPECT_EQ(status->text(), QStringLiteral("Kalibrierungsauswahl geändert auf N<sub>2</sub>"));
    ASSERT_TRUE(RunUntil([&] { return BoxesWith(notSupported) == 1 && gas->currentIndex() == 1; })) << Log();
    EXPECT_EQ(BoxesWith(QStringLiteral("SF<sub>6</sub> in N<sub>2</sub>")), 1u);
    RunFor(1000);
    EXPECT_EQ(BoxesWith(notSupported), 1u);
    EXPECT_EQ(gas->currentIndex(), 1);
    EXPECT_EQ(sim->Get("sensor.0.tag"), "1");
}
#endif

// Limits typed on the page in two units are in the settings file, in every
// unit, once the window is closed and the program has ended in order.
TEST_F(WndMainSettingsDevice, LimitsReachTheSettingsFileAtTheOrderlyEnd)
{
    StartIdle();
    QFixP3SpinBox* min = Box("setLimitMinInletPress");
    QFixP3SpinBox* max = Box("setLimitMaxInletPress");
    max->setValue(F3(11));
    Find<QComboBox>("setPressUnit")->setCurrentIndex(Pressure::MPA);
    Equipped();
    min->setValue(F3(0.8));

    const size_t before = sim->Requests().size();
    window->close();
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }));
    window.release(); // the program's end deletes the window
    EndProgram(false);
    EXPECT_EQ(wndMain, nullptr);
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Application terminated"));
    const std::vector<std::string> requests = sim->Requests();
    EXPECT_TRUE(std::any_of(requests.begin() + long(before), requests.end(), [](const std::string& r) {
        return r.rfind("W 10000300 01", 0) == 0;
    })) << "valves not homed";

    Settings stored;
    stored.Load();
    EXPECT_EQ(stored.unitPressure, Pressure::MPA);
    const Pressure& hi = stored.limitMaxInletPress;
    EXPECT_EQ(hi[Pressure::BAR], F3(11));
    EXPECT_EQ(hi[Pressure::KPA], F3(1100));
    EXPECT_EQ(hi[Pressure::PSI], F3(160));
    EXPECT_EQ(hi[Pressure::MPA], F3(1.1));
    const Pressure& lo = stored.limitMinInletPress;
    EXPECT_EQ(lo[Pressure::BAR], F3(8));
    EXPECT_EQ(lo[Pressure::KPA], F3(800));
    EXPECT_EQ(lo[Pressure::PSI], F3(116));
    EXPECT_EQ(lo[Pressure::MPA], F3(0.8));
}

// The card's file system is mounted only after the readiness job: the
// settings file on it, with a limit the operator once set, was not read at
// the start. The program's own adjustments meanwhile (in Orvane the HF limit
// of 0 made "no limit" for the fitted HF sensor) are no change of the
// operator's, so the orderly end leaves the file as it was.
TEST_F(WndMainSettingsDevice, ACardMountedAfterTheReadinessJobKeepsItsSettings)
{
#if PRODUCT_ORVANE
    const std::string limit = "LimitMaxHF = \"2.000\"\r\n";
#elif PRODUCT_PELLIX
    const std::string limit = "LimitMinO2 = \"3.00\"\r\n";
#elif PRODUCT_TAVRIN
    const std::string limit = "LimitMaxO2 = \"1.00\"\r\n";
#endif
    const std::string file = std::string(CFG::SettFileFolder) + "/" + CFG::SettFileName;
    const std::string content = std::string(".ApplType = \"") + CFG::ApplType + "\"\r\n" + limit;
    root.WriteFile(BareCardMarker(), "");
    root.WriteFile(file, content);
    StartCapture();
    settings.Load();
    // The readiness job on a clock ten times as fast.
    clocks.Device(10);
    Start(clocks.SimScenario());
    ASSERT_TRUE(RunUntil([&] { return Logged(std::string(CFG::LogTag) + "Job H terminated ("); }, 60000))
        << Log();
    Equipped();

    std::filesystem::remove(root(BareCardMarker()));
    window->close();
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }));
    window.release(); // the program's end deletes the window
    EndProgram(false);
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) + "Application terminated"));
    EXPECT_TRUE(Logged(std::string(CFG::LogTag) +
                       "Settings file left as it was (not read at start, no operator change)\n"))
        << Log();
    EXPECT_EQ(root.ReadFile(file), content);
}

} // namespace
