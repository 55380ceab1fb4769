#include "Globals.h"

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
