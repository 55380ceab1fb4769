#pragma once
// The decisions of the inner-pressure warning and the system evacuation,
// apart from their widgets and timers: when the inner pressure counts as
// balanced, what the warning says about the operation pressure, what each
// dialog does with its five-second timer in a second, and when the
// evacuation opens, closes and asks.
#include "VZFixPnt.h"
#include "VZTypeDefs.h"
#include <functional>

// The inlet pressure P1 lies more than CFG::SysAirPressDevMin above the air
// pressure and the operation pressure P3 strictly within CFG::SysAirPressDevMin
// to CFG::SysAirPressDevMax of it; p1 and p3 in bar, airHPa in whole hPa.
// A missing reading (VZ::INVALID) never counts as unbalanced.
bool InnerPressureIsBalanced(VZ::FixPnt3 p1, VZ::FixPnt3 p3, VZ::SInt32 airHPa);

// What the warning says about the operation pressure, looking at P3 alone:
// a missing reading, too low, too high (strictly beyond the deviation
// limits), or nothing.
enum class PressDiagnosis
{
    NONE,
    INVALID,
    TOO_LOW,
    TOO_HIGH
};
PressDiagnosis DiagnoseOperationPressure(VZ::FixPnt3 p3, VZ::SInt32 airHPa);

// What a second of the warning does with its closing delay: a balanced
// second starts it unless it runs (a running one keeps its count), an
// unbalanced one stops it.
enum class DelayStep
{
    START,
    KEEP,
    STOP
};
DelayStep WarningDelayStep(bool balanced, bool delayRunning);

// The depot valve opens for the evacuation only while the depot holds more
// than CFG::DepotEvacPressMin (bar); a missing reading keeps it closed, and
// the first second without that closes it for good.
bool DepotStaysOpen(VZ::FixPnt3 p4);

// A second of the evacuation: an unbalanced second shows "Abbrechen" unless
// the balance timer already runs, and (re)starts the timer either way.
struct EvacuationStep
{
    bool showCancel;
    bool restartTimer;
};
EvacuationStep EvacuationSecond(bool balanced, bool timerRunning);

// The balance timer fires: balanced, the exit turns to "Beenden" and the timer
// stops; otherwise nothing changes.
bool EvacuationShowsClose(bool balanced);

// Closing asks first while the pressure is unbalanced now or was within the
// last five seconds (the balance timer runs).
bool EvacuationCloseAsks(bool balanced, bool timerRunning);

// How closing a valve went. A refused close is tried once more; refused
// again, every valve is sent to its home position instead.
enum class CloseOutcome
{
    CLOSED,          // at the first try
    CLOSED_ON_RETRY, // at the second
    HOMED,           // not closed; the home positions were acknowledged
    UNANSWERED       // not closed; the home positions were not acknowledged
};
// close and home: the writes, true when the device acknowledged them.
CloseOutcome CloseWithRetry(const std::function<bool()>& close, const std::function<bool()>& home);
