#include "ProgramEntry.h"

#include "Conf.h"
#include "Language.h"
#include "MarloDev.h"
#include "Platform.h"
#include "PlatformSignals.h"
#include "Resources.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndMain.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <optional>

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

int ProgramMain(int argc, char** argv)
{
    // The host build never takes the machine's own root for the board's.
    if (!Platform::CheckBoardRoot())
        return 1;
    // Diagnostics leave line by line, into a terminal or a pipe alike.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::optional<QApplication> app;
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    app.emplace(argc, argv);
#endif
    std::fputs(StartBanner().c_str(), stdout);
    const bool powerOff = HasPowerOffOption(argc, argv);
    std::printf("%sApplication started\n", CFG::LogTag);
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    QApplication::setFont(QFont(QString::fromLatin1(CFG::FontFamily)));
#else
    app.emplace(argc, argv);
#endif
    SetDsplBrightness(100);
    QApplication::setFont(ApplicationFont());
    settings.Load();
    // A stick left mounted by an earlier run is released.
    Unmount(VZ::String(CFG::UsbMountPoint));

    InitResources();
    // Told to end before the window stands (a box of its construction runs
    // the event loop), the boxes give way, every later one returns at once,
    // and the program ends in order without showing the window. Told to end
    // while a box of the running window is open, the window closes and the
    // box gives way alike: left open, it would hold the end until it closed.
    bool endedEarly = false;
    Platform::OnTermination([&endedEarly] {
        if (wndMain) {
            wndMain->close();
            if (QApplication::activeModalWidget())
                QCoreApplication::exit();
            return;
        }
        endedEarly = true;
        QCoreApplication::exit();
    });
    wndMain = new WndMain(nullptr, Qt::FramelessWindowHint);
    if (!endedEarly) {
        wndMain->show();
        SelectLanguage(settings.applLanguage);
        QApplication::setQuitOnLastWindowClosed(true);
        app->exec();
    }
    EndProgram(powerOff);
    return 0;
}
