#pragma once
// The Marlo device firmware that the program carries: the versions it
// expects of the device (the connection check and the firmware upgrade
// compare against them).
#include "MarloDev.h"

extern const MarloDev::Info MDFW_INFO;
