// The jobs of JobStateMachineJobs.cpp tick by tick against the device
// stand-in: pump-back and depot emptying (D, E, K, L), readiness (H),
// self-cleaning (J) and the self-tests (P, Q, R), each with its nominal run
// and every stop cause it has.
//
// The device follows a law: before each tick a function sets the readings
// from the phase about to run (and the tick), standing in for the
// pneumatics; single ticks may change it further.
#include "JobStateMachine.h"

#include "Conf.h"
#include "JobRig.h"
#include "PrintIt.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using JSM = JobStateMachine;
using P = MarloDev;
using S = JobStateMachine;

const S::StopCategory PROPER = S::PROPER_TERMINATION;
const S::StopCategory COMPONENT = S::COMPONENT_FAILURE;
const S::StopCategory BOUNDARY = S::BOUNDARY_VIOLATION;

// The timeline of a run, phase by phase: Run() is one tick of the current
// phase with its writes, leading to `next`, which runs `pause` ticks later
// (any pause below 2: the next tick); Stay() lets the current phase run
// `ticks` more times without writes or change; End() is the tick that ends
// the job with the home positions after `writes`.
class Plan
{
public:
    Plan& Run(const std::string& writes, VZ::SInt32 next, int pause = 1)
    {
        ++tick;
        first.emplace(phase, tick);
        if (!writes.empty())
            t.writes[tick] = writes;
        if (next != phase)
            t.phases[tick] = next;
        phase = next;
        tick += std::max(pause, 1) - 1;
        return *this;
    }
    Plan& Stay(int ticks)
    {
        first.emplace(phase, tick + 1);
        tick += ticks;
        return *this;
    }
    JobRig::Timeline End(S::StopCause cause = S::COMPLETED, S::StopCategory category = PROPER,
                         const std::string& writes = "")
    {
        ++tick;
        first.emplace(phase, tick);
        t.writes[tick] = writes.empty() ? "HOME" : writes + " HOME";
        t.phases[tick] = VZ::INVALID;
        t.endTick = tick;
        t.cause = cause;
        t.category = category;
        t.lastPhase = phase;
        return t;
    }
    // The first tick in which the phase ran.
    int First(VZ::SInt32 p) const { return first.at(p); }

    int tick = 0;
    VZ::SInt32 phase = 0;

private:
    JobRig::Timeline t;
    std::map<VZ::SInt32, int> first;
};

// The readings before a tick, from the phase about to run.
using Law = std::function<void(JobRig&, VZ::SInt32 phase)>;

struct LawCase
{
    const char* what;
    S::Type type;
    Law law;
    JobRig::Actions actions; // after the law
    JobRig::Timeline timeline;
    const char* logLine = nullptr; // a detail line the run must show
};

std::vector<JobRig::Step> RunJob(JobRig& rig, S::Type type, const Law& law, const JobRig::Actions& actions,
                                 int maxTicks = 4000)
{
    if (law)
        law(rig, 0);
    std::vector<JobRig::Step> steps;
    if (!rig.Start(type, actions))
        return steps;
    while (jobSTM.IsRunning() && rig.tick < maxTicks) {
        const auto range = actions.equal_range(rig.tick + 1);
        steps.push_back(rig.Tick([&law, range](JobRig& r) {
            if (law)
                law(r, jobSTM.GetPhase());
            for (auto it = range.first; it != range.second; ++it)
                it->second(r);
        }));
    }
    return steps;
}

std::string LogOf(const std::vector<JobRig::Step>& steps)
{
    std::string log;
    for (const JobRig::Step& s : steps)
        log += s.log;
    return log;
}

void RunLawCases(const std::vector<LawCase>& cases)
{
    for (const LawCase& c : cases) {
        SCOPED_TRACE(c.what);
        JobRig rig;
        const std::vector<JobRig::Step> steps = RunJob(rig, c.type, c.law, c.actions);
        JobRig::Check(steps, c.timeline);
        EXPECT_EQ(jobSTM.GetSnapshot().type, c.type);
        if (c.logLine) {
            EXPECT_TRUE(Has(LogOf(steps), Detail(c.logLine))) << LogOf(steps);
        }
    }
}

// Action helpers (With and Press are in JobRig.h).
std::function<void(JobRig&)> StopJob()
{
    return [](JobRig&) { jobSTM.Stop(); };
}

// The next write goes unanswered, and so does its repetition: it fails.
std::function<void(JobRig&)> FailWrite()
{
    return [](JobRig& r) { r.FailWrites(2); };
}

// The words of a write that failed: it was sent twice.
std::string Twice(const std::string& word)
{
    return word + " " + word;
}

double Bar(const VZ::FixPnt3& v)
{
    return v.ToDouble();
}

// ---------------------------------------------------------------------------
// Pump-back D and K (port 1), depot emptying E and L (port 2)

struct Emptying
{
    S::Type type;
    const char* compressorStep; // the writes of phase 1
    const char* openStep;       // of phase 2, the count included
    const char* closeStep;      // of phase 3 when the depot is empty
    double endPressure;         // pp[2]
    int timeout;                // tt[3]
};

const Emptying D = {S::TYPE_D, "C+", "V1+ V4+ PB=1", "V1- V4- C-", -0.06, 300};
const Emptying K = {S::TYPE_K, "C+", "V1+ V4+ PB=1", "V1- V4- C-", -0.16, 3590};
const Emptying E = {S::TYPE_E, "V4+", "C+ V5+ PB=1", "V4- V5- C-", -0.06, 300};
const Emptying L = {S::TYPE_L, "C+", "V4+ V5+ PB=1", "V4- V5- C-", -0.16, 3590};

// The depot empties in tick `emptyAt` (the fourth test in phase 3 when 10).
Plan EmptyingPlan(const Emptying& e, int tests)
{
    Plan p;
    p.Run("", 1).Run(e.compressorStep, 2).Run(e.openStep, 3, 3);
    if (tests > 1)
        p.Stay(tests - 1);
    p.Run(e.closeStep, 4, 3);
    return p;
}

// A pressurised container at port 2 keeps the inlet above 1.2 bar while E
// pumps; the depot is at ambient pressure until it empties in tick 10.
JobRig::Actions Depot(const Emptying& e)
{
    return {{1, Press(P::PRESSENS_INLET, 3)}, {10, Press(P::PRESSENS_DEPOT, e.endPressure - 0.001)}};
}

TEST(JobDEKL, NominalRunsAndEveryStopCause)
{
    const double limit = Bar(CFG::MeaPumpBackLimit[Pressure::BAR]);
    for (const Emptying& e : {D, E, K, L}) {
        SCOPED_TRACE(std::string("job ") + char(e.type));
        Plan nominal = EmptyingPlan(e, 5);
        const JobRig::Timeline n = nominal.End();
        const int pumping = nominal.First(3);
        Plan atOnce = EmptyingPlan(e, 1);
        // Never empty: the time-out fires at the tt[3]-th test.
        Plan never;
        never.Run("", 1).Run(e.compressorStep, 2).Run(e.openStep, 3, 3).Stay(e.timeout - 1);
        const JobRig::Actions a = Depot(e);
        const JobRig::Actions full = {{1, Press(P::PRESSENS_INLET, 3)}};
        std::vector<LawCase> cases = {
            {"nominal", e.type, nullptr, a, n},
            {"depot exactly at the end pressure: pumps and ends at the first test",
             e.type,
             nullptr,
             {{1, Press(P::PRESSENS_INLET, 3)}, {1, Press(P::PRESSENS_DEPOT, e.endPressure)}},
             atOnce.End()},
            {"depot empty already: nothing switched, nothing counted",
             e.type,
             nullptr,
             {{1, Press(P::PRESSENS_DEPOT, e.endPressure - 0.001)}},
             n.EndedAt(1, S::COMPLETED, PROPER, 0)},
            {"depot empty and inlet too high: the depot decides",
             e.type,
             nullptr,
             {{1, Press(P::PRESSENS_DEPOT, e.endPressure - 0.001)}, {1, Press(P::PRESSENS_INLET, limit + 1)}},
             n.EndedAt(1, S::COMPLETED, PROPER, 0)},
            {"inlet above the pump-back limit",
             e.type,
             nullptr,
             {{1, Press(P::PRESSENS_INLET, limit + 0.001)}},
             n.EndedAt(1, S::INLET_NO_PUMPBACK, BOUNDARY, 0)},
            {"inlet at the pump-back limit", e.type, nullptr,
             With(With(a, 1, Press(P::PRESSENS_INLET, limit)), 2, Press(P::PRESSENS_INLET, 3)), n},
            {"operating pressure left",
             e.type,
             nullptr,
             {{1, Press(P::PRESSENS_OPERATION, 1.201)}},
             n.EndedAt(1, S::OPER_OVERPRESSURE, BOUNDARY, 0)},
            {"inlet rises above the limit while pumping", e.type, nullptr,
             With(full, pumping + 2, Press(P::PRESSENS_INLET, limit + 0.001)),
             n.EndedAt(pumping + 2, S::INLET_NO_PUMPBACK, BOUNDARY, 3)},
            {"depot never empty", e.type, nullptr, full, never.End(S::PUMP_BACK_TIMEOUT, BOUNDARY),
             "Timeout: 0"},
            {"first switching fails", e.type, nullptr, With(a, 2, FailWrite()),
             n.EndedAt(2, e.type == S::TYPE_E ? S::VALVE_FAILURE : S::COMPRESSOR_FAILURE, COMPONENT, 1,
                       Twice(e.compressorStep) + " HOME")},
            {"pressure sensor gone while pumping", e.type, nullptr,
             With(a, pumping + 1, [](JobRig& r) { r.PressureMissing(P::PRESSENS_DEPOT); }),
             n.EndedAt(pumping + 1, S::PRESSURE_FAILURE, COMPONENT, 3)},
            {"stopped while pumping", e.type, nullptr, With(a, pumping + 1, StopJob()),
             n.EndedAt(pumping + 1, S::EXPLICIT, PROPER, 3)},
        };
        // The second switching step fails: the pump-back is counted all the
        // same.
        const std::string openFirst = std::string(e.openStep).substr(0, std::string(e.openStep).find(' '));
        cases.push_back({"second switching fails, still counted", e.type, nullptr, With(a, 3, FailWrite()),
                         n.EndedAt(3, e.type == S::TYPE_E ? S::COMPRESSOR_FAILURE : S::VALVE_FAILURE,
                                   COMPONENT, 2, Twice(openFirst) + " HOME PB=1")});
        if (e.type == S::TYPE_E) {
            cases.push_back({"E: inlet below 1.2 bar while pumping", e.type, nullptr,
                             With(a, pumping + 1, Press(P::PRESSENS_INLET, 1.199)),
                             n.EndedAt(pumping + 1, S::INLET_UNDERPRESSURE, BOUNDARY, 3)});
            cases.push_back({"E: inlet at 1.2 bar", e.type, nullptr,
                             With(a, pumping + 1, Press(P::PRESSENS_INLET, 1.2)), n});
        } else {
            cases.push_back({"inlet at ambient pressure does not matter",
                             e.type,
                             nullptr,
                             {{10, Press(P::PRESSENS_DEPOT, e.endPressure - 0.001)}},
                             n});
        }
        RunLawCases(cases);
    }
}

// K and L reach deeper than D and E: a depot at -0.1 bar is empty for D,
// not for K.
TEST(JobDEKL, EndPressureOfEachTable)
{
    for (const Emptying& e : {D, K}) {
        JobRig rig;
        const std::vector<JobRig::Step> steps =
            RunJob(rig, e.type, nullptr, {{1, Press(P::PRESSENS_DEPOT, -0.1)}}, 50);
        EXPECT_EQ(jobSTM.IsRunning(), e.type == S::TYPE_K) << char(e.type);
        EXPECT_EQ(steps.size(), e.type == S::TYPE_D ? 1u : 50u);
    }
}

// ---------------------------------------------------------------------------
// Readiness H: one pressure pulse

// The compressor builds up 7.5 bar in tick 4, the release falls below 1.2
// bar in tick 7.
JobRig::Actions Pulse()
{
    return {{4, Press(P::PRESSENS_INLET, 7.5)}, {7, Press(P::PRESSENS_INLET, 1.1)}};
}

TEST(JobH, NominalRunAndEveryStopCause)
{
    const int closeV3 = CFG::JH_t[6];
    const JobRig::Timeline n = Plan()
                                   .Run("V2+ V3+", 1)
                                   .Run("C+", 2)
                                   .Stay(1)
                                   .Run("C-", 3)
                                   .Stay(2)
                                   .Run("V2-", 4, closeV3)
                                   .Run("V3-", 5)
                                   .End();
    // Five tests of the build-up, then the release at once.
    const JobRig::Timeline weak =
        Plan().Run("V2+ V3+", 1).Run("C+", 2).Stay(4).Run("C-", 3).Run("V2-", 4, closeV3).Run("V3-", 5).End();
    // The release runs out after 25 tests.
    const JobRig::Timeline held = Plan()
                                      .Run("V2+ V3+", 1)
                                      .Run("C+", 2)
                                      .Stay(1)
                                      .Run("C-", 3)
                                      .Stay(24)
                                      .Run("V2-", 4, closeV3)
                                      .Run("V3-", 5)
                                      .End();
    const std::vector<LawCase> cases = {
        {"nominal", S::TYPE_H, nullptr, Pulse(), n, "Check P1 (inlet): 7.500 > 7.000 bar [yes]"},
        {"compressor never reaches 7 bar", S::TYPE_H, nullptr, {}, weak, "Timeout: 0"},
        {"pressure never falls", S::TYPE_H, nullptr, {{4, Press(P::PRESSENS_INLET, 7.5)}}, held},
        {"valve write fails",
         S::TYPE_H,
         nullptr,
         {{1, FailWrite()}},
         n.EndedAt(1, S::VALVE_FAILURE, COMPONENT, 0, Twice("V2+") + " HOME")},
        {"compressor fails", S::TYPE_H, nullptr, With(Pulse(), 3, [](JobRig& r) { r.CompressorFails(); }),
         n.EndedAt(3, S::COMPRESSOR_FAILURE, COMPONENT, 2)},
        {"inlet pressure sensor gone", S::TYPE_H, nullptr,
         With(Pulse(), 5, [](JobRig& r) { r.PressureMissing(P::PRESSENS_INLET); }),
         n.EndedAt(5, S::PRESSURE_FAILURE, COMPONENT, 3)},
        {"stopped", S::TYPE_H, nullptr, With(Pulse(), 10, StopJob()), n.EndedAt(10, S::EXPLICIT, PROPER, 4)},
    };
    RunLawCases(cases);
}

// ---------------------------------------------------------------------------
// Self-cleaning J: pulses until the gas is dry and clean

// The compressor reaches 9.5 bar at once and the release falls below 1.2 bar
// at once: a pulse takes the ticks of phases 2 to 5.
void Pulses(JobRig& r, VZ::SInt32 phase)
{
    if (phase == 3)
        r.SetPressure(P::PRESSENS_INLET, 9.5);
    else if (phase == 4)
        r.SetPressure(P::PRESSENS_INLET, 1.1);
}

// The pulses of J, the evaluation of the last leading to `next`.
Plan CleaningPlan(int pulses)
{
    Plan p;
    p.Run("VL+", 1).Run("V2+ V3+", 2);
    for (int i = 1; i <= pulses; ++i) {
        p.Run("C+", 3).Run("C-", 4).Run("", 5);
        if (i < pulses)
            p.Run("", 2);
    }
    return p;
}

JobRig::Timeline Cleaned(int pulses)
{
    return CleaningPlan(pulses).Run("V2- VL-", 6, CFG::JJ_t[8]).Run("V3-", 7).End();
}

// The evaluation of pulse k runs in tick 2 + 4k.
int Evaluation(int pulse)
{
    return 2 + 4 * pulse;
}

JobRig::Actions Gas(double dewPoint, double so2)
{
    return {{0, [dewPoint, so2](JobRig& r) {
                 r.SetDewPoint(dewPoint);
                 if (so2 >= 0)
                     r.SetSO2(so2);
             }}};
}

TEST(JobJ, NominalRunsAndEveryStopCause)
{
    const JobRig::Timeline ten = CleaningPlan(10).End(S::COMPLETED, PROPER);
    const std::vector<LawCase> cases = {
        {"dry and clean after one pulse", S::TYPE_J, Pulses, Gas(-40, 1), Cleaned(1),
         "Check humidity -40.000 > -35.000 °C [no]"},
        {"dry after three pulses", S::TYPE_J, Pulses,
         With(Gas(-30, 1), Evaluation(3), [](JobRig& r) { r.SetDewPoint(-40); }), Cleaned(3)},
        {"clean after five pulses", S::TYPE_J, Pulses,
         With(Gas(-40, 30), Evaluation(5), [](JobRig& r) { r.SetSO2(5); }), Cleaned(5)},
        {"between the dew-point limits after ten pulses: accepted", S::TYPE_J, Pulses, Gas(-30, 1),
         Cleaned(10), "Check humidity -30.000 > -20.000 °C [no]"},
        {"still contaminated after ten pulses", S::TYPE_J, Pulses, Gas(-40, 11),
         ten.EndedAt(Evaluation(10), S::SO2_CONTAMINATION, BOUNDARY, 5), "Counter: 0"},
        {"still moist after ten pulses", S::TYPE_J, Pulses, Gas(-19, 1),
         ten.EndedAt(Evaluation(10), S::PREPARATION_FAILED, BOUNDARY, 5)},
        {"no SO2 sensor: the dew point alone", S::TYPE_J, Pulses, Gas(-40, -1), Cleaned(1),
         "Check SO2: [not available]"},
        {"inspection mode: the dew point alone", S::TYPE_J, Pulses,
         With(Gas(-40, 50), 0, [](JobRig&) { inspectionMode = true; }), Cleaned(1),
         "Check SO2: [disabled (Inspec.Mode)]"},
        {"exactly 10 ppm is clean", S::TYPE_J, Pulses, Gas(-40, 10), Cleaned(1),
         "Check SO2: 10.000 > 10.000 [no]"},
        {"humidity sensor gone", S::TYPE_J, Pulses,
         With(Gas(-40, 1), 3, [](JobRig& r) { r.DewPointMissing(); }),
         Cleaned(1).EndedAt(Evaluation(1), S::HUMIDITY_FAILURE, COMPONENT, 5)},
        {"valve VL fails", S::TYPE_J, Pulses, With(Gas(-40, 1), 1, FailWrite()),
         Cleaned(1).EndedAt(1, S::VALVE_FAILURE, COMPONENT, 0, Twice("VL+") + " HOME")},
        {"stopped in a pulse", S::TYPE_J, Pulses, With(Gas(-30, 1), 13, StopJob()),
         [&] {
             // The job read the pressures last in tick 12.
             JobRig::Timeline t = ten.EndedAt(13, S::EXPLICIT, PROPER, 4);
             t.pressuresTick = 12;
             return t;
         }()},
    };
    RunLawCases(cases);
}

// No pressure reached and none released: the time-outs move the pulse on.
TEST(JobJ, TimeOutsMoveThePulseOn)
{
    JobRig rig;
    const JobRig::Timeline t = Plan()
                                   .Run("VL+", 1)
                                   .Run("V2+ V3+", 2)
                                   .Run("C+", 3)
                                   .Stay(CFG::JJ_t[3] - 1)
                                   .Run("C-", 4)
                                   .Stay(CFG::JJ_t[5] - 1)
                                   .Run("", 5)
                                   .Run("V2- VL-", 6, CFG::JJ_t[8])
                                   .Run("V3-", 7)
                                   .End();
    const JobRig::Actions a = With(Gas(-40, 1), 1, Press(P::PRESSENS_INLET, 5));
    JobRig::Check(RunJob(rig, S::TYPE_J, nullptr, a), t);
}

// While the gas is moist its SO2 content is not looked at, up to the last
// pulse.
TEST(JobJ, SO2IsLookedAtOnlyWhenDryOrAtTheEnd)
{
    JobRig rig;
    const std::vector<JobRig::Step> steps = RunJob(rig, S::TYPE_J, Pulses, Gas(-30, 50));
    ASSERT_FALSE(steps.empty());
    int so2 = 0;
    for (const JobRig::Step& s : steps)
        if (Has(s.log, "Check SO2"))
            so2 = s.tick;
    EXPECT_EQ(so2, Evaluation(10));
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, S::SO2_CONTAMINATION);
}

// Every new job ends in a phase its handler does not know.
TEST(JobJobs, UnknownPhaseEndsTheJob)
{
    for (S::Type type : {S::TYPE_D, S::TYPE_E, S::TYPE_H, S::TYPE_J, S::TYPE_K, S::TYPE_L, S::TYPE_P,
                         S::TYPE_Q, S::TYPE_R}) {
        JobRig rig;
        ASSERT_TRUE(rig.Start(type));
        rig.GotoPhase(99);
        const JobRig::Step s = rig.Tick();
        EXPECT_EQ(s.writes, "HOME") << char(type);
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, S::UNDEFINED) << char(type);
        EXPECT_EQ(jobSTM.GetSnapshot().lastPhase, 99) << char(type);
    }
}

// ---------------------------------------------------------------------------
// Self-tests P, Q, R

// One tick of a sequence: the writes of the current phase, the next phase
// and the pause before it.
struct Move
{
    std::string writes;
    VZ::SInt32 next;
    int pause = 1;
};
using Sequence = std::vector<Move>;

// The plan of a sequence up to the first time `phase` is about to run (the
// whole sequence for VZ::INVALID).
Plan Upto(const Sequence& seq, VZ::SInt32 phase = VZ::INVALID)
{
    Plan p;
    for (const Move& m : seq) {
        if (p.phase == phase)
            break;
        p.Run(m.writes, m.next, m.pause);
    }
    return p;
}

Sequence operator+(Sequence a, const Sequence& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Self-test P: the readings of P1 phase by phase, as ratios of the value
// before; a sound device by default.
struct LawP
{
    double vent = 1.013;    // phases 0 to 3
    double build = 8.5;     // 4, 5
    double hold1 = 1;       // 6: closed
    double expand1 = 0.75;  // 7: after opening V1
    double hold2 = 1;       // 8
    double build2 = 8.5;    // 9, 10
    double expand2 = 0.55;  // 11: after opening V5
    double hold3 = 1;       // 12, 13
    double final = 1.1;     // 14
    int firstBuildFrom = 0; // the build-up succeeds only from this tick on

    Law operator()() const
    {
        const LawP l = *this;
        return [l](JobRig& r, VZ::SInt32 ph) {
            const double x7 = l.build * l.hold1 * l.expand1;
            const double x11 = l.build2 * l.expand2;
            double p1 = l.vent;
            if (ph == 4)
                p1 = r.tick >= l.firstBuildFrom ? l.build : l.vent;
            else if (ph == 5)
                p1 = l.build;
            else if (ph == 6)
                p1 = l.build * l.hold1;
            else if (ph == 7)
                p1 = x7;
            else if (ph == 8)
                p1 = x7 * l.hold2;
            else if (ph == 9 || ph == 10)
                p1 = l.build2;
            else if (ph == 11)
                p1 = x11;
            else if (ph == 12 || ph == 13)
                p1 = x11 * l.hold3;
            else if (ph >= 14)
                p1 = l.final;
            r.SetPressure(P::PRESSENS_INLET, p1);
        };
    }
};

LawP PWith(const std::function<void(LawP&)>& f)
{
    LawP l;
    f(l);
    return l;
}

const Sequence P_VENT = {{"V1+ V5+", 1}, {"V2+ V3+ V4+ VL+", 2}, {"V1- V2- V3- V5- VL-", 3}, {"C+", 4}};
Sequence PRest()
{
    const int* t = CFG::JP_t;
    return {{"C- V4-", 5},     {"", 6, t[6]},       {"V1+", 7, t[7]},  {"", 8, t[8]},
            {"V4+ V1- C+", 9}, {"C- V4- PB=1", 10}, {"V5+", 11, t[7]}, {"", 12, t[8]},
            {"V1+ V5+", 13},   {"V2+ V3+ V4+", 14}, {"V2-", 15, t[9]}};
}

TEST(JobP, NominalRunAndEveryStopCause)
{
    const int* t = CFG::JP_t;
    const Sequence seq = P_VENT + PRest();
    const JobRig::Timeline n = Upto(seq).End();
    // A first build-up that misses 8 bar: the attempt starts again with
    // venting.
    Sequence miss = P_VENT;
    for (int i = 1; i < t[3]; ++i)
        miss.push_back({"", 4});
    miss.push_back({"C-", 1});
    const Sequence retried = miss + Sequence(P_VENT.begin() + 1, P_VENT.end()) + PRest();
    Plan twice = Upto(miss + Sequence(P_VENT.begin() + 1, P_VENT.end()));
    const auto upto = [&seq](VZ::SInt32 ph) { return Upto(seq, ph); };
    const std::vector<LawCase> cases = {
        {"nominal", S::TYPE_P, LawP()(), {}, n, "Check deviation  d(8.500,4.675),  40% < 55% < 70%:  [yes]"},
        {"venting fails",
         S::TYPE_P,
         PWith([](LawP& l) { l.vent = 1.2; })(),
         {},
         upto(2).Stay(t[2] - 1).End(S::SELFTEST_E50, BOUNDARY)},
        {"first build-up misses, second passes",
         S::TYPE_P,
         PWith([](LawP& l) { l.firstBuildFrom = 15; })(),
         {},
         Upto(retried).End()},
        {"both build-ups miss",
         S::TYPE_P,
         PWith([](LawP& l) { l.build = 7.9; })(),
         {},
         twice.Stay(t[3] - 1).End(S::SELFTEST_E51, BOUNDARY, "C-")},
        {"hold with the valves closed at exactly 97 %",
         S::TYPE_P,
         PWith([](LawP& l) { l.hold1 = 0.97; })(),
         {},
         upto(6).End(S::SELFTEST_E52, BOUNDARY)},
        {"expansion through V1 too small",
         S::TYPE_P,
         PWith([](LawP& l) { l.expand1 = 0.95; })(),
         {},
         upto(7).End(S::SELFTEST_E53, BOUNDARY)},
        {"hold after V1",
         S::TYPE_P,
         PWith([](LawP& l) { l.hold2 = 0.95; })(),
         {},
         upto(8).End(S::SELFTEST_E54, BOUNDARY)},
        {"second build-up",
         S::TYPE_P,
         PWith([](LawP& l) { l.build2 = 8; })(),
         {},
         upto(9).Stay(t[4] - 1).End(S::SELFTEST_E55, BOUNDARY)},
        {"expansion through V5 too small",
         S::TYPE_P,
         PWith([](LawP& l) { l.expand2 = 0.8; })(),
         {},
         upto(11).End(S::SELFTEST_E56, BOUNDARY)},
        {"hold after V5",
         S::TYPE_P,
         PWith([](LawP& l) { l.hold3 = 1.03; })(),
         {},
         upto(12).End(S::SELFTEST_E57, BOUNDARY)},
        {"final venting",
         S::TYPE_P,
         PWith([](LawP& l) { l.final = 1.2; })(),
         {},
         upto(14).Stay(t[5] - 1).End(S::SELFTEST_E58, BOUNDARY)},
        // The compressor does not stop after the second build-up: the
        // pump-back is counted all the same.
        {"compressor command fails in phase 9",
         S::TYPE_P,
         LawP()(),
         {{upto(9).tick + 1, FailWrite()}},
         n.EndedAt(upto(9).tick + 1, S::COMPRESSOR_FAILURE, COMPONENT, 9, Twice("C-") + " HOME PB=1")},
        {"a stored pressure of 0",
         S::TYPE_P,
         LawP()(),
         {{upto(5).tick + 1, Press(P::PRESSENS_INLET, 0)}},
         upto(6).End(S::UNDEFINED, BOUNDARY),
         "Check deviation failed (value out of bounds)"},
        {"stopped in a hold",
         S::TYPE_P,
         LawP()(),
         {{upto(6).tick - 10, StopJob()}},
         n.EndedAt(upto(6).tick - 10, S::EXPLICIT, PROPER, 6)},
    };
    RunLawCases(cases);
}

// Self-test Q: P1, P2 and P5 phase by phase; a sound device with dry gas by
// default.
struct LawQ
{
    double vent = 1.013;     // P1, phases 0 to 2
    double build = 8.5;      // 3 to 6
    double steady = 5;       // 7 to 10
    double build2 = 8.5;     // 11 to 13
    double hold = 1;         // 14
    double p2rise = 0.2;     // P2 in 5 to 11
    double p2rise2 = 0.2;    // 12 to 15
    double p2before = 0.1;   // 16, 17
    double p2pump = 0.2;     // 18 on
    double p5 = 0.25;        // P5 in 6 to 12
    double p5second = 0.25;  // 13 to 19
    double p5pumped = 0.25;  // 20 on
    double p5hold = 1;       // 21
    double dryBuild = 7.5;   // P1 in 23
    double dryRelease = 1.1; // 24
    int unsteadyAt = 0;      // P1 moves 0.1 bar in this tick
    double drift = 0;        // P1 falls so much a tick in 7 to 10

    Law operator()() const
    {
        const LawQ l = *this;
        return [l](JobRig& r, VZ::SInt32 ph) {
            double p1 = l.vent, p2 = 0, p5 = 0;
            if (ph >= 3 && ph <= 6)
                p1 = l.build;
            else if (ph >= 7 && ph <= 10)
                p1 = l.steady - (r.tick == l.unsteadyAt ? 0.1 : 0) - l.drift * r.tick;
            else if (ph >= 11 && ph <= 13)
                p1 = l.build2;
            else if (ph >= 14 && ph <= 21)
                p1 = l.build2 * l.hold;
            else if (ph == 23)
                p1 = l.dryBuild;
            else if (ph == 24)
                p1 = l.dryRelease;
            else if (ph > 21)
                p1 = 1.1;
            if (ph >= 5 && ph <= 11)
                p2 = l.p2rise;
            else if (ph >= 12 && ph <= 15)
                p2 = l.p2rise2;
            else if (ph == 16 || ph == 17)
                p2 = l.p2before;
            else if (ph >= 18)
                p2 = l.p2pump;
            if (ph >= 6 && ph <= 12)
                p5 = l.p5;
            else if (ph >= 13 && ph <= 19)
                p5 = l.p5second;
            else if (ph == 20)
                p5 = l.p5pumped;
            else if (ph >= 21)
                p5 = l.p5pumped * l.p5hold;
            r.SetPressure(P::PRESSENS_INLET, p1);
            r.SetPressure(P::PRESSENS_BACK, p2);
            r.SetPressure(P::PRESSENS_P5, p5);
        };
    }
};

LawQ QWith(const std::function<void(LawQ&)>& f)
{
    LawQ l;
    f(l);
    return l;
}

JobRig::Actions DewPoint(double celsius)
{
    return {{0, [celsius](JobRig& r) { r.SetDewPoint(celsius); }}};
}

// Up to the pumping cycles (phase 16 about to run).
Sequence QUpToCycles(int unsteady = 0)
{
    const int* t = CFG::JQ_t;
    Sequence q = {{"V1+ V2+ V3+ V4+ V5+ VL+", 1},
                  {"V1- V2- V3- VL-", 2},
                  {"C+", 3},
                  {"C- V4-", 4},
                  {"V2+ VL+", 5},
                  {"", 6, t[5]},
                  {"", 7}};
    for (int i = 0; i < unsteady; ++i)
        q = q + Sequence{{"", 8, t[17]}, {"", 7}};
    return q + Sequence{{"", 8, t[17]},    {"VL-", 9},     {"V3+ V4+", 10, t[18]},
                        {"C+ V3-", 11},    {"C- V4-", 12}, {"", 13, t[5]},
                        {"V2-", 14, t[6]}, {"", 15},       {"VL+", 16, t[7]}};
}

Sequence QCycle(VZ::SInt32 after, int count)
{
    const int* t = CFG::JQ_t;
    return {{"V4+ V2+ C+", 18, t[15]}, {"C-", 19}, {"PB=" + std::to_string(count), 20, t[9]}, {"", after}};
}

Sequence QDried(int pulses)
{
    Sequence q = {{"V1+ V2+ V3+ V5+", 22}};
    for (int i = 1; i <= pulses; ++i)
        q = q + Sequence{{"V4- C+", 23}, {"C- V4+", 24}, {"", 25, CFG::JQ_t[13]}, {"", 22}};
    q.back() = {"V1- V2- V4- V5- VL-", 26, CFG::JQ_t[14]};
    return q + Sequence{{"V3-", 27}};
}

TEST(JobQ, NominalRunsAndEveryStopCause)
{
    const int* t = CFG::JQ_t;
    Sequence dry =
        QUpToCycles() +
        Sequence{{"", 17}, {"V4+ V2+ C+", 18, t[15]}, {"C-", 19}, {"PB=1", 20, t[9]}, {"V4- V2-", 21, t[10]}};
    const JobRig::Timeline n = Upto(dry).End();
    const auto upto = [&dry](VZ::SInt32 ph) { return Upto(dry, ph); };
    // The stability test fails every time: 30 tests of phase 8 in 60 s.
    Sequence unsteady = Sequence(dry.begin(), dry.begin() + 7);
    for (int i = 1; i < 30; ++i)
        unsteady = unsteady + Sequence{{"", 8, t[17]}, {"", 7}};
    unsteady.push_back({"", 8, t[17]});
    // Pumping cycles that never bring P5 up: three, then no more.
    Sequence used = QUpToCycles() + Sequence{{"", 17}} + QCycle(17, 1) + QCycle(17, 2) + QCycle(17, 3);
    const Sequence skipped = QUpToCycles() + Sequence{{"", 19}, {"PB=1", 20, t[9]}, {"V4- V2-", 21, t[10]}};
    const Sequence moist = dry + QDried(2);
    // Ten drying pulses without the closing moves.
    Sequence moist10 = dry + QDried(10);
    moist10.resize(moist10.size() - 2);
    const std::vector<LawCase> cases = {
        {"dry gas: passes in phase 21", S::TYPE_Q, LawQ()(), DewPoint(-40), n,
         "Check humidity -40.000 > -20.000 °C [no]"},
        {"a single unsteady interval", S::TYPE_Q, QWith([&](LawQ& l) { l.unsteadyAt = upto(8).tick + 1; })(),
         DewPoint(-40),
         [&] {
             Sequence q = QUpToCycles(1) +
                          Sequence(dry.begin() + Sequence::difference_type(QUpToCycles().size()), dry.end());
             return Upto(q).End();
         }()},
        {"venting", S::TYPE_Q, QWith([](LawQ& l) { l.vent = 1.2; })(), DewPoint(-40),
         upto(1).Stay(t[2] - 1).End(S::SELFTEST_E50, BOUNDARY)},
        {"first build-up", S::TYPE_Q, QWith([](LawQ& l) { l.build = 8; })(), DewPoint(-40),
         upto(3).Stay(t[3] - 1).End(S::SELFTEST_E51, BOUNDARY)},
        {"back pressure does not rise", S::TYPE_Q, QWith([](LawQ& l) { l.p2rise = 0.19; })(), DewPoint(-40),
         upto(5).Stay(t[4] - 1).End(S::SELFTEST_E52, BOUNDARY)},
        {"P5 not above its threshold", S::TYPE_Q, QWith([](LawQ& l) { l.p5 = 0.19; })(), DewPoint(-40),
         upto(6).End(S::SELFTEST_E53, BOUNDARY)},
        {"P1 does not settle", S::TYPE_Q, QWith([](LawQ& l) { l.drift = 0.03; })(), DewPoint(-40),
         [&] {
             // Stored minus current P1 is 0.06 bar in every interval.
             Plan p = Upto(unsteady);
             return p.End(S::SELFTEST_E61, BOUNDARY);
         }()},
        {"second build-up", S::TYPE_Q, QWith([](LawQ& l) { l.build2 = 8; })(), DewPoint(-40),
         upto(11).Stay(t[3] - 1).End(S::SELFTEST_E51, BOUNDARY)},
        {"back pressure does not rise again", S::TYPE_Q, QWith([](LawQ& l) { l.p2rise2 = 0.1; })(),
         DewPoint(-40), upto(12).Stay(t[4] - 1).End(S::SELFTEST_E52, BOUNDARY)},
        {"P5 not above its threshold again", S::TYPE_Q, QWith([](LawQ& l) { l.p5second = 0.1; })(),
         DewPoint(-40), upto(13).End(S::SELFTEST_E53, BOUNDARY)},
        {"hold of P1", S::TYPE_Q, QWith([](LawQ& l) { l.hold = 0.95; })(), DewPoint(-40),
         upto(14).End(S::SELFTEST_E54, BOUNDARY)},
        {"back pressure there already: no pumping", S::TYPE_Q, QWith([](LawQ& l) { l.p2before = 0.19; })(),
         DewPoint(-40), Upto(skipped).End()},
        {"pumping cycles used up", S::TYPE_Q, QWith([](LawQ& l) { l.p5pumped = 0.1; })(), DewPoint(-40),
         Upto(used).End(S::SELFTEST_E55, BOUNDARY)},
        {"a pumping cycle without rise", S::TYPE_Q, QWith([](LawQ& l) { l.p2pump = 0.1; })(), DewPoint(-40),
         upto(18).Stay(t[8] - 1).End(S::SELFTEST_E56, BOUNDARY)},
        {"hold of P5", S::TYPE_Q, QWith([](LawQ& l) { l.p5hold = 0.95; })(), DewPoint(-40),
         upto(21).End(S::SELFTEST_E57, BOUNDARY)},
        {"humidity sensor gone", S::TYPE_Q, LawQ()(), {}, upto(21).End(S::HUMIDITY_FAILURE, COMPONENT)},
        {"moist gas dried by two pulses", S::TYPE_Q, LawQ()(),
         With(DewPoint(-15), Upto(moist, 26).tick - t[14] + 1, [](JobRig& r) { r.SetDewPoint(-31); }),
         Upto(moist).End()},
        {"drying build-up", S::TYPE_Q, QWith([](LawQ& l) { l.dryBuild = 7.3; })(), DewPoint(-15),
         Upto(moist, 23).Stay(t[11] - 1).End(S::SELFTEST_E58, BOUNDARY)},
        {"drying release", S::TYPE_Q, QWith([](LawQ& l) { l.dryRelease = 1.2; })(), DewPoint(-15),
         Upto(moist, 24).Stay(t[12] - 1).End(S::SELFTEST_E59, BOUNDARY)},
        {"still moist after ten pulses", S::TYPE_Q, LawQ()(), DewPoint(-15),
         Upto(moist10).End(S::SELFTEST_E60, BOUNDARY)},
    };
    RunLawCases(cases);
}

// Self-test R: the vacuum of P3 and the build-up of P1; a sound device at
// sea level by default.
struct LawR
{
    double vent = 1.013; // P1, phases 0 and 1
    double vacuum = 0.4; // P3 in 4, as a ratio of 1.013 bar
    double vacHold = 1;  // 5
    double build = 8.5;  // P1 in 9 and 10
    double stable = 1;   // 10
    double final = 1.1;  // 11
    double depot = 0;    // P4
    int unstableAt = 0;  // P1 reads 7 bar in this tick

    Law operator()() const
    {
        const LawR l = *this;
        return [l](JobRig& r, VZ::SInt32 ph) {
            double p1 = 1.013, p3 = 1.013;
            if (ph <= 1)
                p1 = l.vent;
            else if (ph == 9)
                p1 = l.build;
            else if (ph == 10)
                p1 = l.build * l.stable;
            else if (ph >= 11)
                p1 = l.final;
            if (r.tick == l.unstableAt)
                p1 = 7;
            if (ph == 4)
                p3 = 1.013 * l.vacuum;
            else if (ph == 5)
                p3 = 1.013 * l.vacuum * l.vacHold;
            r.SetPressure(P::PRESSENS_INLET, p1);
            r.SetPressure(P::PRESSENS_OPERATION, p3);
            r.SetPressure(P::PRESSENS_DEPOT, l.depot);
        };
    }
};

LawR RWith(const std::function<void(LawR&)>& f)
{
    LawR l;
    f(l);
    return l;
}

const Sequence R_VENT = {{"V1+ V2+ V3+ V4+ V5+ VL+", 1}, {"V1- V2- V3- V4- V5- VL-", 2}};
Sequence RVacuum()
{
    const int* t = CFG::JR_t;
    return {{"V1+ V2+ V5+ VL+ C+", 3, t[3]}, {"C-", 4, t[11]}, {"", 5, t[4]}, {"", 6, t[12]}};
}
Sequence RBuild(int loops = 0)
{
    const int* t = CFG::JR_t;
    Sequence r = {{"V3+ V4+", 7, t[13]}, {"V1- V2- V3- V4- VL-", 8, t[14]}, {"C+", 9, t[6]}, {"", 10, t[7]}};
    for (int i = 0; i < loops; ++i)
        r = r + Sequence{{"", 9}, {"", 10, t[7]}};
    return r + Sequence{{"C- V2+ V3+", 11, t[9]}, {"V2-", 12, t[10]}};
}

TEST(JobR, NominalRunAndEveryStopCause)
{
    const int* t = CFG::JR_t;
    const Sequence seq = R_VENT + RVacuum() + RBuild();
    const JobRig::Timeline n = Upto(seq).End();
    const auto upto = [&seq](VZ::SInt32 ph) { return Upto(seq, ph); };
    const std::vector<LawCase> cases = {
        {"nominal", S::TYPE_R, LawR()(), {}, n, "Check deviation  d(1.013,0.405),  10% < 39% < 92%:  [yes]"},
        {"thin air: no vacuum test",
         S::TYPE_R,
         LawR()(),
         {{0, [](JobRig& r) { r.SetAirPressure(850); }}},
         Upto(R_VENT + Sequence{{"", 6}} + RBuild()).End(),
         "Check PU (air pressure): 0.850 > 0.850 bar [no]"},
        {"air pressure unreadable",
         S::TYPE_R,
         LawR()(),
         {{0, [](JobRig& r) { r.SetAirPressure(0); }}},
         upto(2).End(S::PRESSURE_FAILURE, COMPONENT)},
        {"venting",
         S::TYPE_R,
         RWith([](LawR& l) { l.vent = 1.2; })(),
         {},
         upto(1).Stay(t[2] - 1).End(S::SELFTEST_E50, BOUNDARY)},
        {"vacuum not drawn: exactly 92 %",
         S::TYPE_R,
         RWith([](LawR& l) { l.vacuum = 0.93; })(),
         {},
         upto(4).End(S::SELFTEST_E62, BOUNDARY)},
        {"vacuum does not hold",
         S::TYPE_R,
         RWith([](LawR& l) { l.vacHold = 1.06; })(),
         {},
         upto(5).End(S::SELFTEST_E63, BOUNDARY)},
        {"unstable once: built up again",
         S::TYPE_R,
         RWith([&](LawR& l) { l.unstableAt = upto(9).tick + 1; })(),
         {},
         Upto(R_VENT + RVacuum() + RBuild(1)).End()},
        {"depot exhausted",
         S::TYPE_R,
         RWith([](LawR& l) {
             l.build = 7;
             l.depot = -0.02;
         })(),
         {},
         upto(10).End(S::SELFTEST_E52, BOUNDARY)},
        {"final venting",
         S::TYPE_R,
         RWith([](LawR& l) { l.final = 1.2; })(),
         {},
         upto(11).Stay(t[8] - 1).End(S::SELFTEST_E54, BOUNDARY)},
    };
    RunLawCases(cases);
}

// The reached pressure is the output note of R; a failed build-up leaves
// it empty, and the next start empties it.
TEST(JobR, OutputNote)
{
    {
        JobRig rig;
        settings.unitPressure = Pressure::BAR;
        RunJob(rig, S::TYPE_R, LawR()(), {});
        EXPECT_EQ(jobSTM.GetSnapshot().stopCause, S::COMPLETED);
        Pressure p;
        p[Pressure::BAR] = VZ::FixPnt3(8.5, VZ::ROUND);
        EXPECT_EQ(jobSTM.GetJobOutputNote(), PrintPressure(p));
        EXPECT_FALSE(jobSTM.GetJobOutputNote().isEmpty());
    }
    JobRig rig;
    RunJob(rig, S::TYPE_R, RWith([](LawR& l) {
               l.build = 7;
               l.depot = -0.03;
           })(),
           {});
    EXPECT_EQ(jobSTM.GetSnapshot().stopCause, S::SELFTEST_E52);
    EXPECT_EQ(jobSTM.GetJobOutputNote(), QString());
}

} // namespace
