// A line of the measurement index cache as MeaHeader::Import reads it: the
// cache lies beside the measurements and may hold anything after a damage.
// Any line is read without fault, into an entry or refused; an entry that was
// read gives a line that reads back to the same line.
#include "MeaHeader.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    MeaHeader h;
    if (!h.Import("D240305T140709A.mea", VZ::String(text.c_str())))
        return 0;
    VZ::String name, line;
    h.Export(name, line);
    MeaHeader again;
    if (!again.Import(name, line))
        std::abort();
    VZ::String name2, line2;
    again.Export(name2, line2);
    if (line2 != line || name2 != name || again != h)
        std::abort();
    return 0;
}
