/*
 * Holds the interval table and the small pure functions the measurement dialogs share: stored
 * minutes to a table row, a limit to its shortest exact text, and a verdict to a picture path.
 * They keep no state and touch no widget, so they can be called in any order.
 */
#include "DlgMeaRules.h"

#include "Conf.h"
#include "PrintIt.h"
#include "VZTypeDefs.h"
#include <QCoreApplication>

// The rows must stay in ascending order, as MeaIntervalRow takes the first that is long enough.
// The labels are only marked for translation here; DlgMeaStart translates them when it fills its
// boxes.
const MeaInterval meaIntervals[MeaIntervalCount] = {
    {QT_TRANSLATE_NOOP("DlgMeaStart", "1 min"), 1},   {QT_TRANSLATE_NOOP("DlgMeaStart", "5 min"), 5},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "10 min"), 10}, {QT_TRANSLATE_NOOP("DlgMeaStart", "15 min"), 15},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "30 min"), 30}, {QT_TRANSLATE_NOOP("DlgMeaStart", "45 min"), 45},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "1 h"), 60},    {QT_TRANSLATE_NOOP("DlgMeaStart", "1:30 h"), 90},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "2 h"), 120},   {QT_TRANSLATE_NOOP("DlgMeaStart", "2:30 h"), 150},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "3 h"), 180},   {QT_TRANSLATE_NOOP("DlgMeaStart", "4 h"), 240},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "5 h"), 300},   {QT_TRANSLATE_NOOP("DlgMeaStart", "6 h"), 360},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "9 h"), 540},   {QT_TRANSLATE_NOOP("DlgMeaStart", "12 h"), 720},
    {QT_TRANSLATE_NOOP("DlgMeaStart", "24 h"), 1440},
};

const char MeaPassedIcon[] = ":/TImg/Images/Mea_Passed_A.png";
const char MeaFailedIcon[] = ":/TImg/Images/Mea_Failed_A.png";
const char MeaNeutralIcon[] = ":/TImg/Images/Mea_Neutral_A.png";

int MeaIntervalRow(int minutes)
{
    // 50 minutes passes the 45 row and stops at "1 h"; 0 stops at once at "1 min"; 2000 matches no
    // row and falls through to "24 h".
    for (int row = 0; row < MeaIntervalCount - 1; ++row)
        if (meaIntervals[row].minutes >= minutes)
            return row;
    return MeaIntervalCount - 1;
}

QString PrintLimitNum(const VZ::FixPnt3& value)
{
    // The fewest decimals that give the value back unchanged.
    const VZ::FixPnt0 f0(value, VZ::ROUND);
    // Each try rounds, widens back to three decimals and compares: 1.100 becomes 1 and then 1.000,
    // which differs, so the next try gives 1.1 and then 1.100, which is equal and is printed.
    if (VZ::FixPnt3(f0, VZ::ROUND).Eject() == value.Eject())
        return PrintNum(f0);
    const VZ::FixPnt1 f1(value, VZ::ROUND);
    if (VZ::FixPnt3(f1, VZ::ROUND).Eject() == value.Eject())
        return PrintNum(f1);
    const VZ::FixPnt2 f2(value, VZ::ROUND);
    if (VZ::FixPnt3(f2, VZ::ROUND).Eject() == value.Eject())
        return PrintNum(f2);
    return PrintNum(value);
}

QString PumpBackLimitText(const QString& pattern, Pressure::Unit unit)
{
    // The unit serves as the index into the limit table below, so it has to be checked first.
    VZ_ASSERT(unit >= Pressure::BAR && unit <= Pressure::MPA);
    return pattern.arg(PrintLimitNum(CFG::MeaPumpBackLimit[unit]), PrintPressureUnit(unit));
}

const char* ReportIcon(Mea::Report report)
{
    switch (report) {
    case Mea::NORMAL:
        return MeaPassedIcon;
    case Mea::ABOVE_MAX:
    case Mea::BELOW_MIN:
        return MeaFailedIcon;
    default:
        return MeaNeutralIcon;
    }
}

const char* ResultIcon(Mea::Result result)
{
    switch (result) {
    case Mea::PASSED:
        return MeaPassedIcon;
    case Mea::FAILED:
        return MeaFailedIcon;
    default:
        return nullptr;
    }
}
