#pragma once
// The decisions of the inspection-sequence start, apart from its widgets:
// which box a stored sequence checks, the step of the flow time, and what a
// confirmed choice hands back and keeps for the next opening.
#include "Types.h"
#include "VZFixPnt.h"
#include <QString>

class Settings;

// The box (0 BD, 1 BE, 2 H, 3 I) that a stored sequence checks: any value
// that is no sequence checks the first.
int InspJobBox(VZ::SInt32 inspJobNo);

// The step of the flow time while it shows seconds: the raster of ten times
// the value (5 s from 30 s, 50 s from 200 s, 500 s from 2000 s). A missing
// value steps as the least one.
VZ::FixPnt3 InspPassTimeStep(VZ::SInt32 seconds);

// The whole seconds of the flow time box's text (number and suffix); false
// when the rest does not read as a number.
bool ReadPassTimeText(const QString& text, const QString& suffix, VZ::SInt32& seconds);

// The sequence handed back for the chosen type, the passes and the flow time
// of the boxes, and kept in stored: IJ_BD and IJ_BE with passes and the flow
// time in whole seconds (rounded), IJ_H and IJ_I with no passes and no time,
// kept as 1 pass and VZ::INVALID. IJ_NONE (no box checked) hands back
// nothing and keeps nothing.
InspJob TakeInspJobChoice(InspJobType type, int passes, const VZ::FixPnt& passTime, Settings& stored);
