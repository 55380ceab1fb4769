/*
 * Turns stored sequence settings into what the start dialog's boxes can show, and the boxes'
 * values back into a job and settings. The settings are written in TakeInspJobChoice() alone, so
 * looking up a box or a step changes nothing.
 */
#include "DlgInspJobRules.h"

#include "Globals.h"
#include "Settings.h"
#include "VZString.h"

int InspJobBox(VZ::SInt32 inspJobNo)
{
    switch (inspJobNo) {
    case IJ_BE:
    case IJ_H:
    case IJ_I:
        return int(inspJobNo);
    default:
        return IJ_BD;
    }
}

VZ::FixPnt3 InspPassTimeStep(VZ::SInt32 seconds)
{
    // Ten times a missing value would overflow; below every value it gets
    // the least step.
    if (seconds == VZ::INVALID)
        return RasterizeValue(VZ::FixPnt0(0));
    // 30 s goes in as 300.
    return RasterizeValue(VZ::FixPnt0(VZ::SInt32(seconds * 10)));
}

bool ReadPassTimeText(const QString& text, const QString& suffix, VZ::SInt32& seconds)
{
    // With the suffix " s", "450 s" is read as 450; a text without the suffix is parsed as it
    // stands.
    QString number = text;
    if (number.endsWith(suffix))
        number.chop(suffix.size());
    const QByteArray latin1 = number.toLatin1();
    VZ::FixPnt0 v;
    // On failure seconds keeps its old value.
    if (!VZ::String::Parse(latin1.constData(), v) || v.Eject() == VZ::INVALID)
        return false;
    seconds = v.Eject();
    return true;
}

InspJob TakeInspJobChoice(InspJobType type, int passes, const VZ::FixPnt& passTime, Settings& stored)
{
    InspJob job;
    switch (type) {
    case IJ_BD:
    case IJ_BE:
        job.type = type;
        job.passMax = passes;
        // Rounded once, so that the job and the settings hold the same whole seconds.
        job.passTime = VZ::Round(passTime, VZ::ROUND);
        stored.inspJobNo = type;
        stored.inspJobPasses = job.passMax;
        stored.inspJobPassTime = job.passTime;
        break;
    case IJ_H:
    case IJ_I:
        job.type = type;
        stored.inspJobNo = type;
        stored.inspJobPasses = 1;
        stored.inspJobPassTime = VZ::INVALID;
        break;
    case IJ_NONE:
        break;
    }
    return job;
}
