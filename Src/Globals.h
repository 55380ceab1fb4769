#pragma once
// Small shared services of the program: the CRC-32 register step behind the
// measurement-file signature and the inspection key check.
#include "VZTypeDefs.h"

// Advances the reflected CRC-32 register (IEEE 802.3, polynomial 0xEDB88320)
// by the eight bits of data. The caller seeds the register and applies any
// final inversion.
void UpdateCRC32(VZ::UInt08 data, VZ::UInt32& crc);
