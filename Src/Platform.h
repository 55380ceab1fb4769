#pragma once
// The board's operating-system edge. Everything that would change the machine
// (mounting, clocks, network, halt, reboot, frame buffer, backlight) goes
// through this unit, built two ways: on the board (ORV_BOARD) it makes the real
// calls; on the host it acts inside the board root, the working directory.
#include <QString>
#include <string>

namespace Platform {

// Where a board path such as "/mnt/sdcard-i/Settings" lives in this build.
// On the board: unchanged. On the host: relative to the working directory,
// so "/dev/ttymxc0" becomes "dev/ttymxc0". Relative paths pass unchanged.
inline const char* BoardPath(const char* boardPath)
{
#ifdef ORV_BOARD
    return boardPath;
#else
    while (boardPath && *boardPath == '/')
        ++boardPath;
    return boardPath;
#endif
}

inline std::string BoardPath(const std::string& boardPath) { return BoardPath(boardPath.c_str()); }

inline QString BoardPath(const QString& boardPath)
{
#ifdef ORV_BOARD
    return boardPath;
#else
    int i = 0;
    while (i < boardPath.size() && boardPath[i] == QLatin1Char('/'))
        ++i;
    return boardPath.mid(i);
#endif
}

} // namespace Platform
