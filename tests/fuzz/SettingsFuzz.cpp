// The settings file as Settings reads it: the key-value text, then every
// field's text through its reader. Any file is read without fault, and what
// is read saves and reads back to the same file content, so that a start
// never changes the settings by itself.
#include "Settings.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const VZ::String text(reinterpret_cast<const char*>(data), VZ::SInt32(size));
    VZ::KeyValue kv;
    VZ::SInt32 eRow, dRow;
    kv.LoadText(text, eRow, dRow);
    Settings read = def;
    read.FromKeyValue(kv);
    const VZ::KeyValue saved = read.ToKeyValue();
    Settings again = def;
    again.FromKeyValue(saved);
    if (again.ToKeyValue() != saved)
        std::abort();
    return 0;
}
