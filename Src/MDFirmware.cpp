#include "MDFirmware.h"

#include "Conf.h"

#include <iterator>

const MarloDev::Info MDFW_INFO = {CFG::MDFwApplType, SVersion(CFG::MDFwApplVers), CFG::MDFwBoardType,
                                  SVersion(CFG::MDFwBoardVers)};

// The product's image when the build was given one, else the placeholder.
const MemRecord MDFW_MEM_RECORDS[] = {
#ifdef ORV_FIRMWARE_IMAGE_FILE
#include ORV_FIRMWARE_IMAGE_FILE
#else
#include "MDFirmwareImage.inc"
#endif
};

namespace {
#ifdef ORV_BOARD
constexpr bool FwBoardBuild = true;
#else
constexpr bool FwBoardBuild = false;
#endif
#ifdef ORV_FIRMWARE_IMAGE_FILE
constexpr bool FwPlaceholderImage = false;
#else
constexpr bool FwPlaceholderImage = true;
#endif

FirmwareBuild firmwareBuild = {FwBoardBuild, FwPlaceholderImage};
} // namespace

FirmwareBuild GetFirmwareBuild()
{
    return firmwareBuild;
}

void SetFirmwareBuild(FirmwareBuild build)
{
    firmwareBuild = build;
}

void ResetFirmwareBuild()
{
    firmwareBuild = {FwBoardBuild, FwPlaceholderImage};
}

bool FirmwareImageWritable()
{
    const FirmwareBuild build = GetFirmwareBuild();
    return FirmwareWritable(build.board, build.placeholderImage);
}

const MemRecord* const MDFW_DATA_TABLE = MDFW_MEM_RECORDS;
const VZ::SInt32 MDFW_DATA_TABLE_SIZE = VZ::SInt32(std::size(MDFW_MEM_RECORDS));

// The image of the application the product expects: its number of records
// is that of the device's program.
#if PRODUCT_ORVANE
static_assert(std::size(MDFW_MEM_RECORDS) == 400, "image of application type 16");
#else
static_assert(std::size(MDFW_MEM_RECORDS) == 346, "image of application type 55");
#endif
