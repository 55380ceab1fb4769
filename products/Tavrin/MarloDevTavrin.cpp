// The readings that the Tavrin program adds to the driver: the percentage
// sensor measures SF6 or He by the calibration table active in the device.
#include "MarloDev.h"

using VZ::FixPnt1;

int MarloDev::PercCalibrTable() const
{
    VZ::UInt08 table;
    if (!ReadByte(srvAccPercCalibrTable, 0, table) || table > 1)
        return VZ::INVALID;
    return table;
}

bool MarloDev::SelectPercCalibrTable(int table)
{
    return WriteByte(srvAccPercCalibrTable.GetLoc(), VZ::UInt08(table));
}

FixPnt1 MarloDev::GetAmountSf6() const
{
    return HasSensor(SENSOR_SF6) ? FixPnt1(RangeCheckedValue(SENSOR_SF6), VZ::ROUND) : FixPnt1();
}

FixPnt1 MarloDev::GetAmountHe() const
{
    return HasSensor(SENSOR_HE) ? FixPnt1(RangeCheckedValue(SENSOR_HE), VZ::ROUND) : FixPnt1();
}
