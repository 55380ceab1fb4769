#pragma once
// Sensor information: identity and calibration state of each sensor. The
// dialog is a stand-in until it is built; the remaining calibration validity
// is already what the maintenance reminder relies on.
#include "MarloDev.h"
#include "VZTypeDefs.h"

class DlgSensorInfo
{
public:
    // The stand-in shows nothing.
    static void Show();

    // Days of calibration validity left: the validity less the days since
    // the calibration date (all of it for a date in the future), negative
    // once run out; VZ::INVALID for no sensor, no validity, or a calibration
    // date more than 3000 days ahead or 30000 days back (or invalid).
    static VZ::SInt32 GetCalRemainingDays(const MarloDev::SensorProfile& profile);
};
