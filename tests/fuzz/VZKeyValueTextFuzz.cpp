// The key-value text reader, behind the settings and every measurement file
// on the memory card or a USB stick: any text is read without fault, and a
// text it takes composes and reads back to the same entries.
#include "VZKeyValueText.h"

#include <cstdint>
#include <cstdlib>

using namespace VZ;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const String text(reinterpret_cast<const char*>(data), SInt32(size));
    KeyValueText::Entries list;
    SInt32 eRow = INVALID, dRow = INVALID;
    if (!KeyValueText::Parse(text, list, eRow, dRow))
        return 0;
    String composed;
    if (!KeyValueText::Compose(String("headline"), list, composed))
        std::abort();
    KeyValueText::Entries back;
    if (!KeyValueText::Parse(composed, back, eRow, dRow) || back.GetCount() != list.GetCount())
        std::abort();
    for (KeyValueText::Entries::Handle a = list.First(), b = back.First(); !a.IsNil(); a.Next(), b.Next())
        if (a.GetKey() != b.GetKey() || a.Entry() != b.Entry())
            std::abort();
    return 0;
}
