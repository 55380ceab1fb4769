// The phase handlers of the depot-emptying jobs (D, E, K, L), the readiness
// job H, the self-cleaning job J and the self-tests P, Q and R. They only
// sequence: valves, compressor and readings go through the checks and
// actuators of the machine, advancing, waiting, counting and stopping
// through its phase control. A check that ends the job leaves every later
// step of that second inert, so the first failing check decides the cause.
#include "JobStateMachine.h"

#include "Conf.h"
#include "PrintIt.h"

using VZ::FixPnt3;

namespace {
// The phases below, and the class's own comments, speak of P1 to P5 and V1 to V5; these constants
// fix which device sensor or valve each short name means. VL has no constant because a fan output
// drives it, so it cannot go into a valve list and needs SetValveL.
const MarloDev::PressureSensor P1 = MarloDev::PRESSENS_INLET;
const MarloDev::PressureSensor P2 = MarloDev::PRESSENS_BACK;
const MarloDev::PressureSensor P3 = MarloDev::PRESSENS_OPERATION;
const MarloDev::PressureSensor P4 = MarloDev::PRESSENS_DEPOT;
const MarloDev::PressureSensor P5 = MarloDev::PRESSENS_P5;
const MarloDev::Valve V1 = MarloDev::VALVE_MAIN;
const MarloDev::Valve V2 = MarloDev::VALVE_INLET;
const MarloDev::Valve V3 = MarloDev::VALVE_OUTLET;
const MarloDev::Valve V4 = MarloDev::VALVE_DEPOT;
const MarloDev::Valve V5 = MarloDev::VALVE_PR_OUTLET;
} // namespace

void JobStateMachine::SetValves(std::initializer_list<MarloDev::Valve> valves, bool open)
{
    // There is no early exit: when one write fails and ends the job, the loop still runs on, but
    // the remaining SetValve calls no longer act. Each valve is a separate synchronous device
    // write, so the order of the list is the order of switching.
    for (MarloDev::Valve v : valves)
        SetValve(v, open);
}

void JobStateMachine::Vent(std::initializer_list<MarloDev::Valve> close)
{
    // The phase before must have opened the venting path and set the time-out. While P1 is still
    // too high and time is left, neither branch runs, so the phase stays current and is tried
    // again in the next second. Self-tests P, Q and R share this step, so pp[1] and tt[1] must
    // mean the venting limit and the following pause in the tables of all three.
    if (CheckPressure(P1, LESS, pp[1])) {
        SetValves(close, false);
        SetValveL(false);
        NextPhaseAfterPause(tt[1]);
    } else if (HasTimeout()) {
        Terminate(SELFTEST_E50);
    }
}

bool JobStateMachine::PressureOrTimeout(MarloDev::PressureSensor sensor, Compare cmp, FixPnt3 threshold)
{
    // The time-out is consulted only when the pressure test fails, and the caller cannot tell
    // which of the two let it through. That suits H and J, where a slow pulse is no fault; the
    // self-tests need a stop cause of their own and therefore call CheckPressure and HasTimeout
    // separately.
    return CheckPressure(sensor, cmp, threshold) || HasTimeout();
}

// ---------------------------------------------------------------------------
// Pump-back (D, K: through port 1) and depot emptying (E, L: through port 2)

void JobStateMachine::EmptyDepot(MarloDev::Valve first, MarloDev::Valve second, bool compressorFirst,
                                 bool inletLow)
{
    // D, E, K and L share these phases: check, first actuator, second actuator with the other
    // valve, pumping, end. The jobs differ here only in the two valves, the two flags and the
    // values loaded into tt and pp.
    switch (phase) {
    case 0:
        // An empty depot needs no pumping; the inlet must take the gas.
        if (CheckPressure(P4, LESS, pp[2]))
            Terminate(COMPLETED);
        // The order of these checks decides the cause. With an empty depot and too high an inlet
        // pressure the job has already ended as COMPLETED, and this test can no longer turn that
        // into INLET_NO_PUMPBACK.
        if (CheckPressure(P1, GREATER, pp[1]))
            Terminate(INLET_NO_PUMPBACK);
        // Here pp[3] is the upper limit of the operating pressure; with inletLow set, phase 3 uses
        // the same entry as the lower limit of the inlet pressure. Changing the value for such a
        // job moves both limits.
        if (CheckPressure(P3, GREATER, pp[3]))
            Terminate(OPER_OVERPRESSURE);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        // Only one actuator is switched in this phase, and phase 2 switches the other one after
        // the pause tt[2]. Both phases must test the flag in opposite ways, or one actuator would
        // be switched twice and the other not at all.
        if (compressorFirst)
            SetCompressor(true);
        else
            SetValve(first, true);
        NextPhaseAfterPause(tt[2]);
        break;
    case 2:
        if (compressorFirst) {
            SetValve(first, true);
        } else {
            SetCompressor(true);
        }
        SetValve(second, true);
        // The time-out is set once, before the pumping phase, because phase 3 is repeated every
        // second; setting it there would renew it each time and it would never run out.
        SetTimeout(tt[3]);
        NextPhaseAfterPause(tt[4]);
        // Counted whatever happened above: the gas may have moved.
        IncPumpBackProcesses();
        break;
    case 3:
        if (CheckPressure(P1, GREATER, pp[1]))
            Terminate(INLET_NO_PUMPBACK);
        // The flag is tested first, so jobs without the lower inlet limit neither make this
        // comparison nor write its log line.
        if (inletLow && CheckPressure(P1, LESS, pp[3]))
            Terminate(INLET_UNDERPRESSURE);
        // The depot counts as empty once P4 is no longer above pp[2]. This is tested before the
        // time-out, so a depot that gets empty just as the time runs out still ends properly.
        if (!CheckPressure(P4, GREATER, pp[2])) {
            SetValve(first, false);
            SetValve(second, false);
            SetCompressor(false);
            NextPhaseAfterPause(tt[5]);
        } else if (HasTimeout()) {
            Terminate(PUMP_BACK_TIMEOUT);
        }
        break;
    case 4:
        // The end has a phase of its own so that the pause tt[5] passes between closing the valves
        // and the end of the job.
        Terminate(COMPLETED);
        break;
    default:
        // A phase number without a step ends the job; otherwise the timer would keep stepping a
        // job that does nothing and never finishes.
        Terminate(UNDEFINED);
        break;
    }
}

void JobStateMachine::DoD()
{
    EmptyDepot(V1, V4, true, false);
}

void JobStateMachine::DoK()
{
    EmptyDepot(V1, V4, true, false);
}

void JobStateMachine::DoE()
{
    // E is the only one of the four that opens its first valve before the compressor starts, and
    // the only one that watches for a falling inlet pressure.
    EmptyDepot(V4, V5, false, true);
}

void JobStateMachine::DoL()
{
    EmptyDepot(V4, V5, true, false);
}

// ---------------------------------------------------------------------------
// Readiness H: one pressure pulse through V2 and V3

void JobStateMachine::DoH()
{
    // Neither waiting phase fails on its time-out: a pulse that misses pp[1] or pp[2] moves on
    // like a good one, and the job still ends as COMPLETED.
    switch (phase) {
    case 0:
        SetValve(V2, true);
        SetValve(V3, true);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        SetCompressor(true);
        SetTimeout(tt[2]);
        NextPhaseAfterPause(tt[3]);
        break;
    case 2:
        // Pressurised, or as far as the compressor came.
        if (PressureOrTimeout(P1, GREATER, pp[1])) {
            SetCompressor(false);
            // There is a single time-out, so this replaces the one for the build-up and now limits
            // the pressure release in phase 3.
            SetTimeout(tt[4]);
            NextPhaseAfterPause(tt[5]);
        }
        break;
    case 3:
        if (PressureOrTimeout(P1, LESS, pp[2])) {
            // V2 closes one pause before V3, which phase 4 closes.
            SetValve(V2, false);
            NextPhaseAfterPause(tt[6]);
        }
        break;
    case 4:
        SetValve(V3, false);
        NextPhaseAfterPause(tt[7]);
        break;
    case 5:
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}

// ---------------------------------------------------------------------------
// Self-cleaning J: pressure pulses with VL open until the gas is dry and clean

void JobStateMachine::DoJ()
{
    switch (phase) {
    case 0:
        SetValveL(true);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        SetValve(V2, true);
        SetValve(V3, true);
        // The counter is loaded ahead of the pulse loop of phases 2 to 5. Loading it in phase 2
        // would refill it for every pulse, and a gas that stays moist would be pulsed without end.
        SetCounter(CFG::JJ_c[1]);
        NextPhaseAfterPause(tt[2]);
        break;
    case 2:
        SetCompressor(true);
        SetTimeout(tt[3]);
        NextPhaseAfterPause(tt[4]);
        break;
    case 3:
        if (PressureOrTimeout(P1, GREATER, pp[1])) {
            SetCompressor(false);
            SetTimeout(tt[5]);
            NextPhaseAfterPause(tt[6]);
        }
        break;
    case 4:
        if (PressureOrTimeout(P1, LESS, pp[2])) {
            DecCounter();
            NextPhaseAfterPause(tt[7]);
        }
        break;
    case 5: {
        // SO2 is looked at only once the gas is dry.
        const bool clean = !CheckHumidity(GREATER, CFG::JJ_f[1]) &&
                           !CheckSensorValue(MarloDev::SENSOR_SO2, GREATER, CFG::JJ_o[1]);
        // Phase 4 has already counted the pulse just finished. With a count of 3, two are left
        // after the first pulse and phase 2 starts another; after the third the counter is zero
        // and the verdict below is final.
        if (!clean && !IsCounterZero()) {
            GotoPhase(2);
            break;
        }
        // The flag does not tell why the gas failed, and for a moist gas SO2 has not been looked
        // at yet, so both are checked again. SO2 comes first: a gas both contaminated and too
        // moist ends with SO2_CONTAMINATION. When neither limit is exceeded the job goes on to
        // close the valves as after a clean result.
        if (!clean) {
            // The last pulse is over: contaminated or still moist fails,
            // a dew point between the two limits is accepted.
            if (CheckSensorValue(MarloDev::SENSOR_SO2, GREATER, CFG::JJ_o[1]))
                Terminate(SO2_CONTAMINATION);
            else if (CheckHumidity(GREATER, CFG::JJ_f[2]))
                Terminate(PREPARATION_FAILED);
        }
        SetValve(V2, false);
        SetValveL(false);
        NextPhaseAfterPause(tt[8]);
        break;
    }
    case 6:
        SetValve(V3, false);
        NextPhaseAfterPause(tt[9]);
        break;
    case 7:
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}

// ---------------------------------------------------------------------------
// Self-test P: build-up behind the closed valves, tightness, expansion
// through V1 and through V5

void JobStateMachine::DoP()
{
    switch (phase) {
    case 0:
        SetValve(V1, true);
        SetValve(V5, true);
        // The counter is set here and not in phase 1, because a failed build-up returns to phase 1
        // and must find the attempts already used up.
        SetCounter(CFG::JP_c[1]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        SetValves({V2, V3, V4}, true);
        SetValveL(true);
        SetTimeout(tt[2]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 2:
        Vent({V1, V2, V3, V5});
        break;
    case 3:
        SetCompressor(true);
        SetTimeout(tt[3]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 4:
        if (CheckPressure(P1, GREATER, pp[2])) {
            SetCompressor(false);
            SetValve(V4, false);
            NextPhaseAfterPause(tt[1]);
        } else if (HasTimeout()) {
            // One more attempt from venting on.
            SetCompressor(false);
            // The count gives the attempts in total. With a count of 2, the first time-out leaves
            // 1 and returns to venting; the second leaves 0 and ends the test with E51.
            DecCounter();
            if (IsCounterZero())
                Terminate(SELFTEST_E51);
            else
                GotoPhase(1);
        }
        break;
    case 5:
        // The reference is taken one pause after the compressor stopped and V4 closed, so the
        // deviation judged in phase 6 covers the tt[6] seconds that follow with the compressor
        // off.
        StorePressure(P1);
        NextPhaseAfterPause(tt[6]);
        break;
    case 6:
        if (!CheckPressureDeviationPerc(CFG::JP_s[1], P1, CFG::JP_s[2]))
            Terminate(SELFTEST_E52);
        // The new reference must be stored before V1 opens, since phase 7 judges the pressure step
        // that this opening causes. The band JP_s[3] to JP_s[4] belongs to that step, while
        // JP_s[1] to JP_s[2] is the band for a pressure that should hold and is used again in
        // phases 8 and 12.
        StorePressure(P1);
        SetValve(V1, true);
        NextPhaseAfterPause(tt[7]);
        break;
    case 7:
        if (!CheckPressureDeviationPerc(CFG::JP_s[3], P1, CFG::JP_s[4]))
            Terminate(SELFTEST_E53);
        StorePressure(P1);
        NextPhaseAfterPause(tt[8]);
        break;
    case 8:
        if (!CheckPressureDeviationPerc(CFG::JP_s[1], P1, CFG::JP_s[2]))
            Terminate(SELFTEST_E54);
        SetValve(V4, true);
        SetValve(V1, false);
        SetCompressor(true);
        SetTimeout(tt[4]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 9:
        if (CheckPressure(P1, GREATER, pp[2])) {
            SetCompressor(false);
            SetValve(V4, false);
            // Only this second build-up adds to the stored counter, and only when it reaches
            // pp[2]; the one in phase 4 does not.
            IncPumpBackProcesses();
            NextPhaseAfterPause(tt[1]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E55);
        }
        break;
    case 10:
        StorePressure(P1);
        // As with V1 in phase 6, the reference comes first and the valve second, so that phase 11
        // sees the full step.
        SetValve(V5, true);
        NextPhaseAfterPause(tt[7]);
        break;
    case 11:
        if (!CheckPressureDeviationPerc(CFG::JP_s[5], P1, CFG::JP_s[6]))
            Terminate(SELFTEST_E56);
        StorePressure(P1);
        NextPhaseAfterPause(tt[8]);
        break;
    case 12:
        if (!CheckPressureDeviationPerc(CFG::JP_s[1], P1, CFG::JP_s[2]))
            Terminate(SELFTEST_E57);
        SetValve(V1, true);
        // V5 is open since phase 10; the actuators write regardless of the present state, so
        // repeating it does no more than confirm it.
        SetValve(V5, true);
        NextPhaseAfterPause(tt[1]);
        break;
    case 13:
        SetValves({V2, V3, V4}, true);
        SetTimeout(tt[5]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 14:
        if (CheckPressure(P1, LESS, pp[1])) {
            // Only V2 is closed here; the remaining valves are left to the homing at the end of
            // the job.
            SetValve(V2, false);
            NextPhaseAfterPause(tt[9]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E58);
        }
        break;
    case 15:
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}

// ---------------------------------------------------------------------------
// Self-test Q: back pressure and P5, stability and tightness of P1, pumping
// cycles on P2 and P5, and the drying of a moist gas

void JobStateMachine::DoQ()
{
    switch (phase) {
    case 0:
        SetValves({V1, V2, V3, V4, V5}, true);
        SetValveL(true);
        SetTimeout(tt[2]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        Vent({V1, V2, V3});
        break;
    case 2:
    case 10:
        SetCompressor(true);
        // Phases 2 and 10 are the same build-up run twice. Before the second one phase 9 opened V3
        // and V4, and V3 has to close again here, while V4 stays open until the target pressure is
        // reached in phase 11.
        if (phase == 10)
            SetValve(V3, false);
        SetTimeout(tt[3]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 3:
    case 11:
        if (CheckPressure(P1, GREATER, pp[2])) {
            SetCompressor(false);
            SetValve(V4, false);
            // After the first build-up phase 4 sets the time-out for the wait on P2. After the
            // second one that wait, phase 12, follows directly, so its time-out has to be set
            // here.
            if (phase == 11)
                SetTimeout(tt[4]);
            NextPhaseAfterPause(tt[1]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E51);
        }
        break;
    case 4:
        SetValve(V2, true);
        SetValveL(true);
        SetTimeout(tt[4]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 5:
    case 12:
        if (CheckPressure(P2, GREATER, pp[3]))
            NextPhaseAfterPause(tt[5]);
        else if (HasTimeout())
            Terminate(SELFTEST_E52);
        break;
    case 6:
        // P5 gets no waiting time of its own: it is judged once, after P2 has reached its limit
        // and the pause has passed, and a value too low ends the test at once.
        if (!CheckPressure(P5, GREATER, pp[4]))
            Terminate(SELFTEST_E53);
        // This time-out spans the whole loop of phases 7 and 8. Setting it in phase 7 would renew
        // it on every round, and an unstable pressure would never lead to E61.
        SetTimeout(tt[16]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 7:
        // Each round stores a fresh reference, so phase 8 judges the change of P1 over the last
        // tt[17] seconds and not the drift since the loop began.
        StorePressure(P1);
        NextPhaseAfterPause(tt[17]);
        break;
    case 8:
        if (CheckPressureDeviationVal(CFG::JQ_d[1], P1, CFG::JQ_d[2])) {
            SetValveL(false);
            NextPhaseAfterPause(tt[1]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E61);
        } else {
            GotoPhase(7);
        }
        break;
    case 9:
        SetValve(V3, true);
        SetValve(V4, true);
        NextPhaseAfterPause(tt[18]);
        break;
    case 13:
        if (!CheckPressure(P5, GREATER, pp[4]))
            Terminate(SELFTEST_E53);
        // V2 closes before the reference is stored, so that phase 14 compares two readings of P1
        // taken with V2 closed.
        SetValve(V2, false);
        StorePressure(P1);
        NextPhaseAfterPause(tt[6]);
        break;
    case 14:
        if (!CheckPressureDeviationPerc(CFG::JQ_s[1], P1, CFG::JQ_s[2]))
            Terminate(SELFTEST_E54);
        NextPhaseAfterPause(tt[1]);
        break;
    case 15:
        SetValveL(true);
        SetCounter(CFG::JQ_c[1]);
        NextPhaseAfterPause(tt[7]);
        break;
    case 16:
        // The back pressure there already: no pumping cycle.
        if (CheckPressure(P2, LESS, pp[3]))
            NextPhaseAfterPause(tt[1]);
        else
            GotoPhase(19);
        break;
    case 17:
        // The counter is tested before a cycle and lowered after it, in phase 18. With a count of
        // 3, three cycles run, and the fourth arrival here ends the test with E55.
        if (IsCounterZero())
            Terminate(SELFTEST_E55);
        SetValve(V4, true);
        SetValve(V2, true);
        SetCompressor(true);
        SetTimeout(tt[8]);
        NextPhaseAfterPause(tt[15]);
        break;
    case 18:
        if (CheckPressure(P2, GREATER, pp[3])) {
            SetCompressor(false);
            DecCounter();
            NextPhaseAfterPause(tt[1]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E56);
        }
        break;
    case 19:
        // This phase lies inside the loop of phases 17 to 20, so the stored counter grows once per
        // pass and not once per test.
        IncPumpBackProcesses();
        NextPhaseAfterPause(tt[9]);
        break;
    case 20:
        if (CheckPressure(P5, GREATER, pp[4])) {
            SetValve(V4, false);
            SetValve(V2, false);
            // There is one stored pressure for all sensors, so this overwrites the P1 reference of
            // phase 13. Phase 21 must therefore compare P5 and no other sensor.
            StorePressure(P5);
            NextPhaseAfterPause(tt[10]);
        } else {
            GotoPhase(17);
        }
        break;
    case 21:
        if (!CheckPressureDeviationPerc(CFG::JQ_s[1], P5, CFG::JQ_s[2]))
            Terminate(SELFTEST_E57);
        // A dry gas ends the test; a moist one is dried with pulses.
        if (CheckHumidity(GREATER, CFG::JQ_f[1])) {
            // V4 is left out on purpose: phase 20 closed it, and within each drying pulse it is
            // closed for the build-up and opened for the release.
            SetValves({V1, V2, V3, V5}, true);
            SetCounter(CFG::JQ_c[2]);
            NextPhaseAfterPause(tt[1]);
        } else {
            Terminate(COMPLETED);
        }
        break;
    case 22:
        // For the first pulse V4 is closed already; for every later one this undoes the opening in
        // phase 23, without which the build-up would start with V4 open.
        SetValve(V4, false);
        SetCompressor(true);
        SetTimeout(tt[11]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 23:
        if (CheckPressure(P1, GREATER, pp[5])) {
            SetCompressor(false);
            SetValve(V4, true);
            SetTimeout(tt[12]);
            NextPhaseAfterPause(tt[1]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E58);
        }
        break;
    case 24:
        if (CheckPressure(P1, LESS, pp[6])) {
            DecCounter();
            NextPhaseAfterPause(tt[13]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E59);
        }
        break;
    case 25:
        // Dryness is tested before the counter, so a gas that gets dry with the last pulse still
        // passes. The limit here is JQ_f[2], separate from JQ_f[1], which decided in phase 21
        // whether to dry at all.
        if (CheckHumidity(LESS, CFG::JQ_f[2])) {
            SetValves({V1, V2, V4, V5}, false);
            SetValveL(false);
            NextPhaseAfterPause(tt[14]);
        } else if (IsCounterZero()) {
            Terminate(SELFTEST_E60);
        } else {
            GotoPhase(22);
        }
        break;
    case 26:
        // V3 closes one pause after the other valves.
        SetValve(V3, false);
        NextPhaseAfterPause(tt[1]);
        break;
    case 27:
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}

// ---------------------------------------------------------------------------
// Self-test R: vacuum of the operating pressure (where the air pressure
// allows it) and a stable build-up of P1, reported as the output note

void JobStateMachine::DoR()
{
    switch (phase) {
    case 0:
        SetValves({V1, V2, V3, V4, V5}, true);
        SetValveL(true);
        SetTimeout(tt[2]);
        NextPhaseAfterPause(tt[1]);
        break;
    case 1:
        Vent({V1, V2, V3, V4, V5});
        break;
    case 2:
        // Too thin an air draws no measurable vacuum: the test is skipped.
        if (CheckAirPressure(GREATER, pp[5])) {
            SetValves({V1, V2, V5}, true);
            SetValveL(true);
            // The reference for the vacuum is P3 before the compressor starts. The pause after
            // this phase is the running time of the compressor, which phase 3 switches off.
            StorePressure(P3);
            SetCompressor(true);
            NextPhaseAfterPause(tt[3]);
        } else {
            GotoPhase(6);
        }
        break;
    case 3:
        SetCompressor(false);
        NextPhaseAfterPause(tt[11]);
        break;
    case 4:
        if (!CheckPressureDeviationPerc(CFG::JR_s[1], P3, CFG::JR_s[2]))
            Terminate(SELFTEST_E62);
        // Phase 4 has judged how far P3 moved from its starting value; the value reached now
        // becomes the reference, and phase 5 judges how well it holds over the next tt[4] seconds.
        StorePressure(P3);
        NextPhaseAfterPause(tt[4]);
        break;
    case 5:
        if (!CheckPressureDeviationPerc(CFG::JR_s[3], P3, CFG::JR_s[4]))
            Terminate(SELFTEST_E63);
        NextPhaseAfterPause(tt[12]);
        break;
    case 6:
        // Both ways meet here: after the vacuum test, and directly from phase 2 when that test is
        // skipped.
        SetValve(V3, true);
        SetValve(V4, true);
        NextPhaseAfterPause(tt[13]);
        break;
    case 7:
        SetValves({V1, V2, V3, V4}, false);
        SetValveL(false);
        NextPhaseAfterPause(tt[14]);
        break;
    case 8:
        SetCompressor(true);
        SetTimeout(tt[5]);
        NextPhaseAfterPause(tt[6]);
        break;
    case 9:
        StorePressure(P1);
        NextPhaseAfterPause(tt[7]);
        break;
    case 10:
        // The band is tested only above the test pressure.
        if (CheckPressure(P1, GREATER, pp[4]) && CheckPressureDeviationPerc(CFG::JR_s[5], P1, CFG::JR_s[6])) {
            // The note is taken before the compressor stops and V2 and V3 open, so it reports the
            // built-up pressure and not the released one. It stays readable after the job until
            // the next Start empties it.
            jobOutputNote = PrintPressure(marloDev.GetPressure(P1));
            SetCompressor(false);
            SetValve(V2, true);
            SetValve(V3, true);
            // This limits the release in phase 11, where P1 must fall below pp[1], the same limit
            // as for the venting in phase 1.
            SetTimeout(tt[8]);
            NextPhaseAfterPause(tt[9]);
        } else if (HasTimeout()) {
            // Build up again as long as the depot has gas to give.
            if (CheckPressure(P4, GREATER, pp[3]))
                GotoPhase(9);
            else
                Terminate(SELFTEST_E52);
        } else {
            Terminate(SELFTEST_E53);
        }
        break;
    case 11:
        if (CheckPressure(P1, LESS, pp[1])) {
            SetValve(V2, false);
            NextPhaseAfterPause(tt[10]);
        } else if (HasTimeout()) {
            Terminate(SELFTEST_E54);
        }
        break;
    case 12:
        Terminate(COMPLETED);
        break;
    default:
        Terminate(UNDEFINED);
        break;
    }
}
