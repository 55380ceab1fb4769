#include "ProgramEntry.h"

#include "Conf.h"
#include "MarloDev.h"
#include "Platform.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndMain.h"

#include <cstdio>
#include <cstring>

std::string StartBanner()
{
    std::string b = "\n";
    b += std::string(CFG::BannerTitle) + "\n";
    b += std::string(30, '-') + "\n";
    b += std::string(CFG::BannerMaker) + "\n";
    b += std::string(CFG::BannerDivision) + "\n";
    b += "\n";
    b += std::string("Appl-Type:  ") + CFG::ApplType + "\n";
    b += std::string("Appl-Vers:  ") + CFG::ApplVers + "\n";
    b += "Board-Type: " + std::to_string(CFG::BoardType) + "\n";
    b += "\n";
    return b;
}

bool HasPowerOffOption(int argc, const char* const* argv)
{
    for (int i = 0; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "-r") == 0)
            return true;
    }
    return false;
}

void EndProgram(bool powerOff)
{
    marloDev.HomePositions();
    settings.Save();
    delete wndMain;
    wndMain = nullptr;
    if (powerOff)
        marloDev.PowerDown();
    std::printf("%sApplication terminated\n", CFG::LogTag);
    std::fflush(stdout);
    if (powerOff)
        Platform::Halt();
}
