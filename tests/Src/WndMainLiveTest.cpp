// The main window's device tab, live values and periodic supervision on the
// real window against the device stand-in: the read-out fields by the fitted
// sensors, the over-temperature switch-off, the manual actuators outside and
// in inspection mode, the low-battery switch-off, the sensor hot-plug and
// the calibration-gas check.
#include "WndMain.h"

#include "DlgShutdown.h"
#include "MDMap.h"
#include "MainWindowFixture.h"
#include "OpenDialog.h"
#include "PrintIt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

class WndMainLive : public MainWindowFixture
{
protected:
    // The window built and its second stage done, the readiness job ended.
    void Ready()
    {
        settings.flowChartView = true;
        Build();
        // Wait for the job to start before stopping it: a Stop() ahead of the start would leave
        // the job to begin in the middle of a test. The stop takes effect later too, hence the
        // second wait.
        ASSERT_TRUE(RunUntil([] { return jobSTM.IsRunning(); }));
        jobSTM.Stop();
        ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
        RunFor(20);
    }
    // Whole degrees Celsius, stored as one signed byte: 61 is stored as 61, -5 would be stored as
    // 251. The sweep is included, so the caller can go straight on to UpdateSensors().
    void SetTemperature(int cels)
    {
        device.Set(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_TEMPERATURE,
                   {VZ::UInt08(VZ::SInt08(cels))});
        marloDev.Sweep();
    }
    // The voltage is in tenths of a volt, so 199 is the 19.9 V that the switch-off writes to the
    // log. The tests use source 0 for running on the battery and source 1 for line supply. Both
    // fields are set before the one sweep, so they are read together.
    void SetSupply(int source, int tenths)
    {
        device.Set(srvReadSupplyInfo.GetLoc() + MDLayout::SUPPLY_SOURCE, {VZ::UInt08(source)});
        device.SetU16(srvReadSupplyInfo.GetLoc() + MDLayout::SUPPLY_VOLTAGE, VZ::UInt16(tenths));
        marloDev.Sweep();
    }
    // Counts the logged writes whose start address lies in the valve block, first address included
    // and end excluded. The count runs on from the last ClearLog(), so a test that wants only its
    // own writes clears the log first.
    size_t ValveWrites() const
    {
        size_t n = 0;
        for (const MDStandIn::Write& w : device.Writes())
            n += w.loc >= srvAccValves.GetLoc() && w.loc < srvAccValves.GetLoc() + srvAccValves.GetSize();
        return n;
    }
    // Only direct children, so labels nested deeper do not disturb the counts. Name and value
    // labels alternate: [0] is the first sensor's name, [1] its value, and two shown sensors make
    // four labels.
    QList<QLabel*> PanelLabels(const char* panel)
    {
        return Find<QWidget>(panel)->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

// The driver's polling thread logs while a test reads the log over and over
// (RunUntil with Logged): each of its lines lands in the log, none on the
// console, where a test waiting for it would never see it.
TEST_F(WndMainLive, LinesOfAnotherThreadReachTheLogWhileItIsRead)
{
    StartCapture();
    constexpr int LINES = 300;
    // Written by the poller and read by the test thread, so it has to be atomic.
    std::atomic<bool> done{false};
    std::thread poller([&done] {
        for (int i = 0; i < LINES; ++i) {
            std::printf("%spass %d\n", CFG::LogTag, i);
            // The pauses stretch the 300 lines over at least 30 ms, so that the reads below really
            // fall between the writes.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        done = true;
    });
    // The text is thrown away: what counts is reading the log while the other thread prints.
    while (!done)
        Log();
    poller.join();
    int missing = 0;
    // Counted only after the join, when the last line has been printed. The newline belongs to the
    // search text: without it "pass 1" would also be found in "pass 10" and a lost line could go
    // unnoticed.
    for (int i = 0; i < LINES; ++i)
        missing += !Logged(std::string(CFG::LogTag) + "pass " + std::to_string(i) + "\n");
    EXPECT_EQ(missing, 0);
}

// The limit itself is still allowed: 60 °C passes and 61 °C switches off. Inspection mode allows
// 15 degrees more, so 75 passes and 76 switches off. The Fahrenheit cases repeat 60 and 61 to show
// that the display unit does not move the limit.
TEST_F(WndMainLive, OverTemperatureSwitchesOff)
{
    struct Case
    {
        int cels;
        bool fahrenheit, inspection, alert;
    };
    const Case cases[] = {
        {60, false, false, false}, {61, false, false, true}, {75, false, true, false},
        {76, false, true, true},   {60, true, false, false}, {61, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cels << " F " << c.fahrenheit << " insp " << c.inspection);
        // A new window for each case, since an alert hides the window and ends its updates, which
        // would spoil the case after it.
        TearDown();
        SetUp();
        Ready();
        settings.unitTemperature = c.fahrenheit ? Temperature::FAHR : Temperature::CELS;
        inspectionMode = c.inspection;
        SetTemperature(c.cels);
        // Taken just before the update, so that the alert accounts for exactly one more box
        // whatever was shown while the window was built.
        const size_t boxes = Boxes().size();
        window->UpdateSensors();
        EXPECT_EQ(Logged("Temperature alert, device shut off"), c.alert);
        EXPECT_EQ(window->isVisible(), !c.alert);
        if (c.alert) {
            ASSERT_EQ(Boxes().size(), boxes + 1);
            // The box names the limit without the inspection allowance.
            EXPECT_TRUE(Boxes().back().text.contains(PrintTemperature(CFG::InsideTempLimit)))
                << Boxes().back().text.toStdString();
            // No later update runs.
            SetTemperature(20);
            // 20 °C, or 68 °F, is well inside the limit, so an update that still ran would put it
            // into the label in either unit.
            window->UpdateSensors();
            EXPECT_NE(Find<QLabel>("statusTemp")->text(), PrintTemperature(Temperature(20, 68)));
        }
        // Back off before the next round, whose Ready() has to build the window outside inspection
        // mode.
        inspectionMode = false;
    }
}

TEST_F(WndMainLive, ActuatorsActOnlyInInspectionMode)
{
    Ready();
    QToolButton* valve = Find<QToolButton>("mainValve");
    // Drops the writes made while the window was starting, so that ValveWrites() counts from zero.
    device.ClearLog();
    // The click flips the button by itself; the window then has to set it back, as the device's
    // valve has not moved.
    valve->click();
    EXPECT_EQ(ValveWrites(), 0u);
    EXPECT_FALSE(valve->isChecked()); // back to the device's closed valve
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(), "Hauptventil geschlossen");
    Find<QToolButton>("compressor")->click();
    EXPECT_FALSE(Find<QToolButton>("compressor")->isChecked());

    inspectionMode = true;
    valve->click();
    // The count still runs from the ClearLog() above. The refused click added nothing, so this one
    // write comes from the second click.
    EXPECT_EQ(ValveWrites(), 1u);
    EXPECT_EQ(Find<QLabel>("statusMessageText")->text(), "Hauptventil geöffnet");
    inspectionMode = false;
}

TEST_F(WndMainLive, ButtonsMirrorTheDeviceAndFailuresDisable)
{
    Ready();
    // The first byte drives mainValve and the third outletValve. 1 shows as checked and 0 as
    // unchecked, while the 7 in the third byte disables its button.
    device.Set(srvAccValves.GetLoc(), {1, 0, 7, 0, 0, 0});
    // With 255 the bar shows its text; with the 40 set further down the text goes and the bar
    // stands at 40.
    device.Set(srvReadDepotFillingLevel.GetLoc(), {255});
    marloDev.Sweep();
    window->UpdateSensors();
    EXPECT_TRUE(Find<QToolButton>("mainValve")->isChecked());
    EXPECT_TRUE(Find<QToolButton>("mainValve")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>("outletValve")->isEnabled());
    EXPECT_TRUE(Find<QProgressBar>("depotFillingLevel")->isTextVisible());
    // The third byte goes from 7 to 1: the button has to come back enabled and checked, so a
    // failure does not stick.
    device.Set(srvAccValves.GetLoc(), {0, 0, 1, 0, 0, 0});
    device.Set(srvReadDepotFillingLevel.GetLoc(), {40});
    marloDev.Sweep();
    window->UpdateSensors();
    EXPECT_FALSE(Find<QToolButton>("mainValve")->isChecked());
    EXPECT_TRUE(Find<QToolButton>("outletValve")->isEnabled());
    EXPECT_TRUE(Find<QToolButton>("outletValve")->isChecked());
    EXPECT_FALSE(Find<QProgressBar>("depotFillingLevel")->isTextVisible());
    EXPECT_EQ(Find<QProgressBar>("depotFillingLevel")->value(), 40);
}

// 19.9 V is one step below the 20.0 V limit. Nothing here calls the window directly: its own
// supervision has to find the voltage while the events run.
TEST_F(WndMainLive, LowBatterySwitchesOff)
{
    Ready();
    SetSupply(0, 199);
    ASSERT_TRUE(RunUntil([&] { return !window->isVisible(); }, 5000));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Bitte Akku laden");
    EXPECT_TRUE(
        Logged(std::string(CFG::LogTag) + "Battery voltage (19.9V) below limit (20.0V), device shut off"));
}

TEST_F(WndMainLive, LineSupplyBackDuringTheAlertKeepsTheProgram)
{
    Ready();
    // Runs while the alert is open. The supply changes to the line at 20.5 V before the box
    // closes, so the window finds it there when it goes on after the alert.
    WhenOpen([&](QDialog& dlg) {
        SetSupply(1, 205);
        dlg.reject();
    });
    SetSupply(0, 199);
    ASSERT_TRUE(
        RunUntil([&] { return !Boxes().empty() && Boxes().back().text == "Bitte Akku laden"; }, 5000));
    // Time for a wrong switch-off to happen; without it the two checks below would pass before the
    // window had gone on.
    RunFor(100);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(Logged("below limit"));
}

// The 30 mbar at the depot sensor stop the measurement with (E15). From then on the depot label
// keeps the text from the stop on a yellow ground, while the other four labels follow the new
// pressures.
TEST_F(WndMainLive, DepotOverPressureFreezesOnlyTheDepotPressure)
{
    // Runs in step with the labels below and with the index given to SetPressure(): position 3 is
    // the depot in all three.
    const MarloDev::PressureSensor sensors[] = {MarloDev::PRESSENS_INLET, MarloDev::PRESSENS_BACK,
                                                MarloDev::PRESSENS_OPERATION, MarloDev::PRESSENS_DEPOT,
                                                MarloDev::PRESSENS_P5};
    const char* const labels[] = {"inletPressure", "backPressure", "operPressure", "depotPressure",
                                  "pressureP5"};
    auto setPressures = [&](const VZ::SInt32(&mbar)[5]) {
        for (int i = 0; i < 5; ++i)
            device.SetPressure(i, mbar[i]);
        marloDev.Sweep();
    };
    Ready();
    // P4 above its limit when a measurement starts.
    setPressures({1013, 5, 1013, 30, 7});
    QString atStop[5];
    // The expected text comes from the driver's own reading, so the test does not depend on how
    // pressures are formatted.
    for (int i = 0; i < 5; ++i)
        atStop[i] = PrintPressure(marloDev.GetPressure(sensors[i]));
    // The choices after a stopped measurement answer at once.
    WndJobDialogs& d = JobDialogs();
    d.meaResult = [](const Mea&) {};
    d.meaFollowUp = [] { return JobStateMachine::TYPE_0; };
    d.emptyDepot = [](JobStateMachine::Type& type) { type = JobStateMachine::TYPE_0; };
    clocks.JobStep(WndMs);
    const size_t boxes = Boxes().size();
    // Has to be in place before the start, as the error box is modal and would otherwise stay
    // open.
    WhenOpen([](QDialog& dlg) { Click(dlg, "buttonClose"); }); // the error box
    jobSTM.Start(JobStateMachine::TYPE_B);
    // Waits for both: the new box has been recorded and it has closed again.
    ASSERT_TRUE(RunUntil([&] { return Boxes().size() > boxes && !QApplication::activeModalWidget(); }));
    ASSERT_TRUE(Logged("(E15)")) << Log();
    clocks.JobStep(1000);
    ResetWndJobDialogs();
    // All five pressures change, the depot from 30 to 80, so a label that stands still can be told
    // from one that follows. The EXPECT_NE in the loop checks that the printed texts differ too.
    setPressures({1100, 50, 1100, 80, 60});
    window->UpdateSensors();

    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(labels[i]);
        QLabel* label = Find<QLabel>(labels[i]);
        const bool frozen = sensors[i] == MarloDev::PRESSENS_DEPOT;
        EXPECT_EQ(label->text(), frozen ? atStop[i] : PrintPressure(marloDev.GetPressure(sensors[i])));
        EXPECT_NE(atStop[i], PrintPressure(marloDev.GetPressure(sensors[i])));
        if (sensors[i] != MarloDev::PRESSENS_P5) {
            EXPECT_EQ(label->palette().color(label->backgroundRole()),
                      frozen ? QColor(255, 230, 0) : QColor(230, 230, 230));
        }
    }
}

// While the shutdown dialog counts down, neither a low battery nor an unplugged sensor may have an
// effect. After a cancel the same low battery switches the device off.
TEST_F(WndMainLive, TickAndSupervisionIdleWhileTheShutdownCounts)
{
    Ready();
    clocks.Dialogs(100); // the count lasts a second
#if PRODUCT_ORVANE
    settings.showAvailSensOnly = true;
    device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 1000);
    device.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 100, 1000);
    marloDev.Sweep();
    ASSERT_TRUE(RunUntil([&] { return PanelLabels("chartViewOutputPanel").size() == 4; }));
#endif
    // The starting values are the failing ones: if the handler never ran, the checks after the
    // click would fail instead of passing unnoticed.
    bool visibleWhileCounting = false, switchedOffWhileCounting = true;
    [[maybe_unused]] size_t labelsWhileCounting = 0;
    WhenOpen([&](QDialog& dlg) {
        EXPECT_TRUE(DlgShutdown::IsShuttingDown());
#if PRODUCT_ORVANE
        // No sweep here, the one in SetSupply() below carries both changes to the driver.
        device.Unplug(MarloDev::SENSOR_SO2);
#endif
        SetSupply(0, 199);
        RunFor(20 * WndMs); // more than two supervision periods
        visibleWhileCounting = window->isVisible();
        switchedOffWhileCounting = Logged("below limit");
#if PRODUCT_ORVANE
        labelsWhileCounting = PanelLabels("chartViewOutputPanel").size();
#endif
        Click(dlg, "buttonCancel");
    });
    // The handler runs inside this click, so its results can be checked right afterwards.
    Find<QAbstractButton>("shutdown")->click();
    clocks.Dialogs(DlgMs);
    EXPECT_TRUE(visibleWhileCounting);
    EXPECT_FALSE(switchedOffWhileCounting);
#if PRODUCT_ORVANE
    EXPECT_EQ(labelsWhileCounting, 4u);
#endif
    // Cancelled: the supervision takes up the battery again.
    EXPECT_FALSE(DlgShutdown::IsShuttingDown());
    // The supply has been at 19.9 V since the handler set it, so no new value is needed.
    EXPECT_TRUE(RunUntil([&] { return !window->isVisible(); }, 5000));
    EXPECT_TRUE(Logged("below limit"));
}

#if PRODUCT_PELLIX || PRODUCT_TAVRIN
TEST_F(WndMainLive, HumidityPauseShownInTheReadOutAndTheBar)
{
    // The pause clock reads this variable through a reference, so the test moves time by assigning
    // to it.
    qint64 now = 1000000;
    clocks.PauseClock([&now] { return now; });
    Ready();
    inspectionMode = true; // live values
    QLabel* value = Find<QLabel>("chartHumValue");
    device.Unplug(MarloDev::SENSOR_HUM);
    marloDev.Sweep();
    window->UpdateSensors();
    EXPECT_EQ(value->text(), "-?-");
    device.SetSensor(MarloDev::SENSOR_HUM, 0, -60, 20, -40000);
    device.SetPressure(MarloDev::PRESSENS_INLET, 5000);
    marloDev.Sweep();
    window->UpdateSensors();
    EXPECT_EQ(value->text(), PrintHumidity(marloDev.GetHumidity(), true));

    // A short pause during a job: the status line turns to the pause view
    // once, the read-out says so and the bar runs.
    clocks.JobStep(1000000);
    jobSTM.Start(JobStateMachine::TYPE_B);
    // The window learns of the start through the event queue; until then
    // its job pages are those of whatever ran before.
    ASSERT_TRUE(RunUntil([&] { return Find<QStackedWidget>("jobStackedWidget")->currentIndex() == 1; }));
    auto* status = Find<QStackedWidget>("statusInfo");
    auto* pauseBar = Find<QProgressBar>("jobPauseProgress");
    // Calls the slot by its name. Window and test share a thread, so the call is direct and its
    // effect can be checked on the next line.
    auto changed = [&] { QMetaObject::invokeMethod(window.get(), "OnJobSTMChanged"); };
    changed();
    EXPECT_EQ(status->currentIndex(), 1);
    device.SetValue(MarloDev::SENSOR_HUM, VZ::SInt32(0x11111111));
    marloDev.Sweep();
    // A value that is not zero, so that the reset at the start of the pause can be seen.
    pauseBar->setValue(50);
    changed();
    EXPECT_EQ(status->currentIndex(), 2);
    EXPECT_EQ(Find<QStackedWidget>("jobStackSelfCal")->currentIndex(), 1);
    EXPECT_EQ(pauseBar->value(), 0);
    // Milliseconds into the pause and the bar: the tick that reads 0 s left
    // shows 95 %, the next one (the timer run out) counts on by one second.
    const std::pair<int, int> bar[] = {{0, 0}, {27000, 45}, {54000, 90}, {59500, 95}, {60500, 96}};
    for (const auto& b : bar) {
        SCOPED_TRACE(b.first);
        now = 1000000 + b.first;
        QMetaObject::invokeMethod(window.get(), "OnSecTimeout");
        EXPECT_EQ(Find<QProgressBar>("jobPauseProgress")->value(), b.second);
        EXPECT_EQ(value->text(), "Pause");
    }
    // A further change within the same pause must leave the bar alone; a second switch would set
    // it back to 0.
    changed();
    EXPECT_EQ(pauseBar->value(), 96) << "one switch a pause";
    // Measuring again: back to the job view.
    device.SetValue(MarloDev::SENSOR_HUM, -40000);
    marloDev.Sweep();
    changed();
    EXPECT_EQ(status->currentIndex(), 1);
    jobSTM.Stop();
    clocks.JobStep(1000);
    inspectionMode = false;
    // The clock refers to the local variable now, so it has to be taken out before the test
    // returns.
    clocks.PauseClock(nullptr);
}
#endif

#if PRODUCT_ORVANE
// The order in which ReadOutFieldsByFittedSensors fills the slots: with 3 fitted these are SF6,
// SO2 and HUM.
const MarloDev::Sensor slotSensors[6] = {MarloDev::SENSOR_SF6, MarloDev::SENSOR_SO2, MarloDev::SENSOR_HUM,
                                         MarloDev::SENSOR_HF,  MarloDev::SENSOR_CO,  MarloDev::SENSOR_H2S};

// The panel grows around a fixed middle: 90 + 110 / 2, 60 + 170 / 2 and 30 + 230 / 2 all give 145.
// From four sensors on the font drops to 16px and the panel starts again with a smaller height.
TEST_F(WndMainLive, ReadOutFieldsByFittedSensors)
{
    struct Case
    {
        int fitted; // the first n slots
        const char* font;
        int y, h;
    };
    const Case cases[] = {{1, "24px", 90, 110}, {2, "24px", 60, 170}, {3, "22px", 30, 230},
                          {4, "16px", 82, 125}, {5, "16px", 75, 140}, {6, "16px", 57, 175}};
    Ready();
    settings.showAvailSensOnly = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fitted);
        // Sets or unplugs all six slots, so a case does not depend on the one before it.
        for (int i = 0; i < 6; ++i) {
            if (i < c.fitted)
                device.SetSensor(slotSensors[i], 2, 0, 100, 1000);
            else
                device.Unplug(slotSensors[i]);
        }
        marloDev.Sweep();
        window->PlaceSensorOutputFields();
        window->PlaceSensorOutputFields(); // repeated: still one set
        EXPECT_EQ(Find<QFrame>("chartViewOutputPanel")->geometry(), QRect(210, c.y, 220, c.h));
        EXPECT_EQ(Find<QWidget>("toggleSensors")->geometry(), QRect(210, c.y, 220, c.h));
        const QList<QLabel*> labels = PanelLabels("chartViewOutputPanel");
        ASSERT_EQ(labels.size(), 2 * c.fitted);
        EXPECT_TRUE(labels[0]->styleSheet().startsWith(QString("font-size: ") + c.font));
        EXPECT_EQ(PanelLabels("sensorView").size(), 2 * c.fitted);
    }
}

// With showAvailSensOnly off the chart panel lists all six sensors in the six-sensor layout and
// greys out those not fitted. The sensor view still lists only the fitted one, in a larger font.
TEST_F(WndMainLive, AllSupportedShownWithOnlySO2)
{
    Ready();
    settings.showAvailSensOnly = false;
    for (MarloDev::Sensor s : slotSensors)
        device.Unplug(s);
    device.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 100, 1000);
    marloDev.Sweep();
    window->PlaceSensorOutputFields();
    EXPECT_EQ(Find<QFrame>("chartViewOutputPanel")->geometry(), QRect(210, 57, 220, 175));
    const QList<QLabel*> chart = PanelLabels("chartViewOutputPanel");
    ASSERT_EQ(chart.size(), 12);
    int greyed = 0;
    for (QLabel* l : chart) {
        EXPECT_TRUE(l->styleSheet().contains("16px"));
        greyed += !l->isEnabled();
    }
    EXPECT_EQ(greyed, 10); // five name and value pairs
    const QList<QLabel*> sensor = PanelLabels("sensorView");
    ASSERT_EQ(sensor.size(), 2);
    EXPECT_EQ(sensor[0]->text(), "SO<sub>2</sub>");
    EXPECT_TRUE(sensor[0]->styleSheet().contains("35px"));

    // Without any sensor only "Keine Sensoren", whatever the choice.
    device.Unplug(MarloDev::SENSOR_SO2);
    marloDev.Sweep();
    window->PlaceSensorOutputFields();
    ASSERT_EQ(PanelLabels("chartViewOutputPanel").size(), 1);
    EXPECT_EQ(PanelLabels("chartViewOutputPanel")[0]->text(), "Keine Sensoren");
    EXPECT_TRUE(PanelLabels("chartViewOutputPanel")[0]->styleSheet().contains("16px"));
    // The same place and size as for a single sensor.
    EXPECT_EQ(Find<QFrame>("chartViewOutputPanel")->geometry(), QRect(210, 90, 220, 110));
    ASSERT_EQ(PanelLabels("sensorView").size(), 1);
    EXPECT_EQ(PanelLabels("sensorView")[0]->text(), "Keine Sensoren");
    EXPECT_FALSE(Find<QWidget>("toggleSensors")->isEnabled());
}

TEST_F(WndMainLive, CalibrationGasSuffixFromTheTag)
{
    const std::pair<int, const char*> cases[] = {
        {0, "<sup> [N2]</sup>"}, {1, "<sup> [CF4]</sup>"}, {255, "<sup> [?]</sup>"}};
    Ready();
    settings.showAvailSensOnly = true;
    for (const auto& c : cases) {
        device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 1000);
        // The tag is set after the sensor, so that it is the last thing written to the record
        // before the sweep.
        device.Set(MDStandIn::RecordLoc(MarloDev::SENSOR_SF6) + MDLayout::SR_TAG, {VZ::UInt08(c.first)});
        marloDev.Sweep();
        window->PlaceSensorOutputFields();
        ASSERT_FALSE(PanelLabels("chartViewOutputPanel").empty());
        EXPECT_EQ(PanelLabels("chartViewOutputPanel")[0]->text(), QString("SF<sub>6</sub>") + c.second);
    }
}

// The value label shows a dash with the unit until inspection mode asks for live values. The
// sensor stays the same and the fields are not placed again, so UpdateSensors() alone has to
// change the text.
TEST_F(WndMainLive, PlaceholdersUntilMeasured)
{
    Ready();
    settings.showAvailSensOnly = true;
    device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 99500);
    marloDev.Sweep();
    window->PlaceSensorOutputFields();
    window->UpdateSensors();
    EXPECT_EQ(PanelLabels("chartViewOutputPanel")[1]->text(), QString(QChar(0x2015)) + " Vol.-%");
    inspectionMode = true;
    window->UpdateSensors();
    EXPECT_EQ(PanelLabels("chartViewOutputPanel")[1]->text(), PrintAmountSF6(marloDev.GetAmountSF6(), true));
    inspectionMode = false;
}

TEST_F(WndMainLive, UnpluggedSensorRebuiltBySupervisionOnceIdle)
{
    settings.showAvailSensOnly = true;
    // Fitted before Ready(), so that the window already finds both sensors while it is being
    // built.
    device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 1000);
    device.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 100, 1000);
    Ready();
    ASSERT_TRUE(RunUntil([&] { return PanelLabels("chartViewOutputPanel").size() == 4; }, 3000));
    // The profiles the supervision remembers are the program's, not this
    // window's: one pass while idle makes them these two sensors.
    QMetaObject::invokeMethod(window.get(), "OnSensSupervisionTimeout");

    jobSTM.Start(JobStateMachine::TYPE_H);
    device.Unplug(MarloDev::SENSOR_SO2);
    marloDev.Sweep();
    // Called directly, so a pass surely takes place during the job and the unchanged four labels
    // are not just a timer that had yet to fire.
    QMetaObject::invokeMethod(window.get(), "OnSensSupervisionTimeout");
    EXPECT_EQ(PanelLabels("chartViewOutputPanel").size(), 4); // not during a job
    jobSTM.Stop();
    ASSERT_TRUE(RunUntil([] { return !jobSTM.IsRunning(); }));
    // No direct call this time: the supervision timer has to notice the missing SO2 by itself and
    // leave one name and value pair.
    EXPECT_TRUE(RunUntil([&] { return PanelLabels("chartViewOutputPanel").size() == 2; }, 3000));
}

// A choice that does not match the sensor's tag brings up one box and puts the combo back to index
// 0. With tag 255 the same choice stays and no box appears.
TEST_F(WndMainLive, CalibrationGasCheck)
{
    Ready();
    QComboBox* combo = Find<QComboBox>("setSF6Calibr");
    combo->setEnabled(true);
    combo->setCurrentIndex(1);
    device.SetSensor(MarloDev::SENSOR_SF6, 4, 0, 100, 1000);
    marloDev.Sweep();
    const size_t before = Boxes().size();
    QMetaObject::invokeMethod(window.get(), "OnSensSupervisionTimeout");
    ASSERT_EQ(Boxes().size(), before + 1);
    EXPECT_TRUE(Boxes().back().text.contains("CF<sub>4</sub>"));
    EXPECT_EQ(combo->currentIndex(), 0);

    combo->setCurrentIndex(1);
    device.Set(MDStandIn::RecordLoc(MarloDev::SENSOR_SF6) + MDLayout::SR_TAG, {255});
    marloDev.Sweep();
    QMetaObject::invokeMethod(window.get(), "OnSensSupervisionTimeout");
    // Still the one box from the first pass.
    EXPECT_EQ(Boxes().size(), before + 1);
    EXPECT_EQ(combo->currentIndex(), 1);
}
#endif

} // namespace
