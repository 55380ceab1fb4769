#pragma once
// The inspection key: a file on a USB stick whose digest switches the
// service (inspection) mode on. Only the digest matters, not the content.
#include "VZArray.h"
#include "VZString.h"
#include "VZTypeDefs.h"

// Largest key file taken from a stick; a larger one is a wrong key, so that
// a stick cannot make the program read an arbitrary amount.
constexpr VZ::SInt32 InspKeyMaxSize = 64 * 1024;

// The key digest of bytes: the reflected CRC-32 (polynomial 0xEDB88320) with
// the register starting at 0xFFFFFFFF and no final inversion; 0xFFFFFFFF for
// no bytes.
VZ::UInt32 InspKeyDigest(const VZ::Array<VZ::UInt08>& key);

// True when the digest of key is the product's key digest.
bool VerifyInspKey(VZ::Array<VZ::UInt08> key);

// What the key file under a stick's mount point says.
enum class InspKeyCheck
{
    NO_FILE,   // no key file there ("Keine Schlüsseldatei gefunden")
    WRONG_KEY, // a file that is not the key, also one too large to be it
    VALID
};

// Reads the product's key file (CFG::InspKeyFileName) in the root folder of
// the stick mounted at mountPoint (a board path) and checks it.
InspKeyCheck CheckInspKeyFile(const VZ::String& mountPoint);
