// The readings that the Pellix program adds to the driver: the corrected
// Novec 4710 content and the calibration table of the percentage sensor.
#include "MarloDev.h"

#include "Conf.h"
#include "Settings.h"

#include <cstdio>

using VZ::FixPnt1;
using VZ::FixPnt3;

namespace {

// The table byte of the percentage sensor; no entry of this product's map,
// so nothing of it is cached.
constexpr VZ::UInt32 PercCalibrTableLoc = 0x10000A20;

// Above this content the O2 cross influence applies.
const FixPnt3 InfluenceFrom(0.5, VZ::ROUND);

FixPnt3 Clamp(VZ::SInt64 v, const FixPnt3& min, const FixPnt3& max)
{
    if (v < min.Eject())
        return min;
    if (v > max.Eject())
        return max;
    return FixPnt3::Inlay(VZ::SInt32(v));
}

} // namespace

FixPnt1 MarloDev::GetAmountNovec() const
{
    FixPnt3 min, max;
    FixPnt3 v = RangeCheckedValue(SENSOR_NOVEC, &min, &max);
    if (v.Eject() == VZ::INVALID)
        return FixPnt1();
    const VZ::SInt32 air = GetAirPressure();
    if (air != VZ::INVALID && !airPressureCorrection.isEmpty()) {
        const double x = v.ToDouble();
        v = FixPnt3(x - airPressureCorrection.value(x, double(air)), VZ::ROUND);
        if (v.Eject() == VZ::INVALID)
            return FixPnt1(); // a correction that gives no number
        // The correction alone must not take the reading out of the
        // sensor's range (below 0 in particular).
        v = Clamp(v.Eject(), min, max);
    }
    if (v > InfluenceFrom) {
        const FixPnt3 o2(GetAmountO2(), VZ::ROUND);
        const FixPnt3 d = settings.influenceO2Novec.influenceFor(o2);
        if (d.Eject() == VZ::INVALID)
            return FixPnt1(); // corrected by an unknown amount
        v = Clamp(VZ::SInt64(v.Eject()) + d.Eject(), min, max);
    }
    return FixPnt1(v, VZ::ROUND);
}

int MarloDev::PercCalibrTable() const
{
    // Read from the profiles: an SF6 sensor on the N2 table, or the Novec
    // 4710 sensor on table 1.
    const SensorProfile sf6 = GetSensorProfile(SENSOR_SF6);
    if (sf6.type == SENSOR_SF6 && sf6.tag == 0)
        return 0;
    const SensorProfile novec = GetSensorProfile(SENSOR_NOVEC);
    if (novec.type == SENSOR_NOVEC && novec.tag == 1)
        return 1;
    return VZ::INVALID;
}

void MarloDev::SelectPercCalibrTable(int table)
{
    std::printf("%sPercentage Sensor: Select table #%d.\n", CFG::LogTag, table);
    // A table the device did not take would leave the Novec reading on the
    // wrong calibration without a trace.
    if (!WriteByte(PercCalibrTableLoc, VZ::UInt08(table)))
        std::printf("%sPercentage Sensor: Selecting table #%d failed.\n", CFG::LogTag, table);
}
