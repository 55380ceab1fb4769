#pragma once
// Small shared services of the program: the CRC-32 register step behind the
// measurement-file signature and the inspection key check, and the input step
// of spin boxes.
#include "VZFixPnt.h"
#include "VZTypeDefs.h"

// The inspection mode is on: the main window sets it when a service
// technician's key is found. GUI thread only.
extern bool inspectionMode;

// Advances the reflected CRC-32 register (IEEE 802.3, polynomial 0xEDB88320)
// by the eight bits of data. The caller seeds the register and applies any
// final inversion.
void UpdateCRC32(VZ::UInt08 data, VZ::UInt32& crc);

// A sensible input step for values up to v: one hundredth of the first bound
// of the 1-2-5 series (0.1, 0.2, 0.5, 1, ... 50000) that v lies strictly below,
// at least 0.001 and at most 1000.
VZ::FixPnt3 RasterizeValue(const VZ::FixPnt& v);
