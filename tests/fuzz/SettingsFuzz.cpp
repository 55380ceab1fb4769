// The settings file as Settings reads it: the text up to the line of a zero
// byte, the key-value text, then every field's text through its reader. Any
// file is read without fault, the cut leaves a zero-free start of the file
// that ends at a line end, and what is read saves and reads back to the same
// file content, so that a start never changes the settings by itself.
#include "Settings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const char* const bytes = reinterpret_cast<const char*>(data);
    VZ::String text;
    if (size > 0) {
        text.SetLen(VZ::SInt32(size));
        std::memcpy(text.Adr(), bytes, size);
    }
    const VZ::SInt32 row = Settings::CutAtZero(text);
    const std::size_t kept = std::size_t(text.GetLen());
    const bool hasZero = std::memchr(bytes, 0, size) != nullptr;
    if ((row != VZ::INVALID) != hasZero || std::memcmp(text.Adr(), bytes, kept) != 0 ||
        std::memchr(text.Adr(), 0, kept) ||
        (hasZero && kept > 0 && bytes[kept - 1] != '\n' && bytes[kept - 1] != '\r'))
        std::abort();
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
