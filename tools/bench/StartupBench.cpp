// Start-up to the first painted frame of the main window, against a bare Qt
// window with the same number of widgets started the same way.
//
//   StartupBench [RUNS]      (default 15 runs of each)
//
// Each run starts this program anew as a child process (exec, dynamic
// loading and all): "--child window" does what the program entry does up to
// the event loop (application, font, pictures, settings, the main window
// shown, the language selected) in a fresh board root; "--child bare N"
// builds a QMainWindow with N plain labels. The child reports as soon as the
// first paint of its window is done; the parent times from before the fork to
// that report. Without a display the offscreen platform draws. Build in
// Release; tools/bench-run startup runs it.
#include "Conf.h"
#include "Language.h"
#include "Platform.h"
#include "Resources.h"
#include "Settings.h"
#include "SysServices.h"
#include "WndMain.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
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

// Reports the end of the first paint of the watched window once.
class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Queued: runs once the whole tree of this paint has been drawn.
            QTimer::singleShot(0, [] {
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

int ChildWindow(int argc, char** argv)
{
    // A board root with the internal memory card in place, as on the board.
    char dir[] = "/tmp/startupbench.XXXXXX";
    if (!mkdtemp(dir) || chdir(dir) != 0)
        return 1;
    std::filesystem::create_directories(Platform::BoardPath(CFG::MeaFilesFolder));
    std::filesystem::create_directories("dev");
    std::ofstream(Platform::BoardPath(CFG::MMCDevice));
    QApplication app(argc, argv);
    SetDsplBrightness(100);
    QApplication::setFont(ApplicationFont());
    settings.Load();
    InitResources();
    FirstPaint watch;
    wndMain = new WndMain(nullptr, Qt::FramelessWindowHint);
    wndMain->installEventFilter(&watch);
    // The widget count goes to standard error, for the bare window.
    std::fprintf(stderr, "widgets %d\n", int(wndMain->findChildren<QWidget*>().size()) + 1);
    wndMain->show();
    SelectLanguage(settings.applLanguage);
    return app.exec();
}

int ChildBare(int argc, char** argv, int widgets)
{
    QApplication app(argc, argv);
    QApplication::setFont(ApplicationFont());
    FirstPaint watch;
    QMainWindow window(nullptr, Qt::FramelessWindowHint);
    window.installEventFilter(&watch);
    auto* central = new QWidget(&window);
    auto* grid = new QGridLayout(central);
    // The window and its central widget count as two.
    for (int i = 0; i < widgets - 2; ++i)
        grid->addWidget(new QLabel(QString::number(i)), i / 20, i % 20);
    window.setCentralWidget(central);
    window.resize(800, 480);
    window.show();
    return app.exec();
}

// Milliseconds from the fork to the child's report; -1 on failure. widgets
// receives the count a window child reports.
double TimeChild(const char* self, const std::vector<std::string>& args, int* widgets)
{
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        std::vector<char*> argv{const_cast<char*>(self)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(self, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    std::string text;
    char buf[256];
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
        *widgets = std::atoi(errText.c_str() + at + 8);
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (std::getenv("DISPLAY") == nullptr || !*std::getenv("DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "window") == 0)
            return ChildWindow(argc, argv);
        if (std::strcmp(argv[2], "bare") == 0 && argc >= 4)
            return ChildBare(argc, argv, std::atoi(argv[3]));
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    char self[4096];
    const ssize_t len = readlink("/proc/self/exe", self, sizeof self - 1);
    if (len <= 0)
        return 1;
    self[len] = 0;

    int widgets = 0;
    std::vector<double> window, bare;
    // One run of each first, unmeasured: the caches are warm for both alike.
    TimeChild(self, {"--child", "window"}, &widgets);
    if (widgets <= 0) {
        std::fprintf(stderr, "the main window did not paint\n");
        return 1;
    }
    TimeChild(self, {"--child", "bare", std::to_string(widgets)}, nullptr);
    for (int i = 0; i < runs; ++i) {
        window.push_back(TimeChild(self, {"--child", "window"}, nullptr));
        bare.push_back(TimeChild(self, {"--child", "bare", std::to_string(widgets)}, nullptr));
    }
    const double w = Median(window), b = Median(bare);
    std::printf("Start-up to the first painted frame, median of %d runs (%s platform)\n", runs,
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default");
    std::printf("  main window (%d widgets): %8.1f ms (min %.1f)\n", widgets, w,
                *std::min_element(window.begin(), window.end()));
    std::printf("  bare window (%d labels):  %8.1f ms (min %.1f)\n", widgets, b,
                *std::min_element(bare.begin(), bare.end()));
    std::printf("  ratio: %.2f (target at most 2)\n", b > 0 ? w / b : 0.0);
    return 0;
}
