#pragma once
// Library strings to and from standard strings for tests; every byte kept,
// zero bytes too.
#include "VZString.h"

#include <algorithm>
#include <string>

namespace TestText {

inline VZ::String S(const std::string& s)
{
    VZ::String r;
    r.SetLen(VZ::SInt32(s.size()));
    std::copy(s.begin(), s.end(), r.Adr());
    return r;
}

inline std::string Str(const VZ::String& s)
{
    return std::string(s.Adr(), size_t(s.GetLen()));
}

} // namespace TestText
