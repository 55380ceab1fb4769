// Filling the main window's measurements tab with CFG::MeaCapacity stored
// measurements: the list brought up to date (UpdateMeaTab) and the first
// preview shown (the newest row selected), in a freshly built window, once
// with the index cache in place and once without it (every file read and
// verified, the cache written anew). Wall time of each fill, as the operator
// waits for it.
// Then the resident memory of the process (VmRSS) as one window lists the
// measurements and views every one of them (the row selected, its preview
// shown, the viewer opened through the tab's view button and closed), round
// after round: what the first round took up, the later rounds must not add
// to. Qt keeps what the styles draw in its pixmap cache, up to a limit
// (10 MB by default): the rounds fill it before the figure stands still.
// MEATAB_PIXMAP_CACHE_KB=n sets that limit (0: nothing kept), which shows
// what the program itself takes.
//
//   MeaTabBench [RUNS] [ROUNDS]      (default 20 of each, 8 rounds)
//
// Build in Release; tools/bench-run meatab runs it.
#include "BoardRoot.h"
#include "Conf.h"
#include "DlgViewMea.h"
#include "Globals.h"
#include "MDStandIn.h"
#include "MarloDev.h"
#include "MeaSample.h"
#include "Platform.h"
#include "Resources.h"
#include "Settings.h"
#include "SysServices.h"
#include "VZFile.h"
#include "WndMain.h"

#include <QApplication>
#include <QModelIndex>
#include <QPixmapCache>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One fill in a new window; the cache file removed first when cold.
double Fill(QApplication& app, bool cold)
{
    if (cold)
        VZ::FILE_Delete(Platform::BoardPath(VZ::PATH_Merge(CFG::MeaHdrPath, CFG::MeaHdrFile)));
    WndMain window(nullptr, Qt::FramelessWindowHint);
    wndMain = &window;
    window.show();
    app.processEvents();
    const double t0 = NowMs();
    window.UpdateMeaTab();
    auto* view = window.findChild<QTableView*>(QStringLiteral("meaTable"));
    const QModelIndex newest = view->model()->index(view->model()->rowCount() - 1, 0);
    view->setCurrentIndex(newest);
    QMetaObject::invokeMethod(&window, "OnMeaTable", Q_ARG(QModelIndex, newest));
    const double ms = NowMs() - t0;
    if (view->model()->rowCount() != CFG::MeaCapacity) {
        std::fprintf(stderr, "rows missing: %d\n", view->model()->rowCount());
        std::exit(1);
    }
    wndMain = nullptr;
    return ms;
}

// The resident memory of this process in kB (VmRSS of /proc/self/status).
long RssKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// One window; in each round the list brought up to date and every
// measurement selected and viewed. The resident memory after each round.
std::vector<long> ViewRounds(QApplication& app, int rounds)
{
    if (const char* kb = std::getenv("MEATAB_PIXMAP_CACHE_KB"))
        QPixmapCache::setCacheLimit(std::atoi(kb));
    std::vector<long> rss{RssKb()};
    // The viewer as the tab opens it, but closed at once instead of waiting
    // for the operator.
    MeaTabDialogs().viewMea = [&app](const MeaHeader* header) {
        DlgViewMea viewer(header);
        viewer.show();
        app.processEvents();
    };
    WndMain window(nullptr, Qt::FramelessWindowHint);
    wndMain = &window;
    window.show();
    app.processEvents();
    auto* view = window.findChild<QTableView*>(QStringLiteral("meaTable"));
    auto* viewButton = window.findChild<QToolButton*>(QStringLiteral("meaView"));
    for (int round = 0; round < rounds; ++round) {
        window.UpdateMeaTab();
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QModelIndex index = view->model()->index(row, 0);
            view->setCurrentIndex(index);
            QMetaObject::invokeMethod(&window, "OnMeaTable", Q_ARG(QModelIndex, index));
            viewButton->click();
            app.processEvents();
        }
        rss.push_back(RssKb());
    }
    wndMain = nullptr;
    ResetWndMeaTabDialogs();
    return rss;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int rounds = argc > 2 ? std::max(2, std::atoi(argv[2])) : 8;
    if (!std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    BoardRoot root;
    root.WriteFile(CFG::MMCDevice, "");
    root.WriteFile("dev/rtc0", "");
    root.MakeDir(CFG::MeaFilesFolder);
    root.MakeDir(CFG::SettFileFolder);
    InitResources();
    QApplication::setFont(ApplicationFont());
    for (int n = 0; n < CFG::MeaCapacity; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "D150601T%06dA.mea", n);
        if (!SampleMea(n).Save(name)) {
            std::fprintf(stderr, "cannot store %s\n", name);
            return 1;
        }
    }

    MDStandIn device;
    marloDev.AttachStandIn(device);
    // The window's timers and its second stage stay out of the way.
    SetWndSecond(3600 * 1000);

    // The window's and the list's log lines go elsewhere; the figures to the
    // original standard output.
    std::fflush(stdout);
    FILE* out = fdopen(::dup(1), "w");
    std::freopen("/dev/null", "w", stdout);

    std::vector<double> warm, cold;
    Fill(app, true); // the cache is complete from here on
    for (int i = 0; i < runs; ++i) {
        warm.push_back(Fill(app, false));
        cold.push_back(Fill(app, true));
    }
    auto median = [](std::vector<double> ms) {
        std::sort(ms.begin(), ms.end());
        return ms[ms.size() / 2];
    };
    auto report = [&](const char* what, const std::vector<double>& ms) {
        std::fprintf(out, "  %-26s median %8.2f ms, best %8.2f ms\n", what, median(ms),
                     *std::min_element(ms.begin(), ms.end()));
    };
    std::fprintf(out,
                 "Filling the measurements tab with %d stored measurements and the first preview, %d runs "
                 "(target: with the index cache at least 10 times faster):\n",
                 CFG::MeaCapacity, runs);
    report("with the index cache", warm);
    report("without it", cold);
    std::fprintf(out, "  ratio %.1f\n", median(cold) / median(warm));
    std::fflush(out);
    const std::vector<long> rss = ViewRounds(app, rounds);
    std::fprintf(out,
                 "Resident memory (VmRSS) listing and viewing all %d measurements in one window, %d rounds "
                 "(Qt's pixmap cache up to %d kB):\n",
                 CFG::MeaCapacity, rounds, QPixmapCache::cacheLimit());
    std::fprintf(out, "  before the window: %ld kB\n", rss.front());
    for (size_t i = 1; i < rss.size(); ++i)
        std::fprintf(out, "  after round %zu: %ld kB\n", i, rss[i]);
    std::fprintf(out, "  growth from round 1 to round %zu: %+ld kB\n", rss.size() - 1, rss.back() - rss[1]);
    std::fclose(out);
    marloDev.CloseLine();
    return 0;
}
