#pragma once
// The internal memory card's mount point as the board names it: the folder
// that holds the settings and the measurement folders. On the host it is a
// bare mount point, nothing mounted there, while it holds the marker.
#include "Conf.h"
#include "Platform.h"

#include <string>

inline std::string CardMountPoint()
{
    const std::string settings = CFG::SettFileFolder;
    return settings.substr(0, settings.rfind('/'));
}

inline std::string BareCardMarker()
{
    return CardMountPoint() + "/" + Platform::UnmountedMarker;
}
