// The job state machine against the device stand-in, second by second:
// stop-cause texts, tags and categories; starting, stopping and the signals;
// the helpers of the phase handlers with their log lines; the measurement
// jobs B and C and the pressure balance F with every stop cause they have;
// the readings that a check judges after a command of its job; the humidity
// sensor's heating pause of Pellix and Tavrin.
#include "JobStateMachine.h"

#include "BiC.h"
#include "Conf.h"
#include "Fix3.h"
#include "JobRig.h"
#include "Mea.h"

#include <QSignalSpy>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using JSM = JobStateMachine;
using VZ::FixPnt3;
using VZ::SInt32;
using P = MarloDev;

std::string Head(const std::string& text)
{
    return std::string(CFG::LogTag) + text + "\n";
}

std::string Text(const FixPnt3& v)
{
    return static_cast<const char*>(BiC(v));
}

// ---------------------------------------------------------------------------
// Texts

TEST(JobStateMachineTexts, StopCauseTextsTagsAndCategories)
{
    struct Case
    {
        JSM::StopCause cause;
        const char* text;
        JSM::StopCategory category;
    };
    const Case cases[] = {
        {JSM::UNDEFINED, "UNDEFINED", JSM::BOUNDARY_VIOLATION},
        {JSM::H00, "", JSM::PROPER_TERMINATION},
        {JSM::EXPLICIT, "", JSM::PROPER_TERMINATION},
        {JSM::VALVE_FAILURE, "Ventil-Fehler", JSM::COMPONENT_FAILURE},
        {JSM::COMPRESSOR_FAILURE, "Kompressor-Fehler", JSM::COMPONENT_FAILURE},
        {JSM::PRESSURE_FAILURE, "Drucksensor fehlerhaft", JSM::COMPONENT_FAILURE},
        {JSM::DEPOT_FAILURE, "Fehler in Depot-Einheit", JSM::COMPONENT_FAILURE},
        {JSM::LACK_OF_DEPOT_SPACE, "Gasdepot zu voll", JSM::BOUNDARY_VIOLATION},
        {JSM::E09, "Eingangsdruck zu hoch für Rückpumpvorgang", JSM::BOUNDARY_VIOLATION},
        {JSM::PRESS_BALANCE_TIMEOUT, "Zeitüberschreitung bei Druckausgleich", JSM::BOUNDARY_VIOLATION},
        {JSM::UNUSED, "k.a.", JSM::BOUNDARY_VIOLATION},
        {JSM::HUMIDITY_FAILURE, "Feuchtesensor fehlerhaft", JSM::COMPONENT_FAILURE},
        {JSM::E22, "---", JSM::BOUNDARY_VIOLATION},
        {JSM::SO2_CONTAMINATION, "Gas stark kontaminiert\nSelbstreinigung wurde eingeleitet",
         JSM::BOUNDARY_VIOLATION},
        {JSM::E50, "UNDEFINED", JSM::BOUNDARY_VIOLATION},
        {JSM::SELFTEST_E63, "UNDEFINED", JSM::BOUNDARY_VIOLATION},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JSM::PrintStopCause(c.cause), QString::fromUtf8(c.text)) << c.cause;
        EXPECT_EQ(JSM::CategoryOf(c.cause), c.category) << c.cause;
    }
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_Q, 12, JSM::UNDEFINED), "Q12");
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_B, 4, JSM::E15), "B04-15");
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_P, 5, JSM::E51), "P05-51");
    EXPECT_EQ(JSM::PrintStateTag(JSM::TYPE_J, 104, JSM::H00), "J104-00");
}

// ---------------------------------------------------------------------------
// Starting and stopping

class JobStart : public ::testing::Test
{
protected:
    JobRig rig;
};

TEST_F(JobStart, AJobWithoutTypeStartsNothing)
{
    QSignalSpy started(&jobSTM, &JSM::Started);
    EXPECT_FALSE(rig.Start(JSM::TYPE_0));
    EXPECT_FALSE(rig.Start(JSM::Type('X')));
    EXPECT_EQ(rig.startLog, "");
    EXPECT_EQ(rig.startWrites, "");
    EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_0);
    EXPECT_EQ(jobSTM.GetPhase(), VZ::INVALID);
    EXPECT_EQ(jobSTM.GetProgress(), VZ::INVALID);
    EXPECT_EQ(started.count(), 0);
    jobSTM.Stop(); // idle: nothing
    EXPECT_EQ(rig.Words(), "");
}

TEST_F(JobStart, StartLoadsTheTablesHomesTheValvesAndIgnoresASecondStart)
{
    settings.sensPassageTime = 450;
    QSignalSpy started(&jobSTM, &JSM::Started);
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    EXPECT_EQ(rig.startLog, Head("Job B initiated"));
    EXPECT_EQ(rig.startWrites, "HOME");
    EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_B);
    EXPECT_EQ(jobSTM.GetPhase(), 0);
    EXPECT_EQ(jobSTM.GetProgress(), 0);
    EXPECT_EQ(JobRig::SecsTotal(), 470);
    EXPECT_EQ(jobSTM.GetRemaining(), VZ::Time(470));
    EXPECT_EQ(jobSTM.GetElapsed(), VZ::Time(0u));
    EXPECT_EQ(JobRig::TimeTable(4), 450);
    EXPECT_EQ(JobRig::TimeTable(6), 112);
    EXPECT_EQ(JobRig::PressureTable(3), settings.limitMaxInletPress[Pressure::BAR]);
    EXPECT_EQ(JobRig::PressureTable(5), F3(1.15));
    EXPECT_EQ(JobRig::PressureTable(6), F3(0.015));
    EXPECT_EQ(JobRig::PressureTable(7), F3(1.2));
    EXPECT_EQ(started.count(), 1);

    settings.sensPassageTime = 30;
    jobSTM.Start(JSM::TYPE_C); // runs already: ignored
    EXPECT_EQ(rig.Words(), "");
    EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_B);
    EXPECT_EQ(JobRig::SecsTotal(), 470);
    EXPECT_EQ(started.count(), 1);
}

TEST_F(JobStart, TotalsOfEveryJobType)
{
    settings.sensPassageTime = 450;
    struct Case
    {
        JSM::Type type;
        SInt32 total[3]; // Orvane, Pellix, Tavrin
    };
    const Case cases[] = {
        {JSM::TYPE_B, {470, 470, 470}}, {JSM::TYPE_C, {470, 470, 470}},    {JSM::TYPE_D, {308, 308, 308}},
        {JSM::TYPE_E, {308, 308, 308}}, {JSM::TYPE_F, {307, 307, 307}},    {JSM::TYPE_H, {44, 44, 44}},
        {JSM::TYPE_J, {630, 630, 630}}, {JSM::TYPE_K, {3598, 3598, 3598}}, {JSM::TYPE_L, {3598, 3598, 3598}},
        {JSM::TYPE_P, {297, 304, 304}}, {JSM::TYPE_Q, {1459, 1554, 1479}}, {JSM::TYPE_R, {178, 178, 178}},
    };
#if PRODUCT_ORVANE
    const int product = 0;
#elif PRODUCT_PELLIX
    const int product = 1;
#else
    const int product = 2;
#endif
    for (const Case& c : cases) {
        ASSERT_TRUE(rig.Start(c.type)) << char(c.type);
        EXPECT_EQ(JobRig::SecsTotal(), c.total[product]) << char(c.type);
        jobSTM.Stop();
    }
}

// A passage time from an edited settings file is kept within 30 to 3000 s:
// below, the flow would record at once; above, its time-out would never run
// out.
TEST_F(JobStart, PassageTimeIsKeptWithinItsRange)
{
    const struct
    {
        SInt32 setting, used;
    } cases[] = {{-5, 30}, {0, 30}, {29, 30}, {30, 30}, {3000, 3000}, {3001, 3000}, {999999, 3000}};
    for (const auto& c : cases) {
        settings.sensPassageTime = c.setting;
        for (JSM::Type t : {JSM::TYPE_B, JSM::TYPE_C}) {
            ASSERT_TRUE(rig.Start(t));
            EXPECT_EQ(JobRig::TimeTable(4), c.used) << c.setting;
            EXPECT_EQ(JobRig::SecsTotal(), c.used + 20) << c.setting;
            jobSTM.Stop();
        }
    }
}

TEST_F(JobStart, SO2LimitIs95PercentOfTheSensorRange)
{
    ASSERT_TRUE(rig.Start(JSM::TYPE_C));
    EXPECT_EQ(JobRig::SO2Limit(), VZ::INVALID); // no sensor
    jobSTM.Stop();
    rig.dev.SetSensor(P::SENSOR_SO2, 2, 0, 50, 1000);
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    EXPECT_EQ(JobRig::SO2Limit(), F3(47.5));
}

// Orvane: Progress(0) and Started at the start, Progress as it grows, and at
// the end Progress(100), Stopped, Progress(100) once more. Pellix and
// Tavrin: Started and Changed, Changed as the progress grows, Changed before
// Stopped, and a last Changed with the progress of an idle machine.
TEST_F(JobStart, SignalsOfAJobRunToItsEnd)
{
    std::vector<std::string> events;
    QObject receiver;
    QObject::connect(&jobSTM, &JSM::Started, &receiver, [&] { events.push_back("Started"); });
    QObject::connect(&jobSTM, &JSM::Stopped, &receiver, [&] {
        EXPECT_FALSE(jobSTM.IsRunning());
        EXPECT_EQ(jobSTM.GetType(), JSM::TYPE_0);
        events.push_back("Stopped");
    });
#if PRODUCT_ORVANE
    QObject::connect(&jobSTM, &JSM::Progress, &receiver,
                     [&](int p) { events.push_back("Progress " + std::to_string(p)); });
#else
    QObject::connect(&jobSTM, &JSM::Changed, &receiver,
                     [&] { events.push_back("Changed " + std::to_string(jobSTM.GetProgress())); });
#endif
    rig.SetPressure(P::PRESSENS_INLET, 4);
    ASSERT_TRUE(rig.Start(JSM::TYPE_F)); // 307 s planned; ends in its 10th second here
    JobRig::Actions actions{{5, [](JobRig& r) { r.SetPressure(P::PRESSENS_INLET, 1.2); }}};
    const std::vector<JobRig::Step> steps = rig.Run(actions, 400);
    ASSERT_EQ(steps.size(), 10u);
#if PRODUCT_ORVANE
    const std::vector<std::string> expected = {"Progress 0", "Started",      "Progress 1", "Progress 2",
                                               "Progress 3", "Progress 100", "Stopped",    "Progress 100"};
#else
    const std::vector<std::string> expected = {"Started",   "Changed 0", "Changed 1", "Changed 2",
                                               "Changed 3", "Changed 3", "Stopped",   "Changed 0"};
#endif
    EXPECT_EQ(events, expected);
}

TEST_F(JobStart, ElapsedAndRemainingTime)
{
    settings.sensPassageTime = 100;
    ASSERT_TRUE(rig.Start(JSM::TYPE_C));
    for (int i = 0; i < 4; ++i)
        rig.Tick();
    EXPECT_EQ(jobSTM.GetElapsed(), VZ::Time(4u));
    EXPECT_EQ(jobSTM.GetRemaining(), VZ::Time(116u));
    jobSTM.Stop();
    EXPECT_EQ(jobSTM.GetProgress(), VZ::INVALID);
#if PRODUCT_ORVANE
    EXPECT_EQ(jobSTM.GetRemaining(), VZ::Time(0u)); // the elapsed seconds take the total
#else
    EXPECT_FALSE(jobSTM.GetRemaining().IsValid());
#endif
}

// ---------------------------------------------------------------------------
// The helpers of the phase handlers

class JobHelpers : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(rig.Start(JSM::TYPE_F)); }
    void ExpectEnded(JSM::StopCause cause)
    {
        EXPECT_FALSE(jobSTM.IsRunning());
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, cause);
    }
    JobRig rig;
};

TEST_F(JobHelpers, PressureCheckLinesAndVerdicts)
{
    struct Case
    {
        P::PressureSensor sensor;
        double reading;
        bool greater;
        double threshold;
        const char* line;
        bool result;
    };
    const Case cases[] = {
        {P::PRESSENS_INLET, 2.35, true, 1.5, "Check P1 (inlet): 2.350 > 1.500 bar [yes]", true},
        {P::PRESSENS_INLET, 1.5, true, 1.5, "Check P1 (inlet): 1.500 > 1.500 bar [no]", false},
        {P::PRESSENS_BACK, 0.014, false, 0.015, "Check P2 (back) : 0.014 < 0.015 bar [yes]", true},
        {P::PRESSENS_OPERATION, 1.013, true, 1.5, "Check P3 (oper.): 1.013 > 1.500 bar [no]", false},
        {P::PRESSENS_DEPOT, -0.2, false, -0.06, "Check P4 (depot): -0.200 < -0.060 bar [yes]", true},
        {P::PRESSENS_P5, 0, true, 0, "Check P5: 0.000 > 0.000 bar [no]", false},
    };
    for (const Case& c : cases) {
        rig.SetPressure(c.sensor, c.reading);
        const JobRig::Said s = rig.CheckPressure(c.sensor, c.greater, F3(c.threshold));
        EXPECT_EQ(s.log, Detail(c.line));
        EXPECT_EQ(s.result, c.result) << c.line;
    }
    EXPECT_TRUE(jobSTM.IsRunning());
}

TEST(JobHelperFailures, UnusableValuesEndTheJobWithTheirCause)
{
    struct Case
    {
        const char* what;
        std::function<JobRig::Said(JobRig&)> call;
        const char* line;
        JSM::StopCause cause;
    };
    const Case cases[] = {
        {"threshold missing", [](JobRig& r) { return r.CheckPressure(P::PRESSENS_INLET, true, FixPnt3()); },
         "Check P1 (inlet): 1.013 > --- bar [error]", JSM::PRESSURE_FAILURE},
        {"reading missing",
         [](JobRig& r) {
             r.PressureMissing(P::PRESSENS_P5);
             return r.CheckPressure(P::PRESSENS_P5, false, F3(1));
         },
         "Check P5: --- < 1.000 bar [error]", JSM::PRESSURE_FAILURE},
        {"unknown pressure sensor",
         [](JobRig& r) { return r.CheckPressure(P::PressureSensor(7), true, F3(1)); }, "Check ",
         JSM::UNDEFINED},
        {"filling level missing",
         [](JobRig& r) {
             r.SetDepotLevel(101);
             return r.CheckDepotFillingLevel(true, 75);
         },
         "Check depot filling level --- > 75 % [error]", JSM::DEPOT_FAILURE},
        {"humidity missing", [](JobRig& r) { return r.CheckHumidity(true, F3(-20)); },
         "Check humidity --- [error]", JSM::HUMIDITY_FAILURE},
        {"air pressure threshold missing", [](JobRig& r) { return r.CheckAirPressure(true, FixPnt3()); },
         "Check PU (air pressure): [error]", JSM::PRESSURE_FAILURE},
        {"SO2 limit missing",
         [](JobRig& r) {
             r.SetSO2(3);
             return r.CheckSensorValue(P::SENSOR_SO2, true, FixPnt3());
         },
         "Check SO2: 3.000 > --- [error]", JSM::PRESSURE_FAILURE},
        {"stored pressure missing",
         [](JobRig& r) {
             r.PressureMissing(P::PRESSENS_DEPOT);
             return r.StorePressure(P::PRESSENS_DEPOT);
         },
         "P4 (depot)  sensor error", JSM::PRESSURE_FAILURE},
        {"deviation from nothing stored",
         [](JobRig& r) { return r.CheckPressureDeviationPerc(90, P::PRESSENS_INLET, 102); },
         "Check deviation failed (value out of bounds)", JSM::UNDEFINED},
        {"humidity deviation with its limits swapped",
         [](JobRig& r) { return r.CheckHumidityDeviation(F3(1), F3(-1)); },
         "Check humidity deviation failed (value out of bounds)", JSM::UNDEFINED},
        {"valve write fails",
         [](JobRig& r) {
             r.FailWrites(2); // the write and its repetition
             return r.SetValve(P::VALVE_DEPOT, true);
         },
         "Open valve V4 (depot) [failed]", JSM::VALVE_FAILURE},
        {"compressor write fails",
         [](JobRig& r) {
             r.FailWrites(2); // the write and its repetition
             return r.SetCompressor(true);
         },
         "Start Compressor [failed]", JSM::COMPRESSOR_FAILURE},
        {"valve VL write fails",
         [](JobRig& r) {
             r.FailWrites(2); // the write and its repetition
             return r.SetValveL(false);
         },
         "Close value VL [failed]", JSM::VALVE_FAILURE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JobRig r;
        ASSERT_TRUE(r.Start(JSM::TYPE_F));
        const JobRig::Said s = c.call(r);
        EXPECT_TRUE(Has(s.log, Detail(c.line))) << s.log;
        EXPECT_FALSE(jobSTM.IsRunning());
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, c.cause);
        // Every helper after the end is inert: no line, no write, false.
        r.dev.ClearLog();
        const JobRig::Said after = r.CheckPressure(P::PRESSENS_INLET, true, F3(0));
        EXPECT_FALSE(after.result);
        EXPECT_EQ(after.log, "");
        EXPECT_EQ(r.SetValve(P::VALVE_MAIN, true).log, "");
        EXPECT_EQ(r.Words(), "");
    }
}

TEST_F(JobHelpers, SensorChecksSkipWhatIsMissingOrSwitchedOff)
{
    JobRig::Said s = rig.CheckSensorValue(P::SENSOR_SO2, true, F3(95));
    EXPECT_EQ(s.log, Detail("Check SO2: [not available]"));
    EXPECT_FALSE(s.result);
    rig.SetSO2(96);
    s = rig.CheckSensorValue(P::SENSOR_SO2, true, F3(95));
    EXPECT_EQ(s.log, Detail("Check SO2: 96.000 > 95.000 [yes]"));
    EXPECT_TRUE(s.result);
    inspectionMode = true;
    s = rig.CheckSensorValue(P::SENSOR_SO2, true, F3(95));
    EXPECT_EQ(s.log, Detail("Check SO2: [disabled (Inspec.Mode)]"));
    EXPECT_FALSE(s.result);
    inspectionMode = false;
    s = rig.CheckSensorValue(P::Sensor(9), true, F3(95));
    EXPECT_EQ(s.log, Detail("Check "));
    EXPECT_FALSE(s.result);
    EXPECT_TRUE(jobSTM.IsRunning());
}

TEST_F(JobHelpers, DepotHumidityAndAirPressureChecks)
{
    rig.SetDepotLevel(75);
    JobRig::Said s = rig.CheckDepotFillingLevel(true, 75);
    EXPECT_EQ(s.log, Detail("Check depot filling level 75 > 75 % [no]"));
    rig.SetDepotLevel(76);
    EXPECT_TRUE(rig.CheckDepotFillingLevel(true, 75).result);
    s = rig.CheckAirPressure(false, F3(1.1));
    EXPECT_EQ(s.log, Detail("Check PU (air pressure): 1.013 < 1.100 bar [yes]"));
    EXPECT_TRUE(s.result);
    rig.dev.SetSensor(P::SENSOR_HUM, 0, -100, 20, -40000);
    s = rig.CheckHumidity(false, F3(-35));
    EXPECT_EQ(s.log, Detail("Check humidity -40.000 < -35.000 °C [yes]"));
    EXPECT_TRUE(s.result);
    EXPECT_TRUE(jobSTM.IsRunning());
}

TEST_F(JobHelpers, StoredValuesAndDeviations)
{
    rig.SetPressure(P::PRESSENS_OPERATION, 8);
    EXPECT_EQ(rig.StorePressure(P::PRESSENS_OPERATION).log, Detail("P3 (oper.)  = 8.000 bar, value stored"));
    EXPECT_EQ(JobRig::StoredPressure(), F3(8));
    rig.SetPressure(P::PRESSENS_OPERATION, 7.65);
    JobRig::Said s = rig.CheckPressureDeviationPerc(90, P::PRESSENS_OPERATION, 102);
    EXPECT_EQ(s.log, Detail("Check deviation  d(8.000,7.650),  90% < 95% < 102%:  [yes]"));
    EXPECT_TRUE(s.result);
    EXPECT_FALSE(rig.CheckPressureDeviationPerc(96, P::PRESSENS_OPERATION, 102).result);
    s = rig.CheckPressureDeviationVal(F3(0.3), P::PRESSENS_OPERATION, F3(0.4));
    EXPECT_EQ(s.log, Detail("Check deviation  d(8.000,7.650),  0.300 < 0.350 < 0.400 [Bar]:  [yes]"));
    EXPECT_TRUE(s.result);

    rig.dev.SetSensor(P::SENSOR_HUM, 0, -100, 20, -40000);
    EXPECT_EQ(rig.StoreHumidity().log, Detail("Store humidity value -40.000 °C"));
    rig.dev.SetValue(P::SENSOR_HUM, -38000); // the driver gives whole degrees
    s = rig.CheckHumidityDeviation(F3(1), F3(3));
    EXPECT_EQ(s.log,
              Detail("Check humidity deviation  d(-40.000,-38.000),  1.000 < 2.000 < 3.000 [°C]:  [yes]"));
    EXPECT_TRUE(s.result);
    EXPECT_TRUE(jobSTM.IsRunning());
    // A stored pressure of 0 cannot carry a percentage.
    rig.SetPressure(P::PRESSENS_INLET, 0);
    rig.StorePressure(P::PRESSENS_INLET);
    EXPECT_FALSE(rig.CheckPressureDeviationPerc(90, P::PRESSENS_INLET, 102).result);
    ExpectEnded(JSM::UNDEFINED);
}

TEST_F(JobHelpers, ActuatorsWriteAndLog)
{
    rig.dev.ClearLog();
    EXPECT_EQ(rig.SetValve(P::VALVE_PR_OUTLET, true).log, Detail("Open valve V5 (pr-outlet) [ok]"));
    EXPECT_EQ(rig.SetValve(P::VALVE_PR_OUTLET, true).log, Detail("Open valve V5 (pr-outlet) [ok]"));
    EXPECT_EQ(rig.SetValve(P::VALVE_FREERUN, false).log, Detail("Close value V6 (freerun) [ok]"));
    EXPECT_EQ(rig.SetCompressor(true).log, Detail("Start Compressor [ok]"));
    EXPECT_EQ(rig.SetCompressor(false).log, Detail("Stop Compressor [ok]"));
    EXPECT_EQ(rig.SetValveL(true).log, Detail("Open valve VL [ok]"));
    EXPECT_EQ(rig.Words(), "V5+ V5+ V6- C+ C- VL+");
    EXPECT_TRUE(jobSTM.IsRunning());
}

TEST_F(JobHelpers, PhaseControlTimeoutAndCounter)
{
    // Pauses of 0 and 1 s mean the next second; 3 s two seconds more.
    EXPECT_EQ(rig.NextPhaseAfterPause(1).log, "");
    EXPECT_EQ(jobSTM.GetPhase(), 1);
    EXPECT_EQ(JobRig::PauseLeft(), 0u);
    EXPECT_EQ(rig.NextPhaseAfterPause(3601).log, "");
    EXPECT_EQ(rig.NextPhaseAfterPause(3).log, Detail("Pause: 3"));
    EXPECT_EQ(jobSTM.GetPhase(), 3);
    EXPECT_EQ(JobRig::PauseLeft(), 2u);
    EXPECT_EQ(rig.GotoPhaseAfterPause(5, 9).log, Detail("Continue with phase 9 after pause: 5"));
    EXPECT_EQ(jobSTM.GetPhase(), 9);
    EXPECT_EQ(JobRig::PauseLeft(), 4u);
    EXPECT_EQ(rig.GotoPhase(2).log, Detail("Goto phase 2"));
    EXPECT_EQ(jobSTM.GetPhase(), 2);

    EXPECT_EQ(rig.SetTimeout(3600).log, Detail("Set timeout to EXPIRED"));
    EXPECT_EQ(rig.HasTimeout().log, Detail("Timeout: ---"));
    EXPECT_FALSE(rig.HasTimeout().result);
    EXPECT_EQ(rig.CheckTimeout(true, 5).log, Detail("Check timeout ---"));
    EXPECT_EQ(rig.SetTimeout(3590).log, Detail("Set timeout to 3590 s"));
    JobRig::Said s = rig.CheckTimeout(true, 100);
    EXPECT_EQ(s.log, Detail("Check timeout 3590 > 100 [yes]"));
    EXPECT_TRUE(s.result);
    EXPECT_EQ(rig.CheckTimeout(false, 3600).log, Detail("Check timeout 3590  </> 3600 [error]"));
    EXPECT_EQ(rig.CheckTimeout(false, 100).log, Detail("Check timeout 3590 < 100 [no]"));
    rig.SetTimeout(0);
    s = rig.HasTimeout();
    EXPECT_EQ(s.log, Detail("Timeout: 0"));
    EXPECT_TRUE(s.result);

    rig.SetCounter(10000);
    EXPECT_EQ(JobRig::Counter(), VZ::INVALID);
    EXPECT_EQ(rig.IsCounterZero().log, Detail("Counter: ..."));
    EXPECT_FALSE(rig.IsCounterZero().result);
    rig.SetCounter(1);
    rig.DecCounter();
    rig.DecCounter();
    s = rig.IsCounterZero();
    EXPECT_EQ(s.log, Detail("Counter: 0"));
    EXPECT_TRUE(s.result);
}

TEST_F(JobHelpers, TimeoutCountsOnlyRunningSeconds)
{
    // Job F's phase 2 arms 300 s and checks every second: it times out in
    // its 300th running second, after a pause of one second and its entry.
    jobSTM.Stop();
    rig.SetPressure(P::PRESSENS_INLET, 3);
    ASSERT_TRUE(rig.Start(JSM::TYPE_F));
    const std::vector<JobRig::Step> steps = rig.Run({}, 400);
    EXPECT_EQ(steps.back().tick, 302);
    EXPECT_TRUE(Has(steps[1].log, Detail("Set timeout to 300 s")));
    EXPECT_TRUE(Has(steps[2].log, Detail("Timeout: 299")));
    EXPECT_TRUE(Has(steps.back().log, Detail("Timeout: 0")));
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::PRESS_BALANCE_TIMEOUT);
}

// The pump-back count goes through the driver, which keeps the stored count
// when it cannot read it.
TEST_F(JobHelpers, PumpBackCounter)
{
    const struct
    {
        std::vector<VZ::UInt08> stored;
        const char* written;
    } cases[] = {{{0x75, 0x30}, "PB=30000"}, {{0x00, 0x07}, "PB=8"}, {{0x80, 0x00}, "PB=0"}};
    for (const auto& c : cases) {
        rig.dev.Set(srvAccStorings.GetLoc(), c.stored);
        testing::internal::CaptureStdout();
        // Pellix and Tavrin read the count only here.
        const bool connected = marloDev.Connect(MarloDev::MODE_APPL);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(connected);
        rig.dev.ClearLog();
        IncPumpBackProcesses();
        EXPECT_EQ(rig.Words(), c.written);
    }
}

// ---------------------------------------------------------------------------
// Job B, C and F tick by tick. With a passage time of 40 s the flow runs in
// ticks 9 to 48; after tick t of the flow 48 - t seconds are left.

const int T = 40;
const int recordAfter = 38;      // a violation from tick 39 on still records (less than 10 s left)
const int stopRecordsAfter = 28; // an explicit stop from tick 29 on records (less than 20 s left)

JobRig::Timeline NominalMeasurement(bool depot)
{
    JobRig::Timeline t;
    const std::string flowValves = depot ? "V2+ V3+ V4+" : "V2+ V3+";
    const std::string closeValves = depot ? "V2- V3- V4-" : "V2- V3-";
    t.writes = {{2, "V1+"}, {6, flowValves}, {T + 9, "V1-"}, {T + 19, closeValves}, {T + 20, "HOME"}};
    t.phases = {{1, 1}, {2, 2}, {5, 3}, {6, 4}, {T + 8, 5}, {T + 9, 6}, {T + 19, 7}, {T + 20, VZ::INVALID}};
    t.endTick = T + 20;
    t.cause = JSM::COMPLETED;
    t.category = JSM::PROPER_TERMINATION;
    t.lastPhase = 7;
    t.recordTick = T + 8;
    return t;
}

// The device of a measurement: the compartment at 4 bar once the main valve
// is open, a plugged SO2 sensor reading 1 ppm (limit 95 ppm).
JobRig::Actions Sample()
{
    return {{0, [](JobRig& r) { r.SetSO2(1); }}, {3, [](JobRig& r) { r.SetPressure(P::PRESSENS_INLET, 4); }}};
}

struct JobCase
{
    const char* what;
    JSM::Type type;
    JobRig::Actions actions;
    JobRig::Timeline timeline;
    const char* logLine = nullptr; // a line the run must show
};

std::string LogOfSteps(const std::vector<JobRig::Step>& steps)
{
    std::string log;
    for (const JobRig::Step& s : steps)
        log += s.log;
    return log;
}

void RunCases(const std::vector<JobCase>& cases)
{
    for (const JobCase& c : cases) {
        SCOPED_TRACE(c.what);
        JobRig rig;
        settings.sensPassageTime = T;
        ASSERT_TRUE(rig.Start(c.type, c.actions));
        const std::vector<JobRig::Step> steps = rig.Run(c.actions, 400);
        JobRig::Check(steps, c.timeline);
        EXPECT_EQ(jobSTM.GetSnapshot().type, c.type);
        if (c.logLine) {
            std::string log;
            for (const JobRig::Step& s : steps)
                log += s.log;
            EXPECT_TRUE(Has(log, Detail(c.logLine))) << log;
        }
    }
}

TEST(JobB, NominalRunAndEveryStopCause)
{
    using S = JSM;
    const JobRig::Timeline n = NominalMeasurement(true);
    const JobRig::Actions a = Sample();
    // A full depot late in the flow ends the flow as if its time were over.
    JobRig::Timeline depotFullLate = n;
    depotFullLate.writes = {{2, "V1+"}, {6, "V2+ V3+ V4+"}, {41, "V1-"}, {51, "V2- V3- V4-"}, {52, "HOME"}};
    depotFullLate.phases = {{1, 1}, {2, 2}, {5, 3}, {6, 4}, {40, 5}, {41, 6}, {51, 7}, {52, VZ::INVALID}};
    depotFullLate.endTick = 52;
    depotFullLate.recordTick = 40;
    const std::vector<JobCase> cases = {
        {"nominal", S::TYPE_B, a, n, "Check depot filling level 10 > 75 % [no]"},
        {"depot level 75 % is not too full", S::TYPE_B, With(a, 1, [](JobRig& r) { r.SetDepotLevel(75); }), n},
        {"inlet exactly at its lowest in the flow", S::TYPE_B, With(a, 20, Press(P::PRESSENS_INLET, 1.15)), n},
        {"no SO2 sensor", S::TYPE_B, {{3, Press(P::PRESSENS_INLET, 4)}}, n, "Check SO2: [not available]"},
        {"SO2 check off in inspection mode", S::TYPE_B,
         With(With(a, 20, [](JobRig& r) { r.SetSO2(99); }), 1, [](JobRig&) { inspectionMode = true; }), n,
         "Check SO2: [disabled (Inspec.Mode)]"},
        // Phase 0: no valve opens.
        {"inlet pressure left", S::TYPE_B, With(a, 1, Press(P::PRESSENS_INLET, 1.6)),
         n.EndedAt(1, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 0)},
        {"operating pressure left", S::TYPE_B, With(a, 1, Press(P::PRESSENS_OPERATION, 1.501)),
         n.EndedAt(1, S::OPER_OVERPRESSURE, S::BOUNDARY_VIOLATION, 0)},
        {"depot under pressure", S::TYPE_B, With(a, 1, Press(P::PRESSENS_DEPOT, 0.021)),
         n.EndedAt(1, S::DEPOT_OVERPRESSURE, S::BOUNDARY_VIOLATION, 0)},
        {"depot 76 % full", S::TYPE_B, With(a, 1, [](JobRig& r) { r.SetDepotLevel(76); }),
         n.EndedAt(1, S::LACK_OF_DEPOT_SPACE, S::BOUNDARY_VIOLATION, 0)},
        {"depot level unreadable", S::TYPE_B, With(a, 1, [](JobRig& r) { r.SetDepotLevel(200); }),
         n.EndedAt(1, S::DEPOT_FAILURE, S::COMPONENT_FAILURE, 0), "Check depot filling level --- > 75 % [error]"},
        {"first true check decides", S::TYPE_B,
         With(With(a, 1, Press(P::PRESSENS_OPERATION, 2)), 1, Press(P::PRESSENS_INLET, 2)),
         n.EndedAt(1, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 0)},
        // Phase 2: the inlet after the main valve opened.
        {"compartment pressure too low", S::TYPE_B, With(a, 4, Press(P::PRESSENS_INLET, 1.199)),
         n.EndedAt(5, S::INLET_UNDERPRESSURE, S::BOUNDARY_VIOLATION, 2)},
        {"compartment pressure too high", S::TYPE_B, With(a, 4, Press(P::PRESSENS_INLET, 33.001)),
         n.EndedAt(5, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 2)},
        // Phase 4, the flow: before and after the recording threshold.
        {"inlet too high early", S::TYPE_B, With(a, 20, Press(P::PRESSENS_INLET, 34)),
         n.EndedAt(20, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"inlet too low just before the threshold", S::TYPE_B, With(a, recordAfter, Press(P::PRESSENS_INLET, 1.1)),
         n.EndedAt(recordAfter, S::INLET_UNDERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"inlet too low just after the threshold", S::TYPE_B,
         With(a, recordAfter + 1, Press(P::PRESSENS_INLET, 1.1)), [&] {
             JobRig::Timeline t = n.EndedAt(recordAfter + 1, S::INLET_UNDERPRESSURE, S::BOUNDARY_VIOLATION, 4);
             t.recordTick = recordAfter + 1;
             return t;
         }()},
        {"back pressure too high", S::TYPE_B, With(a, 20, Press(P::PRESSENS_BACK, 0.016)),
         n.EndedAt(20, S::BACK_OVERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"back pressure and SO2 high: the first decides", S::TYPE_B,
         With(With(a, 20, Press(P::PRESSENS_BACK, 0.016)), 20, [](JobRig& r) { r.SetSO2(96); }),
         n.EndedAt(20, S::BACK_OVERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"depot full early", S::TYPE_B, With(a, 30, Press(P::PRESSENS_DEPOT, 0.016)),
         n.EndedAt(30, S::DEPOT_OVERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"depot full late", S::TYPE_B, With(a, 40, Press(P::PRESSENS_DEPOT, 0.016)), depotFullLate},
        {"contaminated gas early", S::TYPE_B, With(a, 9, [](JobRig& r) { r.SetSO2(95.001); }),
         n.EndedAt(9, S::SO2_CONTAMINATION, S::BOUNDARY_VIOLATION, 4)},
        {"contaminated gas late", S::TYPE_B, With(a, 45, [](JobRig& r) { r.SetSO2(96); }), [&] {
             JobRig::Timeline t = n.EndedAt(45, S::SO2_CONTAMINATION, S::BOUNDARY_VIOLATION, 4);
             t.recordTick = 45;
             return t;
         }()},
        // Stopped by the operator in the flow: records with less than half
        // of the passage time left.
        {"stopped before half the flow", S::TYPE_B,
         With(a, stopRecordsAfter + 1, [](JobRig&) { jobSTM.Stop(); }),
         n.EndedAt(stopRecordsAfter + 1, S::EXPLICIT, S::PROPER_TERMINATION, 4)},
        {"stopped after half the flow", S::TYPE_B, With(a, stopRecordsAfter + 2, [](JobRig&) { jobSTM.Stop(); }),
         [&] {
             JobRig::Timeline t = n.EndedAt(stopRecordsAfter + 2, S::EXPLICIT, S::PROPER_TERMINATION, 4);
             t.recordTick = stopRecordsAfter + 2;
             return t;
         }()},
        {"stopped in the pause before the flow", S::TYPE_B, With(a, 7, [](JobRig&) { jobSTM.Stop(); }),
         n.EndedAt(7, S::EXPLICIT, S::PROPER_TERMINATION, 4)},
    };
    RunCases(cases);
}

TEST(JobC, NominalRunAndEveryStopCause)
{
    using S = JSM;
    const JobRig::Timeline n = NominalMeasurement(false);
    const JobRig::Actions a = Sample();
    const auto late = [](JobRig::Timeline t, int tick) {
        t.recordTick = tick;
        return t;
    };
    const std::vector<JobCase> cases = {
        {"nominal", S::TYPE_C, a, n},
        {"a full depot does not matter", S::TYPE_C,
         With(With(a, 1, [](JobRig& r) { r.SetDepotLevel(100); }), 1, Press(P::PRESSENS_DEPOT, 0.5)), n},
        {"inlet pressure left", S::TYPE_C, With(a, 1, Press(P::PRESSENS_INLET, 1.6)),
         n.EndedAt(1, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 0)},
        {"operating pressure left", S::TYPE_C, With(a, 1, Press(P::PRESSENS_OPERATION, 1.6)),
         n.EndedAt(1, S::OPER_OVERPRESSURE, S::BOUNDARY_VIOLATION, 0)},
        {"compartment pressure too low", S::TYPE_C, With(a, 4, Press(P::PRESSENS_INLET, 1.1)),
         n.EndedAt(5, S::INLET_UNDERPRESSURE, S::BOUNDARY_VIOLATION, 2)},
        {"compartment pressure too high", S::TYPE_C, With(a, 4, Press(P::PRESSENS_INLET, 40)),
         n.EndedAt(5, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 2)},
        {"inlet too low early", S::TYPE_C, With(a, 12, Press(P::PRESSENS_INLET, 1.149)),
         n.EndedAt(12, S::INLET_UNDERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"inlet too high late", S::TYPE_C, With(a, 47, Press(P::PRESSENS_INLET, 34)),
         late(n.EndedAt(47, S::INLET_OVERPRESSURE, S::BOUNDARY_VIOLATION, 4), 47)},
        {"back pressure too high", S::TYPE_C, With(a, 20, Press(P::PRESSENS_BACK, 0.016)),
         n.EndedAt(20, S::BACK_OVERPRESSURE, S::BOUNDARY_VIOLATION, 4)},
        {"back pressure and SO2 high: the last decides", S::TYPE_C,
         With(With(a, 20, Press(P::PRESSENS_BACK, 0.016)), 20, [](JobRig& r) { r.SetSO2(96); }),
         n.EndedAt(20, S::SO2_CONTAMINATION, S::BOUNDARY_VIOLATION, 4)},
        {"contaminated gas with 8 s left", S::TYPE_C, With(a, 40, [](JobRig& r) { r.SetSO2(96); }),
         late(n.EndedAt(40, S::SO2_CONTAMINATION, S::BOUNDARY_VIOLATION, 4), 40)},
        {"contaminated gas with 10 s left", S::TYPE_C, With(a, 38, [](JobRig& r) { r.SetSO2(96); }),
         n.EndedAt(38, S::SO2_CONTAMINATION, S::BOUNDARY_VIOLATION, 4)},
        // A later check of the same second ends the job (an SO2 sensor
        // plugged after the start has no limit): nothing is recorded after
        // the end.
        {"a later check ended the job",
         S::TYPE_C,
         {{3, Press(P::PRESSENS_INLET, 4)},
          {45, Press(P::PRESSENS_INLET, 1.1)},
          {45, [](JobRig& r) { r.SetSO2(1); }}},
         n.EndedAt(45, S::PRESSURE_FAILURE, S::COMPONENT_FAILURE, 4),
         "Check SO2: 1.000 > --- [error]"},
        {"stopped after half the flow", S::TYPE_C, With(a, 40, [](JobRig&) { jobSTM.Stop(); }),
         late(n.EndedAt(40, S::EXPLICIT, S::PROPER_TERMINATION, 4), 40)},
    };
    RunCases(cases);
}

// The record a measurement job leaves: the readings of the second in which
// it was taken, judged against the limits of the settings, whatever ended
// the job afterwards. The humidity sensor is judged in every product; a dry
// sample (dew point -40 °C) passes, a wet one (+10 °C) fails.
TEST(JobRecord, HoldsTheReadingsAndTheJudgementOfItsSecond)
{
    using S = JSM;
    const auto dewPoint = [](double celsius) {
        return [celsius](JobRig& r) { r.dev.SetSensor(P::SENSOR_HUM, 0, -100, 20, SInt32(celsius * 1000)); };
    };
    const JobRig::Actions dry = With(Sample(), 0, dewPoint(-40));
    struct Case
    {
        const char* what;
        JSM::Type type;
        JobRig::Actions actions;
        JSM::StopCause cause;
        int recordTick;
        Mea::Result result;
        Mea::Report humidity;
        double inlet; // bar at the record
    };
#if PRODUCT_ORVANE
    const Mea::Result contaminated = Mea::FAILED; // SO2 is judged
#else
    const Mea::Result contaminated = Mea::PASSED;
#endif
    const std::vector<Case> cases = {
        {"dry sample", S::TYPE_B, dry, S::COMPLETED, T + 8, Mea::PASSED, Mea::NORMAL, 4},
        {"wet sample", S::TYPE_C, With(Sample(), 0, dewPoint(10)), S::COMPLETED, T + 8, Mea::FAILED,
         Mea::ABOVE_MAX, 4},
        {"wet only after the record", S::TYPE_B, With(dry, T + 9, dewPoint(10)), S::COMPLETED, T + 8,
         Mea::PASSED, Mea::NORMAL, 4},
        {"no humidity sensor", S::TYPE_B, Sample(), S::COMPLETED, T + 8,
#if PRODUCT_ORVANE
         Mea::PASSED, // the SO2 reading alone is judged
#else
         Mea::NO_RESULT,
#endif
         Mea::NO_REPORT, 4},
        {"stopped after half the flow", S::TYPE_C, With(dry, 40, [](JobRig&) { jobSTM.Stop(); }), S::EXPLICIT,
         40, Mea::PASSED, Mea::NORMAL, 4},
        {"inlet too high late: the record keeps the reading", S::TYPE_C,
         With(dry, 47, Press(P::PRESSENS_INLET, 34)), S::INLET_OVERPRESSURE, 47, Mea::PASSED, Mea::NORMAL,
         34},
        {"contaminated late", S::TYPE_B, With(dry, 45, [](JobRig& r) { r.SetSO2(96); }), S::SO2_CONTAMINATION,
         45, contaminated, Mea::NORMAL, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JobRig rig;
        settings.sensPassageTime = T;
        settings.meaSaveNumber = 17;
        // A receiver of Stopped finds the machine idle and the record made.
        bool recordWhenStopped = false;
        const QMetaObject::Connection stopped = QObject::connect(&jobSTM, &JSM::Stopped, [&] {
            recordWhenStopped = !jobSTM.IsRunning() && !jobSTM.GetMea().IsEmpty();
        });
        ASSERT_TRUE(rig.Start(c.type, c.actions));
        const std::vector<JobRig::Step> steps = rig.Run(c.actions, 400);
        QObject::disconnect(stopped);
        EXPECT_TRUE(recordWhenStopped);
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, c.cause);
        int recorded = 0;
        for (const JobRig::Step& s : steps)
            if (s.recorded)
                recorded = s.tick;
        EXPECT_EQ(recorded, c.recordTick);
        JobRig::CheckRecord(steps, c.recordTick);
        const Mea& mea = jobSTM.GetMea();
        ASSERT_FALSE(mea.IsEmpty());
        EXPECT_EQ(mea.result, c.result);
        EXPECT_EQ(mea.reportHum, c.humidity);
        EXPECT_EQ(mea.pressureInlet[Pressure::BAR], F3(c.inlet));
        EXPECT_EQ(mea.sensPassageTime, T);
        EXPECT_EQ(mea.name.toStdString(), "MESSUNG 17");
        EXPECT_EQ(mea.limitMaxHumidity[Humidity::CELS], settings.limitMaxHumidity[Humidity::CELS]);
        EXPECT_EQ(settings.meaSaveNumber, 17); // saving counts on, recording does not
#if PRODUCT_ORVANE
        EXPECT_EQ(mea.reportSO2, c.cause == S::SO2_CONTAMINATION ? Mea::ABOVE_MAX : Mea::NORMAL);
#endif
    }
}

// Starting B or C empties the record of the last measurement; other jobs
// leave it as it is.
TEST(JobRecord, EmptiedWhenAMeasurementStarts)
{
    JobRig rig;
    settings.sensPassageTime = T;
    ASSERT_TRUE(rig.Start(JSM::TYPE_B, Sample()));
    rig.Run(Sample(), 400);
    ASSERT_FALSE(jobSTM.GetMea().IsEmpty());
    ASSERT_TRUE(rig.Start(JSM::TYPE_F));
    rig.Run({}, 400);
    EXPECT_EQ(jobSTM.GetSnapshot().type, JSM::TYPE_F);
    EXPECT_FALSE(jobSTM.GetMea().IsEmpty());
    EXPECT_EQ(jobSTM.GetMea().type, 'B');
    ASSERT_TRUE(rig.Start(JSM::TYPE_C));
    EXPECT_TRUE(jobSTM.GetMea().IsEmpty());
    jobSTM.Stop();
    EXPECT_TRUE(jobSTM.GetMea().IsEmpty());
}

// A passage time below the range from an edited settings file: the flow
// runs the shortest passage time, and the record says so.
TEST(JobRecord, PassageTimeOutsideTheRangeFlowsTheShortest)
{
    JobRig rig;
    settings.sensPassageTime = 5;
    ASSERT_TRUE(rig.Start(JSM::TYPE_C, Sample()));
    const std::vector<JobRig::Step> steps = rig.Run(Sample(), 400);
    JobRig::Timeline n = NominalMeasurement(false);
    n.writes = {{2, "V1+"}, {6, "V2+ V3+"}, {39, "V1-"}, {49, "V2- V3-"}, {50, "HOME"}};
    n.phases = {{1, 1}, {2, 2}, {5, 3}, {6, 4}, {38, 5}, {39, 6}, {49, 7}, {50, VZ::INVALID}};
    n.endTick = 50;
    n.recordTick = 38;
    JobRig::Check(steps, n);
    EXPECT_EQ(jobSTM.GetMea().sensPassageTime, CFG::SensPassageTimeMin);
}

TEST(JobF, BalanceAndEveryStopCause)
{
    using S = JSM;
    JobRig::Timeline n;
    n.writes = {{2, "V2+ V3+ V4+"}, {10, "V2-"}, {15, "HOME"}};
    n.phases = {{1, 1}, {2, 2}, {10, 3}, {15, VZ::INVALID}};
    n.endTick = 15;
    n.lastPhase = 3;
    JobRig::Timeline opened;
    opened.writes = {{2, "V2+ V3+ V4+"}};
    opened.phases = {{1, 1}, {2, 2}};
    const JobRig::Actions high = {{1, Press(P::PRESSENS_INLET, 4)}, {10, Press(P::PRESSENS_INLET, 1.2)}};
    JobRig::Timeline atOnce = n.EndedAt(1, S::COMPLETED, S::PROPER_TERMINATION, 0);
    JobRig::Timeline atLimit;
    atLimit.writes = {{2, "V2+ V3+ V4+"}, {3, "V2-"}, {8, "HOME"}};
    atLimit.phases = {{1, 1}, {2, 2}, {3, 3}, {8, VZ::INVALID}};
    atLimit.endTick = 8;
    atLimit.lastPhase = 3;
    JobRig::Timeline backLate = n;
    backLate.writes = {{2, "V2+ V3+ V4+"}, {20, "V2-"}, {25, "HOME"}};
    backLate.phases = {{1, 1}, {2, 2}, {20, 3}, {25, VZ::INVALID}};
    backLate.endTick = 25;
    const std::vector<JobCase> cases = {
        {"balanced after a while", S::TYPE_F, high, n, "Check P1 (inlet): 1.200 > 1.500 bar [no]"},
        {"nothing to balance",
         S::TYPE_F,
         {{1, Press(P::PRESSENS_INLET, 1.2)}, {1, Press(P::PRESSENS_BACK, 0.01)}},
         atOnce},
        {"inlet exactly at its limit", S::TYPE_F, {{1, Press(P::PRESSENS_INLET, 1.5)}}, atLimit},
        {"back pressure falls later",
         S::TYPE_F,
         {{1, Press(P::PRESSENS_BACK, 0.02)}, {20, Press(P::PRESSENS_BACK, 0.015)}},
         backLate,
         "Check P2 (back) : 0.020 > 0.015 bar [yes]"},
        {"never balanced",
         S::TYPE_F,
         {{1, Press(P::PRESSENS_INLET, 3)}},
         opened.EndedAt(302, S::PRESS_BALANCE_TIMEOUT, S::BOUNDARY_VIOLATION, 2)},
        {"back pressure sensor missing",
         S::TYPE_F,
         {{1, Press(P::PRESSENS_INLET, 4)}, {5, [](JobRig& r) { r.PressureMissing(P::PRESSENS_BACK); }}},
         n.EndedAt(5, S::PRESSURE_FAILURE, S::COMPONENT_FAILURE, 2)},
    };
    RunCases(cases);
}

// The limit of the back pressure comes from the settings at the start; a
// missing one ends the balance in its first check of P2.
TEST(JobF, MissingBackPressureLimit)
{
    JobRig rig;
    settings.limitMaxBkPress = Pressure();
    rig.SetPressure(P::PRESSENS_INLET, 1.2);
    ASSERT_TRUE(rig.Start(JSM::TYPE_F));
    const JobRig::Step s = rig.Tick();
    EXPECT_TRUE(Has(s.log, Detail("Check P2 (back) : 0.000 < --- bar [error]")));
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::PRESSURE_FAILURE);
    EXPECT_EQ(s.writes, "HOME");
}

// Component failures end any job in the next second that is not a pause,
// before its phase runs: a valve before a pressure sensor before the
// compressor.
TEST(JobComponents, FailuresEndTheJobInTheNextRunningSecond)
{
    using S = JSM;
    const JobRig::Timeline n = NominalMeasurement(true);
    const JobRig::Actions a = Sample();
    const auto valve = [](int v) { return [v](JobRig& r) { r.ValveFails(v); }; };
    const std::vector<JobCase> cases = {
        {"valve in the flow", S::TYPE_B, With(a, 20, valve(P::VALVE_FREERUN)),
         n.EndedAt(20, S::VALVE_FAILURE, S::COMPONENT_FAILURE, 4)},
        {"valve in a pause: found when the phase runs", S::TYPE_B, With(a, 3, valve(P::VALVE_MAIN)),
         [&] {
             // The job read the pressures last in tick 2.
             JobRig::Timeline t = n.EndedAt(5, S::VALVE_FAILURE, S::COMPONENT_FAILURE, 2);
             t.pressuresTick = 2;
             return t;
         }()},
        {"pressure sensor", S::TYPE_B, With(a, 20, [](JobRig& r) { r.PressureMissing(P::PRESSENS_P5); }),
         n.EndedAt(20, S::PRESSURE_FAILURE, S::COMPONENT_FAILURE, 4)},
        {"compressor late in the flow: no record", S::TYPE_B,
         With(a, 45, [](JobRig& r) { r.CompressorFails(); }),
         n.EndedAt(45, S::COMPRESSOR_FAILURE, S::COMPONENT_FAILURE, 4)},
        {"all three: the valve", S::TYPE_C,
         With(With(With(a, 30, [](JobRig& r) { r.CompressorFails(); }), 30,
                   [](JobRig& r) { r.PressureMissing(P::PRESSENS_INLET); }),
              30, valve(P::VALVE_DEPOT)),
         [] {
             JobRig::Timeline t =
                 NominalMeasurement(false).EndedAt(30, S::VALVE_FAILURE, S::COMPONENT_FAILURE, 4);
             t.pressuresTick = 29;
             return t;
         }()},
        {"pressure sensor and compressor: the sensor",
         S::TYPE_F,
         {{1, Press(P::PRESSENS_INLET, 4)},
          {4, [](JobRig& r) { r.CompressorFails(); }},
          {4, [](JobRig& r) { r.PressureMissing(P::PRESSENS_DEPOT); }}},
         [] {
             JobRig::Timeline t;
             t.writes = {{2, "V2+ V3+ V4+"}, {4, "HOME"}};
             t.phases = {{1, 1}, {2, 2}, {4, VZ::INVALID}};
             t.endTick = 4;
             t.cause = S::PRESSURE_FAILURE;
             t.category = S::COMPONENT_FAILURE;
             t.lastPhase = 2;
             return t;
         }()},
    };
    RunCases(cases);
}

// A phase that its handler does not know ends the job with UNDEFINED.
TEST(JobComponents, UnknownPhaseEndsTheJob)
{
    for (JSM::Type type : {JSM::TYPE_B, JSM::TYPE_C, JSM::TYPE_F}) {
        JobRig rig;
        rig.SetPressure(P::PRESSENS_INLET, 4);
        ASSERT_TRUE(rig.Start(type));
        rig.GotoPhase(12);
        const JobRig::Step s = rig.Tick();
        EXPECT_EQ(s.writes, "HOME");
        EXPECT_TRUE(Has(s.log, Head(std::string("Job ") + char(type) + " terminated (H-1)")));
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::UNDEFINED);
        EXPECT_EQ(jobSTM.GetSnapshot().stopCategory, JSM::BOUNDARY_VIOLATION);
        EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 12);
    }
}

// Starts a measurement and runs it up to the tick that opens the flow.
void UpToTheFlow(JobRig& rig)
{
    settings.sensPassageTime = T;
    rig.SetSO2(1);
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(rig.Tick(i == 2 ? Press(P::PRESSENS_INLET, 4) : std::function<void(JobRig&)>()).running);
}

// One lost answer is no failure: the command goes out once more and the job
// goes on.
TEST(JobComponents, OneLostValveAnswerIsAskedForAgain)
{
    JobRig rig;
    ASSERT_NO_FATAL_FAILURE(UpToTheFlow(rig));
    rig.FailWrites(1);
    const JobRig::Step s = rig.Tick();
    EXPECT_TRUE(s.running);
    EXPECT_EQ(s.writes.rfind("V2+ V2+ V3+", 0), 0u) << s.writes;
    EXPECT_EQ(s.writes.find("HOME"), std::string::npos) << s.writes;
    EXPECT_TRUE(Has(s.log, Detail("Open valve V2 (inlet) [ok]"))) << s.log;
}

// The device falls silent while the sample flows: the job ends, and its home
// positions, unanswered, go out once the device answers again.
TEST(JobComponents, HomePositionsLostAtTheEndGoOutOnceTheDeviceAnswers)
{
    JobRig rig;
    ASSERT_NO_FATAL_FAILURE(UpToTheFlow(rig));
    ASSERT_TRUE(rig.Tick().running);
    ASSERT_EQ(marloDev.GetValve(P::VALVE_INLET), MarloDev::VALVE_OPEN);
    // Silent from the sweep of a tick to its end (a pause checks nothing).
    JobRig::Step s;
    do
        s = rig.Tick([](JobRig& r) { r.dev.Silent(-1); });
    while (s.running && rig.tick < 30);
    ASSERT_FALSE(s.running);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCategory, JSM::COMPONENT_FAILURE);
    EXPECT_EQ(rig.dev.Get(srvAccValves.GetLoc() + P::VALVE_INLET, 1), std::vector<VZ::UInt08>{1});
    EXPECT_TRUE(marloDev.HomePositionsOwed());
    // The step ended the silence.
    testing::internal::CaptureStdout();
    marloDev.PollPasses(1);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(marloDev.HomePositionsOwed());
    EXPECT_EQ(rig.dev.Writes().front().loc, srvHomePositions.GetLoc());
    for (int v = 0; v < MarloDev::VALVE_NUM; ++v)
        EXPECT_EQ(marloDev.GetValve(MarloDev::Valve(v)), MarloDev::VALVE_CLOSE) << v;
}

// A valve that does not take its command ends the job at once; the valves
// after it in that phase are not written.
TEST(JobComponents, FailedValveWriteEndsThePhase)
{
    JobRig rig;
    ASSERT_NO_FATAL_FAILURE(UpToTheFlow(rig));
    rig.FailWrites(2);
    const JobRig::Step s = rig.Tick();
    EXPECT_EQ(s.writes, "V2+ V2+ HOME"); // V2 unanswered twice, then the home positions
    EXPECT_TRUE(Has(s.log, Detail("Open valve V2 (inlet) [failed]")));
    EXPECT_FALSE(Has(s.log, "V3 (outlet)"));
    EXPECT_FALSE(Has(s.log, "Set timeout"));
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::VALVE_FAILURE);
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 3);
}

// The log of a measurement: the per-second heads, the detail lines with
// seven blanks after the tag, and the end.
TEST(JobLog, LinesOfAMeasurement)
{
    JobRig rig;
    settings.sensPassageTime = T;
    ASSERT_TRUE(rig.Start(JSM::TYPE_B, Sample()));
    std::vector<JobRig::Step> steps = rig.Run(Sample(), 400);
    ASSERT_EQ(steps.size(), size_t(T + 20));
    EXPECT_EQ(steps[0].log, Head("00:01 --- P00 ----------") +
                                Detail("Check P1 (inlet): 1.013 > 1.500 bar [no]") +
                                Detail("Check P3 (oper.): 1.013 > 1.500 bar [no]") +
                                Detail("Check P4 (depot): 0.000 > 0.020 bar [no]") +
                                Detail("Check depot filling level 10 > 75 % [no]"));
    EXPECT_EQ(steps[1].log,
              Head("00:02 --- P01 ----------") + Detail("Open valve V1 (main) [ok]") + Detail("Pause: 3"));
    EXPECT_EQ(steps[2].log, Detail("Pause: 2"));
    EXPECT_EQ(steps[3].log, Detail("Pause: 1"));
    EXPECT_EQ(steps[5].log, Head("00:06 --- P03 ----------") + Detail("Open valve V2 (inlet) [ok]") +
                                Detail("Open valve V3 (outlet) [ok]") + Detail("Open valve V4 (depot) [ok]") +
                                Detail("Set timeout to 40 s") + Detail("Pause: 3"));
    EXPECT_EQ(steps[8].log, Head("00:09 --- P04 ----------") +
                                Detail("Check P1 (inlet): 4.000 > " +
                                       Text(settings.limitMaxInletPress[Pressure::BAR]) + " bar [no]") +
                                Detail("Check P1 (inlet): 4.000 < 1.150 bar [no]") +
                                Detail("Check P2 (back) : 0.000 > 0.015 bar [no]") +
                                Detail("Check P4 (depot): 0.000 > 0.015 bar [no]") +
                                Detail("Check SO2: 1.000 > 95.000 [no]") + Detail("Timeout: 39"));
    EXPECT_TRUE(Has(steps[T + 7].log, Detail("Timeout: 0") + Detail("Record Measurement")));
    EXPECT_TRUE(Has(steps[T + 18].log, Detail("Close value V4 (depot) [ok]")));
    EXPECT_EQ(steps.back().log, Head("01:00 --- P07 ----------") + Head("Job B terminated (H00)"));

    const struct
    {
        JSM::StopCause cause;
        const char* line;
    } ends[] = {{JSM::UNDEFINED, "Job F terminated (H-1)"},
                {JSM::INLET_OVERPRESSURE, "Job F terminated (E08)"},
                {JSM::EXPLICIT, "Job F terminated (H01)"}};
    for (const auto& e : ends) {
        rig.SetPressure(P::PRESSENS_INLET, 4);
        ASSERT_TRUE(rig.Start(JSM::TYPE_F));
        testing::internal::CaptureStdout();
        rig.Terminate(e.cause);
        EXPECT_TRUE(Has(testing::internal::GetCapturedStdout(), Head(e.line)));
    }
}

// ---------------------------------------------------------------------------
// Readings after a command

// The seed of a random course: ORV_SEED from the environment, else a fresh
// one. Printed, so that a failing course can be run again.
unsigned CourseSeed()
{
    const char* given = std::getenv("ORV_SEED");
    const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device()();
    std::printf("Seed of the random course: ORV_SEED=%u\n", seed);
    return seed;
}

// The number a check line shows after its label, in thousandths.
SInt32 Judged(const std::string& log, const std::string& label)
{
    const size_t at = log.find(label);
    if (at == std::string::npos)
        return VZ::INVALID;
    const double v = std::strtod(log.c_str() + at + label.size(), nullptr);
    return SInt32(v * 1000 + (v < 0 ? -0.5 : 0.5));
}

// A check that follows a command of its job judges the device as the command
// left it: a reading that the driver took before the command (or with it)
// is read afresh, once; one taken after it is judged from the cache as it
// stands, without a read, however old; the air pressure, which no command
// changes, always from the cache. A model of the rule, with the entries of
// the cache that the checks read (the five pressures in one), against
// seeded random courses of commands (each changes the device's pressures,
// SO2 content and depot level), polls, the device's own changes and checks
// of every kind, with the rig's polling standing still but for the polls of
// the course.
TEST(JobReadings, AfterACommandOnlyAReadingTakenAfterItIsJudged)
{
    enum Kind
    {
        PRESSURES,
        SO2,
        DEPOT,
        AIR,
        KINDS
    };
    // One entry of the cache: the device's values and the cached ones, in
    // thousandths of the unit (the depot level and the air pressure whole).
    struct Entry
    {
        std::vector<SInt32> device, cached;
        bool afterCommand = true; // the cached values were taken after the job's last command
    };
    const VZ::UInt32 locations[KINDS] = {srvReadPressureSensors.GetLoc(), MDStandIn::RecordLoc(P::SENSOR_SO2),
                                         srvReadDepotFillingLevel.GetLoc(), srvReadBoardClimate.GetLoc()};
    const unsigned seed = CourseSeed();
    SCOPED_TRACE("ORV_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    const auto draw = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };

    Entry e[KINDS]; // outlives the rig, whose end still writes
    JobRig rig;
    e[PRESSURES].device.resize(P::PRESSENS_NUM);
    for (int k = SO2; k < KINDS; ++k)
        e[k].device.resize(1);
    // A new value of the device.
    const auto change = [&](Kind k, int i) {
        SInt32& v = e[k].device[size_t(i)];
        switch (k) {
        case PRESSURES:
            v = draw(-200, 9999);
            rig.dev.SetPressure(i, v);
            break;
        case SO2:
            v = draw(0, 100000);
            rig.dev.SetValue(P::SENSOR_SO2, v);
            break;
        case DEPOT:
            v = draw(0, 100);
            rig.SetDepotLevel(v);
            break;
        default:
            v = draw(800, 1100);
            rig.SetAirPressure(v);
            break;
        }
    };
    const auto changeAll = [&](Kind k) {
        for (size_t i = 0; i < e[k].device.size(); ++i)
            change(k, int(i));
    };
    rig.SetSO2(0);
    for (int k = 0; k < KINDS; ++k)
        changeAll(Kind(k));
    // Read before the start; the start's home command came after them.
    ASSERT_TRUE(rig.Start(JSM::TYPE_C));
    for (int k = 0; k < KINDS; ++k) {
        e[k].cached = e[k].device;
        e[k].afterCommand = k == AIR;
    }
    rig.polling = false;
    rig.dev.onWrite = [&](const MDStandIn::Write&) {
        for (int k = 0; k < AIR; ++k)
            changeAll(Kind(k));
    };

    int afresh = 0, cached = 0;
    for (int step = 0; step < 3000 && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        const int what = draw(0, 9);
        if (what == 0) {
            // A command of the job.
            const bool on = draw(0, 1) == 1;
            switch (draw(0, 2)) {
            case 0:
                rig.SetValve(P::VALVE_FREERUN, on);
                break;
            case 1:
                rig.SetCompressor(on);
                break;
            default:
                rig.SetValveL(on);
                break;
            }
            for (int k = 0; k < AIR; ++k)
                e[k].afterCommand = false;
        } else if (what == 1) {
            // The driver's polling comes round.
            StdoutCapture quiet;
            marloDev.Sweep();
            quiet.End();
            for (Entry& x : e) {
                x.cached = x.device;
                x.afterCommand = true;
            }
        } else if (what <= 3) {
            // The device changes on its own.
            const Kind k = Kind(draw(0, KINDS - 1));
            change(k, draw(0, int(e[k].device.size()) - 1));
        } else {
            // A check.
            const Kind k = Kind(draw(0, KINDS - 1));
            Entry& x = e[k];
            const bool read = !x.afterCommand;
            if (read) {
                x.cached = x.device;
                x.afterCommand = true;
            }
            rig.dev.ClearLog();
            const int i = draw(0, int(x.device.size()) - 1);
            std::string log;
            SInt32 judged = VZ::INVALID;
            switch (k) {
            case PRESSURES:
                if (draw(0, 1)) {
                    log = rig.CheckPressure(P::PressureSensor(i), true, F3(-1)).log;
                    judged = Judged(log, ": ");
                } else {
                    log = rig.StorePressure(P::PressureSensor(i)).log;
                    judged = Judged(log, " = ");
                }
                break;
            case SO2:
                log = rig.CheckSensorValue(P::SENSOR_SO2, true, F3(-1)).log;
                judged = Judged(log, "SO2: ");
                break;
            case DEPOT:
                log = rig.CheckDepotFillingLevel(true, -1).log;
                judged = Judged(log, "level ") / 1000;
                break;
            default:
                log = rig.CheckAirPressure(true, F3(0)).log;
                judged = Judged(log, "): ");
                break;
            }
            int reads = 0;
            for (VZ::UInt32 loc : rig.dev.Reads())
                reads += loc == locations[k];
            EXPECT_EQ(reads, read ? 1 : 0) << "kind " << k << "\n" << log;
            EXPECT_EQ(judged, x.cached[size_t(i)]) << "kind " << k << "\n" << log;
            ASSERT_TRUE(jobSTM.IsRunning()) << log;
            ++(read ? afresh : cached);
        }
    }
    // The course met both sides of the rule.
    EXPECT_GT(afresh, 50);
    EXPECT_GT(cached, 50);
}

// The device's readings as a command of a job leaves them: called with the
// command's word (JobRig::Word) and the phase that gave it, standing in for
// the pneumatics. Nothing else changes the device.
using Pneumatics = std::function<void(JobRig&, const std::string& word, SInt32 phase)>;

struct CommandedCase
{
    const char* what;
    JSM::Type type;
    std::function<void(JobRig&)> before; // the device at the start
    Pneumatics pneumatics;
    JSM::StopCause cause;
    SInt32 lastPhase;
    std::string judged; // a check of a reading that a command changed, as the run logs it
};

std::vector<CommandedCase> CommandedCases()
{
    using S = JSM;
    const auto press = [](int sensor, double bar) { return [=](JobRig& r) { r.SetPressure(sensor, bar); }; };
    const auto depotGas = press(P::PRESSENS_DEPOT, 0.05);
    // The main valve opened to a compartment at 4 bar.
    const Pneumatics compartment = [](JobRig& r, const std::string& w, SInt32) {
        if (w == "V1+")
            r.SetPressure(P::PRESSENS_INLET, 4);
    };
    // The depot emptied once the way out is open and the compressor runs.
    const auto emptied = [](const char* last, double end) -> Pneumatics {
        return [=](JobRig& r, const std::string& w, SInt32) {
            if (w == last)
                r.SetPressure(P::PRESSENS_DEPOT, end);
        };
    };
    const std::string P1 = "Check P1 (inlet): ", P4 = "Check P4 (depot): ";
    const auto band = [](const char* stored, const char* now, int min, int r, int max) {
        return std::string("Check deviation  d(") + stored + "," + now + "),  " + std::to_string(min) +
               "% < " + std::to_string(r) + "% < " + std::to_string(max) + "%:  [yes]";
    };
    return {
        {"B", S::TYPE_B, nullptr, compartment, S::COMPLETED, 7, P1 + "4.000 < 1.200 bar [no]"},
        {"C", S::TYPE_C, nullptr, compartment, S::COMPLETED, 7, P1 + "4.000 < 1.200 bar [no]"},
        {"D", S::TYPE_D, depotGas, emptied("V4+", -0.07), S::COMPLETED, 4, P4 + "-0.070 > -0.060 bar [no]"},
        {"K", S::TYPE_K, depotGas, emptied("V4+", -0.17), S::COMPLETED, 4, P4 + "-0.170 > -0.160 bar [no]"},
        {"L", S::TYPE_L, depotGas, emptied("V5+", -0.17), S::COMPLETED, 4, P4 + "-0.170 > -0.160 bar [no]"},
        // The compressor pumps the depot through V5 and keeps the inlet up.
        {"E", S::TYPE_E, depotGas,
         [](JobRig& r, const std::string& w, SInt32) {
             if (w == "C+")
                 r.SetPressure(P::PRESSENS_INLET, 2);
             if (w == "V5+")
                 r.SetPressure(P::PRESSENS_DEPOT, -0.07);
         },
         S::COMPLETED, 4, P1 + "2.000 < 1.200 bar [no]"},
        // The inlet line relaxes into the depot.
        {"F", S::TYPE_F, press(P::PRESSENS_INLET, 4),
         [](JobRig& r, const std::string& w, SInt32) {
             if (w == "V4+")
                 r.SetPressure(P::PRESSENS_INLET, 1.2);
         },
         S::COMPLETED, 3, P1 + "1.200 > 1.500 bar [no]"},
        {"H", S::TYPE_H, nullptr,
         [](JobRig& r, const std::string& w, SInt32) {
             if (w == "C+" || w == "C-")
                 r.SetPressure(P::PRESSENS_INLET, w == "C+" ? 7.5 : 1);
         },
         S::COMPLETED, 5, P1 + "7.500 > 7.000 bar [yes]"},
        // A contaminated, moist cell: one pulse of clean air cleans it.
        {"J", S::TYPE_J,
         [](JobRig& r) {
             r.SetSO2(20);
             r.SetDewPoint(-10);
         },
         [](JobRig& r, const std::string& w, SInt32) {
             if (w == "C+")
                 r.SetPressure(P::PRESSENS_INLET, 9.5);
             if (w == "C-") {
                 r.SetPressure(P::PRESSENS_INLET, 1);
                 r.SetDewPoint(-50);
                 r.SetSO2(1);
             }
         },
         S::COMPLETED, 7, "Check SO2: 1.000 > 10.000 [no]"},
        // Built up behind closed valves; opening V1 and then V5 lets the
        // pressure expand to 75 % and 55 %; V2 vents.
        {"P", S::TYPE_P, nullptr,
         [](JobRig& r, const std::string& w, SInt32 phase) {
             if (w == "C+")
                 r.SetPressure(P::PRESSENS_INLET, 8.5);
             else if (w == "V2+")
                 r.SetPressure(P::PRESSENS_INLET, 1);
             else if (w == "V1+" && phase == 6)
                 r.SetPressure(P::PRESSENS_INLET, 6.375);
             else if (w == "V5+" && phase == 10)
                 r.SetPressure(P::PRESSENS_INLET, 4.675);
         },
         S::COMPLETED, 15, band("8.500", "6.375", CFG::JP_s[3], 75, CFG::JP_s[4])},
        // V2 with VL raises the back pressure and P5; VL alone relieves the
        // back line, which the pumping cycle raises again.
        {"Q", S::TYPE_Q, [](JobRig& r) { r.SetDewPoint(-40); },
         [](JobRig& r, const std::string& w, SInt32 phase) {
             if (w == "V2+" && phase == 0)
                 r.SetPressure(P::PRESSENS_INLET, 1);
             if (w == "C+" && (phase == 2 || phase == 10))
                 r.SetPressure(P::PRESSENS_INLET, 8.5);
             if ((w == "V2+" && phase == 4) || (w == "C+" && phase == 17)) {
                 r.SetPressure(P::PRESSENS_BACK, 0.25);
                 r.SetPressure(P::PRESSENS_P5, 0.25);
             }
             if (w == "VL+" && phase == 15)
                 r.SetPressure(P::PRESSENS_BACK, 0.1);
         },
         S::COMPLETED, 21, "Check P2 (back) : 0.250 > 0.190 bar [yes]"},
        // The compressor draws a vacuum on the operating side, which V3 and
        // V4 let go; then it builds up the inlet, which V2 vents.
        {"R", S::TYPE_R, nullptr,
         [](JobRig& r, const std::string& w, SInt32 phase) {
             if (w == "V2+" && (phase == 0 || phase == 10))
                 r.SetPressure(P::PRESSENS_INLET, 1);
             if (w == "C+" && phase == 2)
                 r.SetPressure(P::PRESSENS_OPERATION, 0.5);
             if (w == "V4+" && phase == 6)
                 r.SetPressure(P::PRESSENS_OPERATION, 1.013);
             if (w == "C+" && phase == 8)
                 r.SetPressure(P::PRESSENS_INLET, 8.5);
         },
         S::COMPLETED, 12, band("1.013", "0.500", CFG::JR_s[1], 49, CFG::JR_s[2])},
    };
}

// A run of the case's job to its end, the rig's polling coming round every
// second or standing still from the start on; the snapshot it left.
std::vector<JobRig::Step> RunCommanded(const CommandedCase& c, bool polling, JSM::Snapshot& snapshot)
{
    JobRig rig;
    settings.sensPassageTime = T;
    rig.dev.onWrite = [&rig, &c](const MDStandIn::Write& w) {
        c.pneumatics(rig, JobRig::Word(w), jobSTM.GetPhase());
    };
    if (c.before)
        c.before(rig);
    if (!rig.Start(c.type))
        return {};
    rig.polling = polling;
    std::vector<JobRig::Step> steps = rig.Run({}, 4000);
    snapshot = jobSTM.GetSnapshot();
    return steps;
}

// Every job the device tests run, against a device whose readings its own
// commands change, runs alike whether the driver's polling comes round
// after each command or stands still all along: each check after a command
// judges the device as the command left it, never a reading polled before.
// Second by second the same writes, phases and log lines, and the nominal
// end; the named line shows a reading that only a command brought about.
TEST(JobReadings, EveryJobJudgesTheDeviceAsItsCommandsLeftIt)
{
    for (const CommandedCase& c : CommandedCases()) {
        SCOPED_TRACE(c.what);
        JSM::Snapshot polledEnd, stillEnd;
        const std::vector<JobRig::Step> polled = RunCommanded(c, true, polledEnd);
        const std::vector<JobRig::Step> still = RunCommanded(c, false, stillEnd);
        ASSERT_FALSE(polled.empty());
        EXPECT_EQ(polledEnd.stopCause, c.cause) << LogOfSteps(polled);
        EXPECT_EQ(polledEnd.lastPhase, c.lastPhase);
        EXPECT_TRUE(Has(LogOfSteps(polled), Detail(c.judged))) << LogOfSteps(polled);
        EXPECT_EQ(stillEnd.stopCause, polledEnd.stopCause);
        EXPECT_EQ(stillEnd.lastPhase, polledEnd.lastPhase);
        EXPECT_EQ(still.size(), polled.size());
        // The first second that differs, with both its logs.
        for (size_t i = 0; i < std::min(still.size(), polled.size()); ++i) {
            if (still[i].writes != polled[i].writes || still[i].phase != polled[i].phase ||
                still[i].log != polled[i].log) {
                ADD_FAILURE() << "tick " << polled[i].tick << ": polled " << polled[i].writes << "\n"
                              << polled[i].log << "standing still " << still[i].writes << "\n"
                              << still[i].log;
                break;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The heating pause of the humidity sensor (Pellix, Tavrin)

#if !PRODUCT_ORVANE

class HumidityPause : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.sensPassageTime = T;
        rig.SetSO2(1);
        rig.dev.SetSensor(P::SENSOR_HUM, 0, -100, 20, -40000);
        marloDev.SetPauseClock([this] { return clockMs; });
    }
    void TearDown() override { marloDev.SetPauseClock(nullptr); }
    void PauseOn() { rig.dev.SetValue(P::SENSOR_HUM, 0x11111111); }
    void PauseOff() { rig.dev.SetValue(P::SENSOR_HUM, -40000); }

    JobRig rig;
    qint64 clockMs = 0;
};

TEST_F(HumidityPause, TheFirstSecondReportsTheSensorStateWithoutSwitching)
{
    ASSERT_TRUE(rig.Start(JSM::TYPE_F));
    QSignalSpy changed(&jobSTM, &JSM::Changed);
    rig.SetPressure(P::PRESSENS_INLET, 4);
    const JobRig::Step s = rig.Tick();
    EXPECT_EQ(s.writes, "");
    EXPECT_EQ(changed.count(), 1); // the state 0 -> 1; the progress stays 0
}

// The pause in the flow of job B: the inlet closes and the outlet opens,
// the job clock stands, and at the end of the pause the valves are back and
// the flow gets 30 s once more when fewer were left.
TEST_F(HumidityPause, PauseInTheFlowStandsTheClockAndExtendsTheFlow)
{
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    for (int i = 1; i <= 24; ++i)
        rig.Tick(i == 3 ? Press(P::PRESSENS_INLET, 4) : std::function<void(JobRig&)>());
    ASSERT_EQ(JobRig::Timeout(), 24);
    const SInt32 total = JobRig::SecsTotal();
    QSignalSpy changed(&jobSTM, &JSM::Changed);
    JobRig::Step s = rig.Tick([this](JobRig&) { PauseOn(); });
    EXPECT_EQ(s.writes, "V2- V3+");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(Has(s.log, Detail("Humididy heating phase: 60 s")));
    clockMs = 10000;
    s = rig.Tick();
    EXPECT_EQ(s.writes, "");
    EXPECT_EQ(s.log, Detail("Humididy heating phase: 50 s"));
    EXPECT_EQ(JobRig::Timeout(), 24);
    EXPECT_EQ(JobRig::SecsElapsed(), 24);
    s = rig.Tick([this](JobRig&) { PauseOff(); });
    EXPECT_EQ(s.writes, "V2+ V3+");
    EXPECT_TRUE(Has(s.log, Detail("Measure time of 24s extended to 30s") + Detail("Set timeout to 30 s")));
    EXPECT_EQ(JobRig::SecsTotal(), total + 6);
    EXPECT_EQ(JobRig::Timeout(), 29); // the flow ran in this second
    // The flow now lasts 29 more seconds: recorded in tick 56, ended in 68.
    const std::vector<JobRig::Step> rest = rig.Run({}, 400);
    EXPECT_EQ(rest.back().tick, 68);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED);
}

// The sensor goes away during its pause: the pause is over for the job too,
// and the valves return, so that sample gas flows again.
TEST_F(HumidityPause, SensorGoneDuringThePauseRestoresTheValves)
{
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    for (int i = 1; i <= 15; ++i)
        rig.Tick(i == 3 ? Press(P::PRESSENS_INLET, 4) : std::function<void(JobRig&)>());
    JobRig::Step s = rig.Tick([this](JobRig&) { PauseOn(); });
    EXPECT_EQ(s.writes, "V2- V3+");
    s = rig.Tick([](JobRig& r) { r.dev.Unplug(P::SENSOR_HUM); });
    EXPECT_EQ(s.writes, "V2+ V3+");
    EXPECT_EQ(s.phase, 4);
    EXPECT_TRUE(Has(s.log, "--- P04 ----------"));
    const std::vector<JobRig::Step> rest = rig.Run({}, 400);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED);
    EXPECT_EQ(rest.back().tick, T + 21); // the second of the pause
}

// One unreadable record just before a pause: the pause still began during
// the flow, so the valves are saved and switched, and come back open.
TEST_F(HumidityPause, APauseAfterASecondWithoutDataKeepsTheFlow)
{
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    for (int i = 1; i <= 15; ++i)
        rig.Tick(i == 3 ? Press(P::PRESSENS_INLET, 4) : std::function<void(JobRig&)>());
    JobRig::Step s = rig.Tick([](JobRig& r) { r.dev.Unplug(P::SENSOR_HUM); });
    EXPECT_EQ(s.writes, "");
    s = rig.Tick([this](JobRig& r) {
        r.dev.SetSensor(P::SENSOR_HUM, 0, -100, 20, -40000);
        PauseOn();
    });
    EXPECT_EQ(s.writes, "V2- V3+");
    s = rig.Tick([this](JobRig&) { PauseOff(); });
    EXPECT_EQ(s.writes, "V2+ V3+");
    const std::vector<JobRig::Step> rest = rig.Run({}, 400);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED);
}

// A job started in a pause does not switch the valves when it notices it;
// at the end of the pause V2 and V3 take the saved states: closed.
TEST_F(HumidityPause, StartedInAPause)
{
    PauseOn();
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    JobRig::Step s = rig.Tick();
    EXPECT_EQ(s.writes, "");
    EXPECT_EQ(s.phase, 0);
    s = rig.Tick([this](JobRig&) { PauseOff(); });
    EXPECT_EQ(s.writes, "V2- V3-");
    EXPECT_EQ(s.phase, 1); // phase 0 ran in this second
}

// While the clock stands nothing is checked either: a valve that fails in
// the pause ends the job in the first second after it.
TEST_F(HumidityPause, ComponentFailuresWaitForThePauseToEnd)
{
    ASSERT_TRUE(rig.Start(JSM::TYPE_B));
    for (int i = 1; i <= 15; ++i)
        rig.Tick(i == 3 ? Press(P::PRESSENS_INLET, 4) : std::function<void(JobRig&)>());
    rig.Tick([this](JobRig&) { PauseOn(); });
    JobRig::Step s = rig.Tick([](JobRig& r) { r.ValveFails(P::VALVE_FREERUN); });
    EXPECT_TRUE(s.running);
    s = rig.Tick();
    EXPECT_TRUE(s.running);
    s = rig.Tick([this](JobRig&) { PauseOff(); });
    EXPECT_FALSE(s.running);
    EXPECT_EQ(s.writes, "V2+ V3+ HOME");
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::VALVE_FAILURE);
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 4);
}

// The clock stands only while the compressor is off; with the compressor on
// a job such as F goes on through the pause.
TEST_F(HumidityPause, ClockRunsWithTheCompressorOn)
{
    rig.SetPressure(P::PRESSENS_INLET, 4);
    ASSERT_TRUE(rig.Start(JSM::TYPE_F));
    rig.Tick();
    rig.dev.Set(srvAccCompressor.GetLoc(), {1});
    const JobRig::Step s = rig.Tick([this](JobRig&) { PauseOn(); });
    EXPECT_EQ(s.writes, "V2- V3+ V2+ V3+ V4+"); // the pause, then phase 1
    EXPECT_EQ(s.phase, 2);
}

#endif

} // namespace
