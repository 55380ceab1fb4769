// The text of a sensor profile in a measurement file, which may come back
// from a USB stick: any text reads into a profile or the default, and a
// profile that was read writes a text that reads back to it.
#include "MarloDev.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    MarloDev::SensorProfile p;
    BiC(VZ::String(text.c_str()), p);
    MarloDev::SensorProfile q;
    BiC(BiC(p), q);
    // A serial number with a comma has no text form of its own.
    if (!p.serial.Contains(",") && q != p)
        std::abort();
    return 0;
}
