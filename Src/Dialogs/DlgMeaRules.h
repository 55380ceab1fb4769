#pragma once
// The decisions of the measurement dialogs and the depot choice, apart from
// their widgets: the intervals a measurement series offers, the pump-back
// limit as the emptying choices print it, and the picture of a verdict.
#include "Mea.h"
#include "Types.h"
#include <QString>

// One interval of a measurement series: its label (source text in the
// context "DlgMeaStart") and its length.
struct MeaInterval
{
    const char* name;
    int minutes;
};

// The intervals, from "1 min" to "24 h", shortest first.
constexpr int MeaIntervalCount = 17;
extern const MeaInterval meaIntervals[MeaIntervalCount];

// The row that shows a stored interval: the first row but the last whose
// minutes reach it, else the last ("24 h"). A stored length between two rows
// thus becomes the longer one.
int MeaIntervalRow(int minutes);

// The pump-back limit (CFG::MeaPumpBackLimit) in unit as the emptying
// choices show it: pattern, the dialog's translation of "(max. %1 %2 abs.)",
// filled with the number and the unit's text. The number keeps the decimals
// the limit has in that unit (1.1 MPa stays 1.1; 11 bar, 1100 kPa, 160 psi,
// 1 MPa are whole). A unit outside the four is a programming error.
QString PumpBackLimitText(const QString& pattern, Pressure::Unit unit);

// The number alone: the shortest decimal text that holds the value exactly
// (at most three decimals); "---" for a missing value.
QString PrintLimitNum(const VZ::FixPnt3& value);

// Pictures of a verdict (resource paths). A report outside the three
// judged values, and NO_REPORT, has the neutral picture; ResultIcon gives
// nullptr for a result that is neither passed nor failed (the form keeps its
// neutral picture).
const char* ReportIcon(Mea::Report report);
const char* ResultIcon(Mea::Result result);

// Resource paths of the verdict pictures.
extern const char MeaPassedIcon[];
extern const char MeaFailedIcon[];
extern const char MeaNeutralIcon[];
