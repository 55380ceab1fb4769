#pragma once
// A value of three decimals from a double, rounded as the program rounds
// what the operator types in: F3(0.05) is the value 0.050.
#include "VZFixPnt.h"

inline VZ::FixPnt3 F3(double v)
{
    return VZ::FixPnt3(v, VZ::ROUND);
}
