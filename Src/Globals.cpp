#include "Globals.h"

bool inspectionMode = false;

void UpdateCRC32(VZ::UInt08 data, VZ::UInt32& crc)
{
    for (int bit = 0; bit < 8; ++bit) {
        if ((crc ^ data) & 1u)
            crc = (crc >> 1) ^ 0xEDB88320u;
        else
            crc >>= 1;
        data = VZ::UInt08(data >> 1);
    }
}

VZ::FixPnt3 RasterizeValue(const VZ::FixPnt& v)
{
    VZ::FixPnt3 value;
    // A value too large for three decimals lies beyond every bound on its side
    // of zero, not at the invalid marker below them all.
    if (!VZ::FixPnt::Convert(v, value, VZ::ROUND))
        return VZ::FixPnt3::Inlay(v.Eject() > 0 ? 1000000 : 1);
    static const VZ::SInt32 bounds[] = {100,     200,     500,     1000,     2000,     5000,
                                        10000,   20000,   50000,   100000,   200000,   500000,
                                        1000000, 2000000, 5000000, 10000000, 20000000, 50000000};
    for (VZ::SInt32 bound : bounds)
        if (value.Eject() < bound)
            return VZ::FixPnt3::Inlay(bound / 100);
    return VZ::FixPnt3::Inlay(1000000);
}
