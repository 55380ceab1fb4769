#include "DlgSensorInfo.h"

#include "Conf.h"
#include "VZDateTime.h"

void DlgSensorInfo::Show() {}

VZ::SInt32 DlgSensorInfo::GetCalRemainingDays(const MarloDev::SensorProfile& profile)
{
    if (profile.type < 0 || profile.type > CFG::HighestSensor || profile.calValidity == VZ::INVALID)
        return VZ::INVALID;
    const VZ::SInt32 age = VZ::Date::CalcDiffInDays(profile.calDate, VZ::Date::Today());
    // VZ::INVALID, for an invalid date, lies below -3000.
    if (age < -3000 || age > 30000)
        return VZ::INVALID;
    if (age < 0)
        return profile.calValidity;
    return profile.calValidity - age;
}
