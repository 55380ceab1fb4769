#pragma once
// The Marlo device firmware that the program carries: the versions it
// expects of the device (the connection check and the firmware upgrade
// compare against them) and the image that the upgrade writes into the
// device through its program loader.
#include "MarloDev.h"
#include "VZTypeDefs.h"

extern const MarloDev::Info MDFW_INFO;

// One record of the firmware image: num valid bytes of data for the
// location loc of the program loader's address space.
struct MemRecord
{
    VZ::UInt32 loc;
    VZ::SInt32 num;
    unsigned char data[64];
};

// The image, written and verified record by record in this order.
extern const MemRecord MDFW_MEM_RECORDS[];
extern const MemRecord* const MDFW_DATA_TABLE;
extern const VZ::SInt32 MDFW_DATA_TABLE_SIZE;

// Whether the program may write its image into a device. The image in the
// tree holds placeholder bytes: the host build writes them into the simulated
// device, but a board program built with them (a compile check) would leave a
// real device with them in its loader, so it writes nothing.
constexpr bool FirmwareWritable(bool boardBuild, bool placeholderImage)
{
    return !boardBuild || !placeholderImage;
}

// The facts of a build that decide it.
struct FirmwareBuild
{
    bool board;            // the board variant (ORV_BOARD)
    bool placeholderImage; // the image in the tree, not the product's
};
// This program's facts, or those a test put in their place.
FirmwareBuild GetFirmwareBuild();
// Test seam: the facts of another build (a board build with the placeholder
// image, on the host); ResetFirmwareBuild puts this program's back.
void SetFirmwareBuild(FirmwareBuild build);
void ResetFirmwareBuild();
// The decision for this program: FirmwareWritable of GetFirmwareBuild().
bool FirmwareImageWritable();
