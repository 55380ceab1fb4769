#pragma once
// What the benchmarks share that run the program as a child process of their
// own executable: headless unless there is a display, and the path of that
// executable to start again as the program.
#include <cstdlib>
#include <string>
#include <unistd.h>

// The Qt programs of this process and its children draw off screen unless a
// display is set.
inline void OffscreenWithoutDisplay()
{
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

// The path of this executable; empty when it cannot be read.
inline std::string SelfPath()
{
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    return len > 0 ? std::string(self, size_t(len)) : std::string();
}
