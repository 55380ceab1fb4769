/*
 * Turns pressure readings and timer states into verdicts for the warning and evacuation dialogs,
 * and sequences the retry of a refused valve close. Nothing is remembered between calls: the
 * caller passes in the current state and carries out the returned step. A missing reading is ruled
 * out before any arithmetic or comparison, because VZ::INVALID would otherwise count as a
 * pressure.
 */
#include "DlgPressRules.h"

#include "Conf.h"

namespace {

// Thousandths of a bar are hPa: the differences are taken on the raw values,
// in 64 bits, so that no reading overflows them.
VZ::SInt64 AboveAir(VZ::FixPnt3 p, VZ::SInt32 airHPa)
{
    // A p of 1.050 bar has the raw value 1050; with 1013 hPa of air the result is 37.
    return VZ::SInt64(p.Eject()) - airHPa;
}

bool Missing(VZ::FixPnt3 p)
{
    return p.Eject() == VZ::INVALID;
}

} // namespace

bool InnerPressureIsBalanced(VZ::FixPnt3 p1, VZ::FixPnt3 p3, VZ::SInt32 airHPa)
{
    if (Missing(p1) || Missing(p3) || airHPa == VZ::INVALID)
        return true;
    // Both limits are exclusive here, while DiagnoseOperationPressure accepts them: a d3 exactly
    // on a limit is unbalanced yet diagnosed as NONE.
    const VZ::SInt64 min = CFG::SysAirPressDevMin.Eject(), max = CFG::SysAirPressDevMax.Eject();
    const VZ::SInt64 d3 = AboveAir(p3, airHPa);
    return AboveAir(p1, airHPa) > min && d3 > min && d3 < max;
}

PressDiagnosis DiagnoseOperationPressure(VZ::FixPnt3 p3, VZ::SInt32 airHPa)
{
    if (Missing(p3) || airHPa == VZ::INVALID)
        return PressDiagnosis::INVALID;
    const VZ::SInt64 d3 = AboveAir(p3, airHPa);
    if (d3 < CFG::SysAirPressDevMin.Eject())
        return PressDiagnosis::TOO_LOW;
    if (d3 > CFG::SysAirPressDevMax.Eject())
        return PressDiagnosis::TOO_HIGH;
    return PressDiagnosis::NONE;
}

DelayStep WarningDelayStep(bool balanced, bool delayRunning)
{
    if (!balanced)
        return DelayStep::STOP;
    return delayRunning ? DelayStep::KEEP : DelayStep::START;
}

bool DepotStaysOpen(VZ::FixPnt3 p4)
{
    return !Missing(p4) && p4 > CFG::DepotEvacPressMin;
}

EvacuationStep EvacuationSecond(bool balanced, bool timerRunning)
{
    if (balanced)
        return {false, false};
    return {!timerRunning, true};
}

bool EvacuationShowsClose(bool balanced)
{
    return balanced;
}

bool EvacuationCloseAsks(bool balanced, bool timerRunning)
{
    return !balanced || timerRunning;
}

CloseOutcome CloseWithRetry(const std::function<bool()>& close, const std::function<bool()>& home)
{
    // close runs at most twice, and home only after two refusals.
    if (close())
        return CloseOutcome::CLOSED;
    if (close())
        return CloseOutcome::CLOSED_ON_RETRY;
    return home() ? CloseOutcome::HOMED : CloseOutcome::UNANSWERED;
}
