#pragma once
// The tag that begins every diagnostic line of the product, spelled out here
// rather than taken from the program's constants.
#include <string>

inline const std::string Tag = "[" PRODUCT_NAME "] ";
