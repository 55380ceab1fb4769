// Resident memory of the real program over hours of polling, run faster than
// real time: the program entry (ProgramMain, as main does) with its clocks
// FACTOR times as fast (the window's second, the job step, the driver's pause
// between polls, the humidity pause clock, as the tests' clocks set them),
// against the simulated device living FACTOR times as fast on an unpaced line.
// An hour of the program's clock takes 3600/FACTOR s of wall time; the start-up
// jobs run in it as they do on the board. On the unpaced line an exchange
// takes a fraction of a millisecond, so that the driver makes more poll passes
// in that time than in an hour at 57600 baud, where the pause between passes
// alone allows no more than 3600 s / CFG::MDQueryInterval. Prints the
// program's VmRSS (/proc/PID/status) every tenth of an hour and the passes
// so far (the lines the device received). Figures, never a verdict.
//
//   PollMemBench_<Product> [HOURS] [FACTOR]      (1 and 40)
//
// This executable run as "--program FACTOR" is the program itself. Build in
// Release; tools/bench-run memory runs it.
#include "BoardRoot.h"
#include "Conf.h"
#include "JobStateMachine.h"
#include "MarloDev.h"
#include "Platform.h"
#include "ProgramChild.h"
#include "ProgramEntry.h"
#include "SimDevice.h"
#include "WndMain.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

int factor = 40;

// Set as the application is constructed, before the window exists.
void ScaleClocks()
{
    SetWndSecond(std::max(1, 1000 / factor));
    jobSTM.SetStepInterval(std::max(1, 1000 / factor));
    marloDev.SetQueryInterval(std::max(1, CFG::MDQueryInterval / (4 * factor)));
#if PRODUCT_PELLIX || PRODUCT_TAVRIN
    marloDev.SetPauseClock([] {
        return qint64(std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::steady_clock::now().time_since_epoch())
                          .count()) *
               factor;
    });
#endif
}

int RunProgram(const char* self)
{
    qAddPreRoutine(ScaleClocks);
    char* argv[] = {const_cast<char*>(self), nullptr};
    return ProgramMain(1, argv);
}

long RssKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    }
    return -1;
}

// Lines of the program's log that contain text (and also, when given, also).
int Count(const std::string& log, const char* text, const char* also = "")
{
    std::ifstream in(log);
    int n = 0;
    for (std::string line; std::getline(in, line);)
        n += line.find(text) != std::string::npos && line.find(also) != std::string::npos;
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--program") == 0) {
        factor = std::max(1, std::atoi(argv[2]));
        return RunProgram(argv[0]);
    }
    const double hours = argc > 1 ? std::max(0.1, std::atof(argv[1])) : 1;
    factor = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    OffscreenWithoutDisplay();
    const std::string self = SelfPath();
    if (self.empty())
        return 1;

    BoardRoot board; // the working directory from here on, the child's too
    board.WriteFile(CFG::MMCDevice, "");
    board.WriteFile("dev/rtc0", "");
    board.MakeDir(CFG::MeaFilesFolder);
    board.MakeDir(CFG::SettFileFolder);
    SimDevice sim(PRODUCT_NAME, board.Path(), "timescale " + std::to_string(factor) + "\npace 0\n");
    if (!sim.Started()) {
        std::fprintf(stderr, "PollMemBench: the simulated device did not start\n");
        return 1;
    }
    const std::string log = board.Path() + "/program.log";
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        execl(self.c_str(), self.c_str(), "--program", std::to_string(factor).c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (pid < 0)
        return 1;

    const double hourWall = 3600.0 / factor;
    std::printf(
        "%s: resident memory of the program polling the simulated device, its clocks and the device's "
        "%d times as fast on an unpaced line (an hour in %.0f s)\n",
        PRODUCT_NAME, factor, hourWall);
    std::printf("  %-12s %10s %12s\n", "program time", "VmRSS", "poll passes");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const int steps = int(hours * 10 + 0.5);
    long first = -1, last = -1;
    size_t passes = 0;
    bool alive = true;
    for (int step = 1; step <= steps && alive; ++step) {
        std::this_thread::sleep_until(start + std::chrono::duration<double>(hourWall * step / 10));
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("  the program ended early (status %d)\n", status);
            alive = false;
            break;
        }
        last = RssKb(pid);
        if (first < 0)
            first = last;
        passes = sim.ReceivedCount();
        std::printf("  %8d min %7ld kB %12zu\n", step * 6, last, passes);
        std::fflush(stdout);
    }
    if (alive) {
        kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 600 && waitpid(pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
    std::printf("  growth from 6 min to the end: %+ld kB; %zu passes (an hour at 57600 baud: at most %d)\n",
                last - first, passes, 3600 * 1000 / CFG::MDQueryInterval);
    std::printf("  log: %d jobs initiated, %d terminated, %d exchanges without answer, %s\n",
                Count(log, "Job ", " initiated"), Count(log, " terminated ("), Count(log, "No response"),
                Count(log, "Application terminated") > 0 ? "ended in order" : "did not end in order");
    return 0;
}
