#pragma once
// A rig that drives the job state machine jobSTM second by second against
// the device stand-in (MDStandIn behind the global marloDev), for table
// tests of any job type.
//
//     JobRig rig;                         // device at rest, default settings
//     rig.SetPressure(MarloDev::PRESSENS_INLET, 4.0);
//     rig.Start(JobStateMachine::TYPE_B);
//     JobRig::Step s = rig.Tick();        // one second of the job clock
//     s.writes   -> "V1+"                 // what the step wrote to the device
//     s.phase    -> 2                     // the phase after the step
//
// One step: the stand-in's readings reach the driver's cache (one whole poll
// sweep, unless the rig's polling stands still), then the step of the job
// clock runs (jobSTM.OnSecTimeout()), its log lines are captured (a check of
// the test that runs meanwhile, in an action or in a slot of the machine's
// signals, is reported after the capture), and the device writes it made
// are listed in order as short words: "V1+" / "V1-" (valve 1 opened /
// closed, V1 to V6), "VL+" / "VL-" (valve VL, fan 1), "F2+" / "F2-" (fan 2),
// "C+" / "C-" (compressor), "HOME" (home positions), "PB=n" (pump-back count
// written), anything else as "W@<location>".
//
// Tables: Run() steps a job to its end (or a limit of ticks) with actions
// that change the device before given ticks; Timeline states what a job must
// do tick by tick and Check() compares a run with it: the writes of every
// tick (a tick not named writes nothing), the phase after every tick, the
// tick of the end with its stop cause and category and last phase, the tick
// in which the measurement was recorded (and for B and C the record the job
// left), and the pressures of the snapshot.
//
// The rig owns the state it changes and gives it back: settings, the
// inspection mode, the stand-in behind marloDev (closed again) and a running
// job (stopped).
#include "Globals.h"
#include "JobStateMachine.h"
#include "MDStandIn.h"
#include "MarloDev.h"
#include "Mea.h"
#include "Settings.h"
#include "StdoutCapture.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

class JobRig
{
public:
    using JSM = JobStateMachine;

    struct Step
    {
        int tick = 0;                                  // 1 for the first second after the start
        std::string writes;                            // the device writes, words joined by one blank
        VZ::SInt32 phase = 0;                          // after the step; VZ::INVALID once the job ended
        bool running = false;                          // after the step
        bool recorded = false;                         // the step recorded the measurement
        std::string log;                               // its log lines
        VZ::SInt32 shown[MarloDev::PRESSENS_NUM] = {}; // the pressures the device showed, 0.001 bar
    };

    // What a job must do, tick by tick.
    struct Timeline
    {
        std::map<int, std::string> writes; // every tick not named writes nothing
        std::map<int, VZ::SInt32> phases;  // tick -> phase after it, where it changes
        int endTick = 0;                   // the tick in which the job ends
        JSM::StopCause cause = JSM::COMPLETED;
        JSM::StopCategory category = JSM::PROPER_TERMINATION;
        VZ::SInt32 lastPhase = 0;
        int recordTick = 0; // 0: no measurement recorded
        // The snapshot holds the pressures the device showed in this tick,
        // the last in which the job read them; 0: the end tick.
        int pressuresTick = 0;

        // The same job ended early in tick `at` with `cause` in `phase`:
        // everything after `at` drops, the writes of `at` are `lastWrites`
        // (the home positions by default).
        Timeline EndedAt(int at, JSM::StopCause cause, JSM::StopCategory category, VZ::SInt32 phase,
                         const std::string& lastWrites = "HOME") const
        {
            Timeline t = *this;
            t.writes.erase(t.writes.lower_bound(at), t.writes.end());
            t.phases.erase(t.phases.lower_bound(at), t.phases.end());
            t.writes[at] = lastWrites;
            t.phases[at] = VZ::INVALID;
            t.endTick = at;
            t.cause = cause;
            t.category = category;
            t.lastPhase = phase;
            if (recordTick >= at)
                t.recordTick = 0;
            return t;
        }
    };

    // A change of the device before the step of a tick; tick 0: before the
    // start.
    using Actions = std::multimap<int, std::function<void(JobRig&)>>;

    JobRig()
    {
        savedSettings = settings;
        savedInspection = inspectionMode;
        settings = def;
        inspectionMode = false;
        // At rest: ambient air in every volume (P1 and P3 absolute, P2, P4
        // and P5 above ambient), an almost empty depot.
        for (int p = 0; p < MarloDev::PRESSENS_NUM; ++p)
            SetPressure(p, p == MarloDev::PRESSENS_INLET || p == MarloDev::PRESSENS_OPERATION ? 1.013 : 0);
        SetDepotLevel(10);
        marloDev.AttachStandIn(dev);
        EXPECT_TRUE(marloDev.Connect(MarloDev::MODE_APPL));
        jobSTM.SetStepInterval(1000);
    }
    ~JobRig()
    {
        StdoutCapture quiet;
        jobSTM.Stop();
        marloDev.CloseLine();
        quiet.End();
        settings = savedSettings;
        inspectionMode = savedInspection;
    }
    JobRig(const JobRig&) = delete;
    JobRig& operator=(const JobRig&) = delete;

    // Readings of the device, seen by the job from the next step on.
    void SetPressure(int sensor, double bar)
    {
        dev.SetPressure(sensor, VZ::SInt32(bar * 1000 + (bar < 0 ? -0.5 : 0.5)));
    }
    void PressureMissing(int sensor) { dev.SetPressure(sensor, VZ::INVALID); }
    void SetDepotLevel(int percent) { dev.Set(srvReadDepotFillingLevel.GetLoc(), {VZ::UInt08(percent)}); }
    // A plugged SO2 sensor, range 0 to 100 ppm by volume, reading ppm.
    void SetSO2(double ppm) { dev.SetSensor(MarloDev::SENSOR_SO2, 2, 0, 100, VZ::SInt32(ppm * 1000)); }
    // A plugged humidity sensor reading the dew point in degrees Celsius
    // (range -100 to 20), or its marker of an unusable value.
    void SetDewPoint(double celsius)
    {
        dev.SetSensor(MarloDev::SENSOR_HUM, 0, -100, 20,
                      VZ::SInt32(celsius * 1000 + (celsius < 0 ? -0.5 : 0.5)));
    }
    void DewPointMissing() { dev.SetSensor(MarloDev::SENSOR_HUM, 0, -100, 20, VZ::SInt32(0x80000000u)); }
    // The board's air pressure in hPa (outside 300 to 1100 it is unreadable).
    void SetAirPressure(int hPa)
    {
        dev.SetU16(srvReadBoardClimate.GetLoc() + MDLayout::CLIMATE_AIR_PRESSURE, VZ::UInt16(hPa));
    }
    // A valve (0 to 5), the compressor or fan 1 reads as failed.
    void ValveFails(int valve) { dev.Set(srvAccValves.GetLoc() + VZ::UInt32(valve), {7}); }
    void CompressorFails() { dev.Set(srvAccCompressor.GetLoc(), {7}); }

    // Starts the job after the actions of tick 0; its start writes (the home
    // positions) are not counted as a step. True when it runs.
    bool Start(JSM::Type type, const Actions& actions = {})
    {
        const auto range = actions.equal_range(0);
        for (auto it = range.first; it != range.second; ++it)
            it->second(*this);
        dev.ClearLog();
        marloDev.Sweep();
        StdoutCapture capture;
        jobSTM.Start(type);
        startLog = capture.End();
        startWrites = Words();
        dev.ClearLog();
        tick = 0;
        return jobSTM.IsRunning();
    }

    // One second: `before` changes the device (or stops the job), the
    // readings reach the cache, and the step runs while the job does. The
    // writes and log lines of `before` count with the step.
    Step Tick(const std::function<void(JobRig&)>& before = {})
    {
        Step s;
        s.tick = ++tick;
        dev.ClearLog();
        StdoutCapture capture;
        if (before)
            before(*this);
        if (polling)
            marloDev.Sweep();
        for (int i = 0; i < MarloDev::PRESSENS_NUM; ++i)
            s.shown[i] = Shown(i);
        if (failWrites) {
            dev.Silent(failWrites);
            failWrites = 0;
        }
        jobSTM.OnSecTimeout();
        dev.Silent(0);
        s.log = capture.End();
        s.writes = Words();
        dev.ClearLog();
        s.phase = jobSTM.GetPhase();
        s.running = jobSTM.IsRunning();
        s.recorded = s.log.find("       Record Measurement\n") != std::string::npos;
        return s;
    }

    // The next n exchanges of the next step or helper call (after its
    // sweep) go unanswered: its writes fail.
    void FailWrites(int n = 1) { failWrites = n; }

    // Steps until the job ends or maxTicks have passed; the actions of a tick
    // run before its step.
    std::vector<Step> Run(const Actions& actions, int maxTicks)
    {
        std::vector<Step> steps;
        while (jobSTM.IsRunning() && tick < maxTicks) {
            const auto range = actions.equal_range(tick + 1);
            steps.push_back(Tick([range](JobRig& rig) {
                for (auto it = range.first; it != range.second; ++it)
                    it->second(rig);
            }));
        }
        return steps;
    }

    // Compares a run from its first tick with the timeline.
    static void Check(const std::vector<Step>& steps, const Timeline& t)
    {
        ASSERT_FALSE(steps.empty());
        VZ::SInt32 phase = 0;
        int recorded = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE("tick " + std::to_string(s.tick) + "\n" + s.log);
            const auto w = t.writes.find(s.tick);
            EXPECT_EQ(s.writes, w == t.writes.end() ? std::string() : w->second);
            const auto p = t.phases.find(s.tick);
            if (p != t.phases.end())
                phase = p->second;
            EXPECT_EQ(s.phase, phase);
            if (s.recorded) {
                EXPECT_EQ(recorded, 0) << "recorded twice";
                recorded = s.tick;
            }
        }
        EXPECT_EQ(recorded, t.recordTick);
        EXPECT_EQ(steps.back().tick, t.endTick);
        EXPECT_FALSE(steps.back().running);
        const JSM::Snapshot snap = jobSTM.GetSnapshot();
        EXPECT_EQ(snap.stopCause, t.cause);
        EXPECT_EQ(snap.stopCategory, t.category);
        EXPECT_EQ(snap.lastPhase, t.lastPhase);
        const int at = t.pressuresTick ? t.pressuresTick : t.endTick;
        for (const Step& s : steps) {
            if (s.tick != at)
                continue;
            for (int i = 0; i < MarloDev::PRESSENS_NUM; ++i)
                EXPECT_EQ(snap.pressure[i][Pressure::BAR].Eject(), s.shown[i]) << "P" << i + 1;
        }
        if (snap.type == JSM::TYPE_B || snap.type == JSM::TYPE_C)
            CheckRecord(steps, t.recordTick);
    }

    // A measurement job leaves a record exactly when it recorded one: of its
    // own letter, with the pressures the device showed in that tick.
    static void CheckRecord(const std::vector<Step>& steps, int recordTick)
    {
        const Mea& mea = jobSTM.GetMea();
        EXPECT_EQ(mea.IsEmpty(), recordTick == 0);
        if (mea.IsEmpty())
            return;
        EXPECT_EQ(mea.type, char(jobSTM.GetSnapshot().type));
        const Pressure* const recorded[] = {&mea.pressureInlet, &mea.pressureBack, &mea.pressureOper,
                                            &mea.pressureDepot};
        for (const Step& s : steps) {
            if (s.tick != recordTick)
                continue;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ((*recorded[i])[Pressure::BAR].Eject(), s.shown[i]) << "recorded P" << i + 1;
        }
    }

    // A pressure the device shows, in thousandths of a bar.
    VZ::SInt32 Shown(int sensor) const
    {
        const std::vector<VZ::UInt08> b =
            dev.Get(srvReadPressureSensors.GetLoc() + VZ::UInt32(4 * sensor), 4);
        return VZ::SInt32(VZ::UInt32(b[0]) << 24 | VZ::UInt32(b[1]) << 16 | VZ::UInt32(b[2]) << 8 |
                          VZ::UInt32(b[3]));
    }

    // The device writes since the last ClearLog, as words.
    std::string Words() const
    {
        std::string out;
        for (const MDStandIn::Write& w : dev.Writes()) {
            if (!out.empty())
                out += ' ';
            out += Word(w);
        }
        return out;
    }

    static std::string Word(const MDStandIn::Write& w)
    {
        const auto onOff = [&w](const std::string& name) {
            return name + (w.bytes[0] == 1 ? "+" : w.bytes[0] == 0 ? "-" : "?");
        };
        const VZ::UInt32 valves = srvAccValves.GetLoc();
        if (w.loc >= valves && w.loc < valves + MarloDev::VALVE_NUM && w.bytes.size() == 1)
            return onOff("V" + std::to_string(w.loc - valves + 1));
        if (w.loc == srvAccCompressor.GetLoc())
            return onOff("C");
        if (w.loc == srvAccFans.GetLoc())
            return onOff("VL");
        if (w.loc == srvAccFans.GetLoc() + 1)
            return onOff("F2");
        if (w.loc == srvHomePositions.GetLoc())
            return "HOME";
        if (w.loc == srvAccStorings.GetLoc() && w.bytes.size() >= 2)
            return "PB=" + std::to_string(VZ::SInt16(w.bytes[0] << 8 | w.bytes[1]));
        char loc[16];
        std::snprintf(loc, sizeof loc, "W@%08X", unsigned(w.loc));
        return loc;
    }

    // The helpers of the phase handlers, called on jobSTM as a handler calls
    // them, after one sweep: each gives its result and the log it wrote.
    struct Said
    {
        bool result = false;
        std::string log;
    };
    Said CheckPressure(MarloDev::PressureSensor s, bool greater, VZ::FixPnt3 threshold)
    {
        return Say([&] { return jobSTM.CheckPressure(s, Cmp(greater), threshold); });
    }
    Said CheckSensorValue(MarloDev::Sensor s, bool greater, VZ::FixPnt3 threshold)
    {
        return Say([&] { return jobSTM.CheckSensorValue(s, Cmp(greater), threshold); });
    }
    Said CheckDepotFillingLevel(bool greater, VZ::SInt32 threshold)
    {
        return Say([&] { return jobSTM.CheckDepotFillingLevel(Cmp(greater), threshold); });
    }
    Said CheckHumidity(bool greater, VZ::FixPnt3 threshold)
    {
        return Say([&] { return jobSTM.CheckHumidity(Cmp(greater), threshold); });
    }
    Said CheckAirPressure(bool greater, VZ::FixPnt3 threshold)
    {
        return Say([&] { return jobSTM.CheckAirPressure(Cmp(greater), threshold); });
    }
    Said StorePressure(MarloDev::PressureSensor s)
    {
        return Say([&] { return jobSTM.StorePressure(s), true; });
    }
    Said CheckPressureDeviationPerc(int percMin, MarloDev::PressureSensor s, int percMax)
    {
        return Say([&] { return jobSTM.CheckPressureDeviationPerc(percMin, s, percMax); });
    }
    Said CheckPressureDeviationVal(VZ::FixPnt3 min, MarloDev::PressureSensor s, VZ::FixPnt3 max)
    {
        return Say([&] { return jobSTM.CheckPressureDeviationVal(min, s, max); });
    }
    Said StoreHumidity()
    {
        return Say([&] { return jobSTM.StoreHumidity(), true; });
    }
    Said CheckHumidityDeviation(VZ::FixPnt3 min, VZ::FixPnt3 max)
    {
        return Say([&] { return jobSTM.CheckHumidityDeviation(min, max); });
    }
    Said SetValve(MarloDev::Valve v, bool open)
    {
        return Say([&] { return jobSTM.SetValve(v, open), true; });
    }
    Said SetCompressor(bool on)
    {
        return Say([&] { return jobSTM.SetCompressor(on), true; });
    }
    Said SetValveL(bool open)
    {
        return Say([&] { return jobSTM.SetValveL(open), true; });
    }
    Said NextPhaseAfterPause(int seconds)
    {
        return Say([&] { return jobSTM.NextPhaseAfterPause(seconds), true; });
    }
    Said GotoPhaseAfterPause(int seconds, int phase)
    {
        return Say([&] { return jobSTM.GotoPhaseAfterPause(seconds, phase), true; });
    }
    Said GotoPhase(int phase)
    {
        return Say([&] { return jobSTM.GotoPhase(phase), true; });
    }
    Said SetTimeout(int seconds)
    {
        return Say([&] { return jobSTM.SetTimeout(seconds), true; });
    }
    Said HasTimeout()
    {
        return Say([&] { return jobSTM.HasTimeout(); });
    }
    Said CheckTimeout(bool greater, VZ::SInt32 rest)
    {
        return Say([&] { return jobSTM.CheckTimeout(Cmp(greater), rest); });
    }
    Said SetCounter(int count)
    {
        return Say([&] { return jobSTM.SetCounter(count), true; });
    }
    Said DecCounter()
    {
        return Say([&] { return jobSTM.DecCounter(), true; });
    }
    Said IsCounterZero()
    {
        return Say([&] { return jobSTM.IsCounterZero(); });
    }

    void Terminate(JSM::StopCause cause) { jobSTM.Terminate(cause); }

    // The machine's inner counts.
    static VZ::SInt32 Timeout() { return jobSTM.timeout; }
    static VZ::UInt32 PauseLeft() { return jobSTM.pause; }
    static VZ::SInt32 Counter() { return jobSTM.counter; }
    static VZ::SInt32 SecsElapsed() { return jobSTM.secsElapsed; }
    static VZ::SInt32 SecsTotal() { return jobSTM.secsTotal; }
    static int TimeTable(int i) { return jobSTM.tt[i]; }
    static VZ::FixPnt3 PressureTable(int i) { return jobSTM.pp[i]; }
    static VZ::FixPnt3 SO2Limit() { return jobSTM.so2Limit; }
    static VZ::FixPnt3 StoredPressure() { return jobSTM.storedPressure; }

    MDStandIn dev;
    // The driver's polling comes round before every step and helper call;
    // false: it stands still from now on, as on a machine that holds the
    // polling thread up, and the cache keeps what the driver read last.
    bool polling = true;
    std::string startLog;    // the log lines of Start
    std::string startWrites; // the writes of Start
    int tick = 0;            // the ticks since the start

private:
    static JSM::Compare Cmp(bool greater) { return greater ? JSM::GREATER : JSM::LESS; }
    template <class F> Said Say(F f)
    {
        if (polling)
            marloDev.Sweep();
        if (failWrites) {
            dev.Silent(failWrites);
            failWrites = 0;
        }
        StdoutCapture capture;
        Said said;
        said.result = f();
        said.log = capture.End();
        dev.Silent(0);
        return said;
    }

    int failWrites = 0;
    Settings savedSettings;
    bool savedInspection = false;
};

// A detail line of the log as it reads.
inline std::string Detail(const std::string& text)
{
    return std::string(CFG::LogTag) + "      " + text + "\n";
}

inline bool Has(const std::string& log, const std::string& line)
{
    return log.find(line) != std::string::npos;
}

// Actions: a with f added before the given tick; f setting a pressure.
inline JobRig::Actions With(JobRig::Actions a, int tick, std::function<void(JobRig&)> f)
{
    a.emplace(tick, std::move(f));
    return a;
}

inline std::function<void(JobRig&)> Press(int sensor, double bar)
{
    return [sensor, bar](JobRig& r) { r.SetPressure(sensor, bar); };
}
