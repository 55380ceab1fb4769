/*
 * Computes what the device tab and its periodic supervision show, from plain values and without
 * touching widgets. The heating-pause functions build on each other: the state gives the length,
 * length and remaining time give the elapsed seconds, and these give the bar's percentage. Nothing
 * is stored, so the caller keeps the elapsed count.
 */
#include "WndLiveRules.h"

#include "Conf.h"

OutputFieldLayout OutputFieldsFor(int n)
{
    static const OutputFieldLayout table[] = {
        {"16px", "35px", 110}, {"24px", "35px", 110}, {"24px", "35px", 170}, {"22px", "31px", 230},
        {"16px", "31px", 125}, {"16px", "27px", 140}, {"16px", "21px", 175},
    };
    // n is the direct index into the seven rows, so the caller must keep it within 0 to 6.
    Q_ASSERT(n >= 0 && n <= 6);
    return table[n];
}

int OutputPanelY(int h)
{
    // The centre stays at 145: height 110 starts at 90, height 230 at 30.
    return (210 - h) / 2 + 40;
}

QString Sf6CalGasSuffix(int tag)
{
    switch (tag) {
    case 0:
        return QStringLiteral("<sup> [N2]</sup>");
    case 1:
        return QStringLiteral("<sup> [CF4]</sup>");
    default:
        return QStringLiteral("<sup> [?]</sup>");
    }
}

bool HousingTooHot(const Temperature& t, Temperature::Unit unit, bool inspection)
{
    // The reading in the settings' unit must be present even in inspection mode, which then
    // compares degrees Celsius.
    if (t[unit] == VZ::INVALID)
        return false;
    if (inspection)
        return t[Temperature::CELS] != VZ::INVALID &&
               t[Temperature::CELS] > CFG::InsideTempLimit[Temperature::CELS] + 15;
    return t[unit] > CFG::InsideTempLimit[unit];
}

QString SeriesCountdownText(int pause, int interval)
{
    if (pause == VZ::INVALID)
        return QString();
    QString text;
    // A pause of 3725 s with an interval of 4000 s gives "1h 02:05".
    if (interval > 3540)
        text = QStringLiteral("%1h ").arg(pause / 3600);
    return text +
           QStringLiteral("%1:%2").arg(pause / 60 % 60, 2, 10, QChar('0')).arg(pause % 60, 2, 10, QChar('0'));
}

int HumidityPauseLength(int state)
{
    return state == 2 ? 60 : state == 3 ? 210 : 0;
}

int HumidityPauseElapsed(int state, int remaining, int elapsedBefore)
{
    // Without a device timer each call counts as one second.
    if (remaining == VZ::INVALID)
        return elapsedBefore + 1;
    return HumidityPauseLength(state) - remaining;
}

int HumidityPauseProgress(int state, int elapsed)
{
    // For state 2, c is 54 and x is 5: 27 s give 45 %, 54 s give 90 %, 60 s give 95 %, and 100 %
    // is reached at 149 s. Length 0 returns early, which also avoids dividing by zero.
    const int c = 90 * HumidityPauseLength(state) / 100;
    if (c <= 0)
        return 0;
    if (elapsed <= c)
        return elapsed < 0 ? 0 : elapsed * 90 / c;
    const int x = c / 10;
    return 90 + int(10.0 - 10.0 / (double(elapsed - c + x) / x) + 0.5);
}

bool PressureFrozen(JobStateMachine::StopCause cause, MarloDev::PressureSensor s)
{
    using J = JobStateMachine;
    switch (s) {
    case MarloDev::PRESSENS_INLET:
        return cause == J::INLET_UNDERPRESSURE || cause == J::INLET_OVERPRESSURE ||
               cause == J::INLET_NO_PUMPBACK;
    case MarloDev::PRESSENS_BACK:
        return cause == J::BACK_UNDERPRESSURE || cause == J::BACK_OVERPRESSURE;
    case MarloDev::PRESSENS_OPERATION:
        return cause == J::OPER_UNDERPRESSURE || cause == J::OPER_OVERPRESSURE;
    case MarloDev::PRESSENS_DEPOT:
        return cause == J::DEPOT_UNDERPRESSURE || cause == J::DEPOT_OVERPRESSURE;
    default:
        return false;
    }
}

bool ShowLiveValues(bool inspection, bool running, int progress, int threshold, JobStateMachine::Type type)
{
    if (inspection)
        return true;
    // Progress equal to the threshold still counts as too early.
    if (!running || progress <= threshold)
        return false;
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    // The humidity sensor heats itself clean in these jobs.
    if (type == JobStateMachine::TYPE_H || type == JobStateMachine::TYPE_J)
        return false;
#else
    (void)type;
#endif
    return true;
}
