// The inspection key file as the program reads it from a USB stick: any
// content is taken without fault, and the verdict is the digest's for a file
// of at most InspKeyMaxSize bytes and a wrong key for a larger one.
#include "InspKey.h"

#include "Conf.h"
#include "VZFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

std::string rootDir;

void RemoveRoot()
{
    std::error_code ignored;
    std::filesystem::remove_all(rootDir, ignored);
}

// A board root of its own, made once and removed at the end: the stick is its
// folder mnt/usb-storage.
const std::string& KeyFile()
{
    static const std::string file = [] {
        char dir[] = "/tmp/InspKeyFuzz.XXXXXX";
        if (!mkdtemp(dir) || chdir(dir) != 0)
            std::abort();
        rootDir = dir;
        std::atexit(RemoveRoot);
        VZ::DIR_Create("mnt/usb-storage");
        return std::string("mnt/usb-storage/") + CFG::InspKeyFileName;
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& file = KeyFile();
    if (!VZ::FILE_Write(file.c_str(), data, VZ::SInt32(size)))
        std::abort();
    VZ::Array<VZ::UInt08> key(static_cast<VZ::SInt32>(size));
    for (std::size_t i = 0; i < size; ++i)
        key[VZ::SInt32(i)] = data[i];
    const InspKeyCheck expected = VZ::SInt32(size) > InspKeyMaxSize ? InspKeyCheck::WRONG_KEY
                                  : VerifyInspKey(key)              ? InspKeyCheck::VALID
                                                                    : InspKeyCheck::WRONG_KEY;
    if (CheckInspKeyFile("/mnt/usb-storage/") != expected)
        std::abort();
    return 0;
}
