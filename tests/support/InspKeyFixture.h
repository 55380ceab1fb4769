#pragma once
// A valid inspection key file of the product under test (the same bytes as
// tests/fuzz/corpus/InspKey/<Product>InspMode.key), for tests that put a key
// on a USB stick folder of their board root.
#include <string>

inline std::string ValidInspKey()
{
    return PRODUCT_NAME " inspection key\nservice use only\n";
}
