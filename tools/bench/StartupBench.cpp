// Start-up to the first painted frame of the main window, against a bare Qt
// program that shows as many widgets, and against one that builds as many as
// the window builds (most of them on tabs and pages not shown at first).
//
//   StartupBench [RUNS]      (default 15 runs of each)
//
// Each run starts a program anew as a child process (exec, dynamic loading
// and all) and times from before the fork to the child's report that the
// first paint of its window is done:
// - the real program: this executable as "--child window" runs the program
//   entry (ProgramMain, as main does) in a fresh board root with the internal
//   memory card in place and no device; it also reports how many widgets are
//   visible at that first frame and how many it has built;
// - the bare program: StartupBare beside this executable, which links no
//   project code, with that many plain labels in the application font, once
//   with as many as the window shows and once with as many as it builds.
// The three run in turn, run after run, so that a change of the machine's
// load falls on all of them alike; the machine's load average is given
// beside the medians. Each board root is removed after its run. Without a
// display the offscreen platform draws. Build in Release; tools/bench-run
// startup runs it.
#include "Conf.h"
#include "Platform.h"
#include "ProgramEntry.h"
#include "SysServices.h"
#include "WndMain.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Reports the end of the main window's first paint once, with the number of
// widgets visible then and of those built (the window included in both).
class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && wndMain && watched == wndMain && !seen) {
            seen = true;
            // Queued: runs once the whole tree of this paint has been drawn.
            QTimer::singleShot(0, [] {
                int visible = 1, built = 1;
                for (const QWidget* w : wndMain->findChildren<QWidget*>()) {
                    visible += w->isVisible();
                    ++built;
                }
                std::fprintf(stderr, "widgets %d %d\n", visible, built);
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool seen = false;
};

// Installed as the application is constructed, inside the program entry.
void WatchFirstPaint()
{
    qApp->installEventFilter(new FirstPaint);
}

int ChildWindow(const char* self)
{
    qAddPreRoutine(WatchFirstPaint);
    char* argv[] = {const_cast<char*>(self), nullptr};
    return ProgramMain(1, argv);
}

// A board root with the internal memory card in place, as on the board.
std::string NewBoard()
{
    char dir[] = "/tmp/startupbench.XXXXXX";
    if (!mkdtemp(dir))
        return std::string();
    const std::filesystem::path root(dir);
    std::filesystem::create_directories(root / Platform::BoardPath(CFG::MeaFilesFolder));
    std::filesystem::create_directories(root / "dev");
    std::ofstream(root / Platform::BoardPath(CFG::MMCDevice));
    return dir;
}

// Milliseconds from the fork to the child's report; -1 on failure. The child
// runs in the folder dir: the program's global objects, the device driver
// among them, find the board there before main runs. widgets receives the
// counts a window child reports: visible, built.
double TimeChild(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                 int* widgets)
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(127);
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    std::string text;
    char buf[4096];
    ssize_t n;
    while (text.find("painted\n") == std::string::npos && (n = read(out[0], buf, sizeof buf)) > 0)
        text.append(buf, size_t(n));
    const auto end = std::chrono::steady_clock::now();
    std::string errText;
    while ((n = read(err[0], buf, sizeof buf)) > 0)
        errText.append(buf, size_t(n));
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (text.find("painted\n") == std::string::npos)
        return -1;
    const size_t at = errText.find("widgets ");
    if (widgets && at != std::string::npos)
        std::sscanf(errText.c_str() + at + 8, "%d %d", &widgets[0], &widgets[1]);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double TimeWindow(const std::string& self, int* widgets)
{
    const std::string board = NewBoard();
    if (board.empty())
        return -1;
    const double ms = TimeChild(self, {"--child", "window"}, board, widgets);
    std::error_code ignored;
    std::filesystem::remove_all(board, ignored);
    return ms;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The machine's load average over the last minute.
double Load()
{
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = 0;
        std::fclose(f);
    }
    return load;
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr || !*std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0 && std::strcmp(argv[2], "window") == 0)
        return ChildWindow(argv[0]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = 0;
    const std::string bare = (std::filesystem::path(self).parent_path() / "StartupBare").string();

    int widgets[2] = {0, 0}; // visible at the first frame, built
    std::vector<double> window, shown, built, load;
    // One run of each first, unmeasured: the caches are warm for all alike.
    TimeWindow(self, widgets);
    if (widgets[0] <= 0 || widgets[1] <= 0) {
        std::fprintf(stderr, "the main window did not paint\n");
        return 1;
    }
    const std::vector<std::string> shownArgs{std::to_string(widgets[0]), CFG::FontFamily, "20"};
    const std::vector<std::string> builtArgs{std::to_string(widgets[1]), CFG::FontFamily, "20"};
    if (TimeChild(bare, shownArgs, "/", nullptr) < 0 || TimeChild(bare, builtArgs, "/", nullptr) < 0) {
        std::fprintf(stderr, "the bare program did not paint (%s)\n", bare.c_str());
        return 1;
    }
    for (int i = 0; i < runs; ++i) {
        load.push_back(Load());
        window.push_back(TimeWindow(self, nullptr));
        shown.push_back(TimeChild(bare, shownArgs, "/", nullptr));
        built.push_back(TimeChild(bare, builtArgs, "/", nullptr));
    }
    load.push_back(Load());
    const double w = Median(window), s = Median(shown), b = Median(built);
    std::printf("Start-up to the first painted frame, medians of %d interleaved runs (%s platform), "
                "load average %.1f to %.1f (median %.1f) on %ld cores\n",
                runs, std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default",
                *std::min_element(load.begin(), load.end()), *std::max_element(load.begin(), load.end()),
                Median(load), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("  %s program (%d widgets visible, %d built): %8.1f ms (min %.1f)\n", PRODUCT_NAME,
                widgets[0], widgets[1], w, *std::min_element(window.begin(), window.end()));
    std::printf("  bare Qt program, %4d labels (as shown):  %8.1f ms (min %.1f): ratio %.2f\n", widgets[0], s,
                *std::min_element(shown.begin(), shown.end()), s > 0 ? w / s : 0.0);
    std::printf("  bare Qt program, %4d labels (as built):  %8.1f ms (min %.1f): ratio %.2f\n", widgets[1], b,
                *std::min_element(built.begin(), built.end()), b > 0 ? w / b : 0.0);
    return 0;
}
