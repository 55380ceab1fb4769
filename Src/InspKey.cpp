/*
 * Decides whether a stick carries the file that unlocks the service mode, by comparing a checksum
 * over its bytes with the configured one. CheckInspKeyFile reads the file and sends its bytes
 * through VerifyInspKey and InspKeyDigest; it only reports the outcome and leaves switching the
 * mode to its caller.
 */
#include "InspKey.h"

#include "Conf.h"
#include "Globals.h"
#include "Platform.h"
#include "VZFile.h"

static_assert(CFG::InspKeyDigest != 0xFFFFFFFFu, "an empty file would be a valid key");

VZ::UInt32 InspKeyDigest(const VZ::Array<VZ::UInt08>& key)
{
    VZ::UInt32 crc = 0xFFFFFFFFu;
    for (VZ::SInt32 i = 0; i < key.GetSize(); ++i)
        UpdateCRC32(key[i], crc);
    return crc;
}

bool VerifyInspKey(VZ::Array<VZ::UInt08> key)
{
    return InspKeyDigest(key) == CFG::InspKeyDigest;
}

InspKeyCheck CheckInspKeyFile(const VZ::String& mountPoint)
{
    const VZ::String path = VZ::PATH_Merge(mountPoint, VZ::String(CFG::InspKeyFileName));
    const char* const file = Platform::BoardPath(path.Adr());
    VZ::Array<VZ::UInt08> key;
    if (VZ::FILE_Read(file, key, InspKeyMaxSize))
        return VerifyInspKey(key) ? InspKeyCheck::VALID : InspKeyCheck::WRONG_KEY;
    // A file that is there but was not taken (too large) is no key either.
    return VZ::FILE_ReadType(file) == VZ::FT_REGULAR ? InspKeyCheck::WRONG_KEY : InspKeyCheck::NO_FILE;
}
