// The job state machine end to end: the global driver over the line to the
// simulated device, whose pneumatics the jobs drive, on a clock ten times as
// fast (the job's second, the driver's polling pause and the device's time
// all scaled alike). The scenarios of the simulated device's README, each
// with the stop cause it gives.
#include "GoodSample.h"
#include "JobStateMachine.h"

#include "BoardRoot.h"
#include "Conf.h"
#include "Mea.h"
#include "Settings.h"
#include "SimDevice.h"
#include "TimeScale.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace {

using JSM = JobStateMachine;

const int SCALE = 10; // a balance that times out runs at 50

class JobOnDevice : public ::testing::Test
{
protected:
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        jobSTM.Stop();
        clocks.Reset();
        marloDev.CloseLine();
        testing::internal::GetCapturedStdout();
        settings = saved;
    }

    // Starts the device with the scenario on the scaled clock and connects
    // the driver to it.
    void Connect(const std::string& scenario, int scale = SCALE)
    {
        settings = def;
        settings.sensPassageTime = 30;
        clocks.Device(scale);
        sim.reset(new SimDevice(PRODUCT_NAME, root.Path(), clocks.SimScenario() + scenario));
        ASSERT_TRUE(sim->Started());
        testing::internal::CaptureStdout();
        const bool line = marloDev.OpenLine(CFG::MDSerialDevice);
        const bool connected = line && marloDev.Connect(MarloDev::MODE_APPL);
        testing::internal::GetCapturedStdout();
        ASSERT_TRUE(connected);
        step = 1000 / scale;
    }

    // Runs a job to its end, within maxSeconds job seconds; its log.
    std::string Run(JSM::Type type, int maxSeconds = 320)
    {
        QSignalSpy stopped(&jobSTM, &JSM::Stopped);
        testing::internal::CaptureStdout();
        jobSTM.Start(type);
        const bool started = jobSTM.IsRunning();
        // A bound against hanging: a job of these scenarios lasts at most
        // 320 job seconds.
        const bool ended = started && stopped.wait(maxSeconds * step + 10000);
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_TRUE(started);
        EXPECT_TRUE(ended) << log;
        return log;
    }

    // The job's record as the main window stores it, read back from its
    // file; the file holds every entry of the record.
    Mea Stored(const Mea& mea)
    {
        root.MakeDir(CFG::MeaFilesFolder);
        Mea stored;
        EXPECT_TRUE(mea.Save("stored.mea"));
        EXPECT_EQ(stored.Load("stored.mea"), Mea::ACCEPTED);
        VZ::KeyValue recorded, read;
        mea.ToKeyValue(recorded);
        stored.ToKeyValue(read);
        EXPECT_TRUE(read == recorded);
        return stored;
    }

    BoardRoot root;
    TimeScale clocks;
    std::unique_ptr<SimDevice> sim;
    Settings saved = settings;
    int step = 1000; // ms of a job second
};

TEST_F(JobOnDevice, MeasurementWithTheShortestPassageTimeCompletes)
{
    Connect(goodSample);
    const std::string log = Run(JSM::TYPE_B);
    const JSM::Snapshot snap = jobSTM.GetSnapshot();
    EXPECT_EQ(snap.type, JSM::TYPE_B);
    EXPECT_EQ(snap.stopCause, JSM::COMPLETED) << log;
    EXPECT_EQ(snap.lastPhase, 7);
    EXPECT_NE(log.find("       Set timeout to 30 s\n"), std::string::npos);
    EXPECT_NE(log.find("       Record Measurement\n"), std::string::npos);
    // The record holds the sample as the sensors saw it at the end of the
    // flow, and it passed.
    const Mea& mea = jobSTM.GetMea();
    ASSERT_FALSE(mea.IsEmpty());
    EXPECT_EQ(mea.type, 'B');
    EXPECT_EQ(mea.sensPassageTime, 30);
    EXPECT_EQ(mea.result, Mea::PASSED);
    EXPECT_EQ(mea.reportHum, Mea::NORMAL);
#if PRODUCT_ORVANE
    EXPECT_EQ(mea.reportSF6, Mea::NORMAL);
    EXPECT_EQ(mea.reportSO2, Mea::NORMAL);
    EXPECT_NEAR(mea.amountSF6.ToDouble(), 99.2, 0.2);
#elif PRODUCT_PELLIX
    EXPECT_EQ(mea.reportNovec, Mea::NORMAL);
    EXPECT_EQ(mea.reportO2, Mea::NORMAL);
#else
    // The percentage sensor measures SF6 by its active table, not He.
    EXPECT_EQ(mea.reportSf6, Mea::NORMAL);
    EXPECT_EQ(mea.reportHe, Mea::NO_REPORT);
    EXPECT_EQ(mea.reportO2, Mea::NORMAL);
#endif
    EXPECT_GT(mea.pressureInlet[Pressure::BAR].ToDouble(), 1.5);
    // The compartment-pressure sensor reads the compartment, and the stored
    // measurement keeps it.
    EXPECT_EQ(Stored(mea).pressureComp[Pressure::BAR], VZ::FixPnt3(4));
    // The gas went into the depot.
    EXPECT_GE(std::stoi(sim->Get("depot")), 10);

    // The balance that follows finds the inlet line relaxed or lets it
    // relax into the depot.
    const std::string balance = Run(JSM::TYPE_F);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << balance;
    EXPECT_LT(std::stod(sim->Get("p1")), 1.5);
}

// Runs the event loop until pred holds (a bound against hanging, not a
// measure of speed).
bool RunUntil(const std::function<bool()>& pred)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A noisy line garbles an answer to a pressure read now and then: each is
// asked for again, and the measurement completes.
TEST_F(JobOnDevice, AGarbledPressureAnswerNowAndThenDoesNotEndAMeasurement)
{
    Connect(goodSample);
    ASSERT_TRUE(sim->Do("aim R 10000800"));
    int garbled = 0;
    QTimer noise;
    // Far apart, so that no repetition meets the next garbled answer.
    QObject::connect(&noise, &QTimer::timeout, [&] { garbled += sim->Do("garble 1"); });
    noise.start(1000);
    const std::string log = Run(JSM::TYPE_B);
    noise.stop();
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << log;
    EXPECT_GE(garbled, 3);
    // Every garbled answer was made good by the second request.
    EXPECT_EQ(log.find("No response for message R.10000800"), std::string::npos) << log;
}

// The device's answers to the pressure reads take 0.54 s each (nine stops of
// 60 ms inside the line, every one well within the line's rule), far longer
// than the three job seconds (0.3 s) from opening the main valve to the
// inlet check: no poll of the pressures that began after the valve opened
// can have ended by then, as on a machine that holds the driver or the
// device up. The check judges the compartment's pressure, read after the
// valve opened, not the ambient pressure polled before it.
TEST_F(JobOnDevice, TheInletCheckJudgesAReadingTakenAfterTheMainValveOpened)
{
    for (JSM::Type type : {JSM::TYPE_C, JSM::TYPE_B}) {
        SCOPED_TRACE(char(type));
        Connect(std::string(goodSample) + "\nset port3 1");
        ASSERT_TRUE(sim->Do("aim R 10000800"));
        ASSERT_TRUE(sim->Do("pause 60 on 9"));
        const std::string log = Run(type);
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << log;
        EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 7);
        const std::string opened = "       Open valve V1 (main) [ok]\n", check = "       Check P1 (inlet): ";
        const size_t at = log.find(check, log.find(opened));
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_GT(std::stod(log.substr(at + check.size())), 3.9) << log;
        testing::internal::CaptureStdout();
        marloDev.CloseLine();
        sim.reset();
        testing::internal::GetCapturedStdout();
    }
}

// A noisy line puts a stray character between the device's lines now and
// then, also just before an answer: the readiness job, which switches the
// compressor on and off and watches the inlet pressure, ends as on a quiet
// line, and no exchange fails.
TEST_F(JobOnDevice, StrayCharactersOnTheLineDoNotEndTheReadinessJob)
{
    Connect(goodSample);
    ASSERT_TRUE(sim->Do("dribble on"));
    const std::string log = Run(JSM::TYPE_H);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << log;
    EXPECT_EQ(log.find("No response for message"), std::string::npos) << log;
}

// A noisy line garbles one answer to a pressure read in the readiness job:
// its stray characters go on after the garbled line, and the read is asked
// for again at once, as on a quiet line, so that the job ends as without the
// garble.
TEST_F(JobOnDevice, AGarbledPressureAnswerOnANoisyLineIsAskedForAgain)
{
    Connect(goodSample);
    ASSERT_TRUE(sim->Do("dribble on"));
    ASSERT_TRUE(sim->Do("aim R 10000800"));
    const size_t from = sim->Requests().size();
    // Garbled once the job runs: the next pressure read gets it.
    bool armed = false;
    QTimer::singleShot(0, [&] { armed = sim->Do("garble 1"); });
    const std::string log = Run(JSM::TYPE_H);
    ASSERT_TRUE(armed);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << log;
    EXPECT_EQ(log.find("No response for message R.10000800"), std::string::npos) << log;
    // The polling order never reads the pressures twice in a row: two such
    // requests in a row are a read asked for again.
    const std::vector<std::string> requests = sim->Requests();
    int repeated = 0;
    for (size_t i = from + 1; i < requests.size(); ++i)
        repeated += requests[i] == "R 10000800 14" && requests[i - 1] == requests[i];
    EXPECT_GE(repeated, 1);
}

// The line falls silent while the sample flows: the job ends, and the home
// positions it could not deliver go out once the device answers again, so
// that the compartment does not stay joined to the depot; the cache shows
// the valves as the device reports them.
TEST_F(JobOnDevice, AnOutageDuringAJobLeavesNoValveOpen)
{
    Connect(goodSample);
    QSignalSpy stopped(&jobSTM, &JSM::Stopped);
    testing::internal::CaptureStdout();
    jobSTM.Start(JSM::TYPE_B);
    // The silence begins in the flow, once the driver has read the back
    // pressure settled: a reading kept from the moment the cell filled
    // against the still closed outlet would end the job on the back
    // pressure before the silence is noticed, and on a loaded machine the
    // driver keeps it for many seconds of the scaled clock.
    const bool flowing = RunUntil([&] {
        const VZ::FixPnt3 back = marloDev.GetPressure(MarloDev::PRESSENS_BACK)[Pressure::BAR];
        return jobSTM.GetPhase() == 4 && back.Eject() != VZ::INVALID && back < 0.005;
    });
    const bool silenced = sim->Do("silent on");
    const bool ended = flowing && silenced && (stopped.count() > 0 || stopped.wait(30000));
    const bool owed = marloDev.HomePositionsOwed();
    const std::string open = sim->Get("valve1");
    const size_t from = sim->Requests().size();
    const bool answering = sim->Do("silent off");
    const bool settled = ended && answering && RunUntil([] { return !marloDev.HomePositionsOwed(); });
    const std::string log = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(flowing) << log;
    ASSERT_TRUE(silenced);
    ASSERT_TRUE(ended) << log;
    EXPECT_EQ(jobSTM.GetSnapshot().stopCategory, JSM::COMPONENT_FAILURE) << log;
    EXPECT_EQ(open, "1"); // the home command of the job's end went unanswered
    EXPECT_TRUE(owed);
    ASSERT_TRUE(answering);
    ASSERT_TRUE(settled) << log;
    const std::vector<std::string> requests = sim->Requests();
    EXPECT_NE(std::find(requests.begin() + long(from), requests.end(), "W 10000300 01 5E"), requests.end());
    for (int v = 0; v < MarloDev::VALVE_NUM; ++v) {
        EXPECT_EQ(sim->Get("valve" + std::to_string(v + 1)), "0") << v;
        EXPECT_EQ(marloDev.GetValve(MarloDev::Valve(v)), MarloDev::VALVE_CLOSE) << v;
    }
    EXPECT_EQ(sim->Get("compressor"), "0");
    EXPECT_EQ(marloDev.GetCompressor(), MarloDev::COMPRESSOR_OFF);
    EXPECT_NE(log.find("Home positions acknowledged\n"), std::string::npos) << log;
}

// A whole measurement of a compartment under high pressure with the default
// passage time: the capillary holds the flow past the sensors to the same
// small rate whatever the pressure, so the back pressure stays low and the
// depot takes the gas of the whole passage time. The stored measurement is
// the record of the job, with the compartment's pressure; after it the
// inlet line is still under pressure, and the balance relaxes it.
TEST_F(JobOnDevice, MeasurementOfAHighPressureCompartmentCompletes)
{
    // Orvane takes compartments up to 33 bar, Pellix and Tavrin up to 12.
#if PRODUCT_ORVANE
    const char* const pressures[] = {"8", "25"};
#else
    const char* const pressures[] = {"8", "11"};
#endif
    for (const char* compartment : pressures) {
        SCOPED_TRACE(compartment);
        const double bar = std::stod(compartment);
        Connect(std::string(goodSample) + "\nset compartment " + compartment);
        settings.sensPassageTime = def.sensPassageTime;
        const std::string log = Run(JSM::TYPE_B, def.sensPassageTime + 40);
        const JSM::Snapshot snap = jobSTM.GetSnapshot();
        EXPECT_EQ(snap.stopCause, JSM::COMPLETED) << log;
        EXPECT_EQ(snap.lastPhase, 7);
        EXPECT_LE(snap.pressure[MarloDev::PRESSENS_BACK][Pressure::BAR],
                  settings.limitMaxBkPress[Pressure::BAR]);
        EXPECT_LE(snap.pressure[MarloDev::PRESSENS_DEPOT][Pressure::BAR],
                  settings.limitMaxBkPress[Pressure::BAR]);
        // About 2 % of the bag a minute.
        const int depot = std::stoi(sim->Get("depot"));
        EXPECT_GT(depot, 15);
        EXPECT_LT(depot, 40);

        const Mea& mea = jobSTM.GetMea();
        ASSERT_FALSE(mea.IsEmpty());
        const Mea stored = Stored(mea);
        EXPECT_EQ(stored.type, 'B');
        EXPECT_EQ(stored.sensPassageTime, def.sensPassageTime);
        EXPECT_EQ(stored.result, Mea::PASSED);
        EXPECT_NEAR(stored.pressureInlet[Pressure::BAR].ToDouble(), bar, 0.05);
        EXPECT_LE(stored.pressureBack[Pressure::BAR], settings.limitMaxBkPress[Pressure::BAR]);
        // The compartment-pressure sensor measures up to 10 bar: above its
        // range the driver has no reading.
        if (bar <= 10)
            EXPECT_EQ(stored.pressureComp[Pressure::BAR], VZ::FixPnt3(bar, VZ::ROUND));
        else
            EXPECT_EQ(stored.pressureComp[Pressure::BAR].Eject(), VZ::INVALID);

        EXPECT_GT(std::stod(sim->Get("p1")), 1.5);
        const std::string balance = Run(JSM::TYPE_F);
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << balance;
        EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 3);
        EXPECT_LT(std::stod(sim->Get("p1")), 1.5);

        // Each pressure on a device of its own.
        testing::internal::CaptureStdout();
        marloDev.CloseLine();
        sim.reset();
        testing::internal::GetCapturedStdout();
    }
}

TEST_F(JobOnDevice, ContaminatedSampleCallsForSelfCleaning)
{
#if PRODUCT_ORVANE
    Connect("set compartment 4\nset gas.1 99");
#else
    Connect("set compartment 4\nplug 1\nset gas.1 99");
#endif
    settings.sensPassageTime = 60;
    const std::string log = Run(JSM::TYPE_B);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::SO2_CONTAMINATION) << log;
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 4);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCategory, JSM::BOUNDARY_VIOLATION);
    // Found early in the flow: no measurement.
    EXPECT_TRUE(jobSTM.GetMea().IsEmpty());
    EXPECT_EQ(JSM::PrintStopCause(jobSTM.GetSnapshot().stopCause),
              "Gas stark kontaminiert\nSelbstreinigung wurde eingeleitet");
}

struct Scenario
{
    const char* scenario;
    JSM::Type type;
    JSM::StopCause cause;
    int lastPhase;
};

class JobScenario : public JobOnDevice, public ::testing::WithParamInterface<Scenario>
{
};

TEST_P(JobScenario, GivesItsStopCause)
{
    const Scenario& c = GetParam();
    Connect(c.scenario, c.cause == JSM::PRESS_BALANCE_TIMEOUT ? 50 : SCALE);
    const std::string log = Run(c.type);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, c.cause) << log;
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, c.lastPhase);
}

const Scenario scenarios[] = {
    {"set compartment 4\nset port3 1", JSM::TYPE_C, JSM::COMPLETED, 7},
    {"set compartment 4", JSM::TYPE_C, JSM::BACK_OVERPRESSURE, 4},
    {"set compartment 4\nset p1 1.6", JSM::TYPE_B, JSM::INLET_OVERPRESSURE, 0},
    {"set p3 2", JSM::TYPE_B, JSM::OPER_OVERPRESSURE, 0},
    {"set p4 0.03", JSM::TYPE_B, JSM::DEPOT_OVERPRESSURE, 0},
    {"set depot 80", JSM::TYPE_B, JSM::LACK_OF_DEPOT_SPACE, 0},
    {"set depot 200", JSM::TYPE_B, JSM::DEPOT_FAILURE, 0},
    {"", JSM::TYPE_B, JSM::INLET_UNDERPRESSURE, 2},
    {"set compartment 1.1", JSM::TYPE_C, JSM::INLET_UNDERPRESSURE, 2},
    {"set compartment 40", JSM::TYPE_B, JSM::INLET_OVERPRESSURE, 2},
    {"set compartment 4\nfail valve2 on", JSM::TYPE_B, JSM::VALVE_FAILURE, 3},
    {"fail valve6 on\nset valve6 7", JSM::TYPE_C, JSM::VALVE_FAILURE, 0},
    {"fail compressor on\nset compressor 7", JSM::TYPE_F, JSM::COMPRESSOR_FAILURE, 0},
    {"set p5 invalid", JSM::TYPE_B, JSM::PRESSURE_FAILURE, 0},
    // A leaking main valve keeps the inlet line under the compartment's
    // pressure.
    {"set compartment 4\nset leak.valve1 100", JSM::TYPE_F, JSM::PRESS_BALANCE_TIMEOUT, 2},
};

// Named by job letter, stop cause and row: "B_E08_9".
INSTANTIATE_TEST_SUITE_P(Sim, JobScenario, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             const int cause = int(info.param.cause);
                             return std::string(1, char(info.param.type)) + (cause <= 1 ? "_H" : "_E") +
                                    (cause < 10 ? "0" : "") + std::to_string(cause) + "_" +
                                    std::to_string(info.index);
                         });

// The depot becomes full during the flow: the filling level is raised by
// the device's command once the given share of the passage time has run.
// A full depot shows in the depot pressure, not in the back pressure: in
// the last quarter of the passage time the measurement is recorded and the
// job completes as if its time were over; before it the job ends with the
// depot over-pressure and no record.
TEST_F(JobOnDevice, DepotFullDuringTheFlow)
{
    struct Case
    {
        int remaining; // seconds of the flow left when the depot is full
        JSM::StopCause cause;
        bool recorded;
    } const cases[] = {{40, JSM::COMPLETED, true}, {150, JSM::DEPOT_OVERPRESSURE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        Connect(goodSample);
        settings.sensPassageTime = 200; // the last quarter: 50 s
        QSignalSpy stopped(&jobSTM, &JSM::Stopped);
        testing::internal::CaptureStdout();
        jobSTM.Start(JSM::TYPE_B);
        // The flow runs from 8 s after the start; the full bag then lets P4
        // rise within some seconds.
        const int fullAt = 8 + 200 - c.remaining;
        auto elapsed = [] {
            const VZ::Time t = jobSTM.GetElapsed();
            return t.IsValid() ? t.GetHour() * 3600 + t.GetMinute() * 60 + t.GetSecond() : 0;
        };
        // A bound against hanging only: the job's own clock decides.
        for (int i = 0; i < 100000 && jobSTM.IsRunning() && elapsed() < fullAt; ++i)
            stopped.wait(step / 2);
        const bool filled = jobSTM.IsRunning() && sim->Do("set depot 100");
        const bool stopsLater = !stopped.isEmpty() || stopped.wait(400 * step + 10000);
        const std::string log = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(filled) << log;
        ASSERT_TRUE(stopsLater) << log;
        const JSM::Snapshot snap = jobSTM.GetSnapshot();
        EXPECT_EQ(snap.stopCause, c.cause) << log;
        EXPECT_EQ(snap.lastPhase, c.recorded ? 7 : 4);
        EXPECT_EQ(!jobSTM.GetMea().IsEmpty(), c.recorded);
        EXPECT_GT(snap.pressure[MarloDev::PRESSENS_DEPOT][Pressure::BAR],
                  settings.limitMaxBkPress[Pressure::BAR]);
        EXPECT_LE(snap.pressure[MarloDev::PRESSENS_BACK][Pressure::BAR],
                  settings.limitMaxBkPress[Pressure::BAR]);
        // Each case on a device of its own.
        testing::internal::CaptureStdout();
        jobSTM.Stop();
        marloDev.CloseLine();
        sim.reset();
        testing::internal::GetCapturedStdout();
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Pump-back, self-cleaning and the self-tests on the device

namespace {

// The device's reading of a key as a number.
double Reading(SimDevice& sim, const std::string& key)
{
    const std::string v = sim.Get(key);
    return v.empty() || v == "invalid" || v == "none" ? -999 : std::stod(v);
}

// A measurement fills the depot; the pump-back that follows empties it
// through port 1 into the compartment and counts itself.
TEST_F(JobOnDevice, PumpBackAfterAMeasurementEmptiesTheDepot)
{
    Connect("set compartment 4");
    const std::string measurement = Run(JSM::TYPE_B);
    ASSERT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << measurement;
    EXPECT_GT(Reading(*sim, "depot"), 10);
    const double counted = Reading(*sim, "pumpbacks");
    const std::string log = Run(JSM::TYPE_D);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << log;
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 4);
    EXPECT_EQ(Reading(*sim, "depot"), 0);
    EXPECT_LE(jobSTM.GetSnapshot().pressure[MarloDev::PRESSENS_DEPOT][Pressure::BAR],
              VZ::FixPnt3(-0.06, VZ::ROUND));
    EXPECT_EQ(Reading(*sim, "pumpbacks"), counted + 1);
}

// A contaminated, moist sample calls for the self-cleaning; its pulses of
// clean air dry and clean the cell until the gas is accepted.
TEST_F(JobOnDevice, SelfCleaningEndsAcceptedOnADryingSample)
{
#if PRODUCT_ORVANE
    Connect("set compartment 4\nset gas.1 99\nset gas.2 -10");
#else
    Connect("set compartment 4\nplug 1\nset gas.1 99\nset gas.2 -10");
#endif
    const std::string measurement = Run(JSM::TYPE_B);
    ASSERT_EQ(jobSTM.GetSnapshot().stopCause, JSM::SO2_CONTAMINATION) << measurement;
    const std::string log = Run(JSM::TYPE_J);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << log;
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 7);
    EXPECT_LE(Reading(*sim, "sensor.1.value"), 10);
    EXPECT_LE(Reading(*sim, "sensor.2.value"), -35);
}

// The self-tests one after the other, as the self-test dialog runs them,
// with nothing at the ports and gas in the depot: a sound device passes all
// three; a slow leak at port 2 lets the hold after opening V5 fail.
TEST_F(JobOnDevice, SelfTestChain)
{
    // The chain judges a pressure one job second after starting the
    // compressor or opening a valve: the compressor must have run that long
    // in the device's time, which the fixture's clock gives.
    Connect("set compartment none\nset depot 50");
    for (JSM::Type type : {JSM::TYPE_P, JSM::TYPE_Q, JSM::TYPE_R}) {
        const std::string log = Run(type, 600);
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::COMPLETED) << char(type) << "\n" << log;
    }
    EXPECT_FALSE(jobSTM.GetJobOutputNote().isEmpty());

    ASSERT_TRUE(sim->Do("set leak.port2 1"));
    const std::string log = Run(JSM::TYPE_P);
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, JSM::SELFTEST_E57) << log;
    EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 12);
}

} // namespace
