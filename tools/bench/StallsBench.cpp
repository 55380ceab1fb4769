// Responsiveness of the real program: how long its GUI thread keeps a 5 ms
// heartbeat timer waiting, in each state the device connection goes through.
//
//   StallsBench_<Product> [IDLE_SECONDS] [UNPLUGGED_SECONDS]     (20 and 20)
//
// This executable run as "--program BEATS" is the program itself: it runs the
// program entry (ProgramMain, as main does) with a heartbeat of its own, a
// precise 5 ms QTimer created as the application is constructed, and notes
// the moment of every beat in the file BEATS (shared memory, so that the
// beats survive however the program ends). Run without it, it runs the
// program twice, each time in a fresh board root against the simulated
// device paced at 57600 baud, steers the device and reads the program's log
// lines as they come:
// 1. device present: connecting (from the first beat to "Marlo device
//    connected"), the start-up jobs (from there until the last job has
//    terminated with none following), idle polling (IDLE_SECONDS, from 2 s
//    after that), device unplugged (the device silent for UNPLUGGED_SECONDS);
//    then the device answers again and the program is ended with SIGTERM;
// 2. device missing from the start (silent from the start): from the first
//    beat to the second failed reconnection.
// First, as the machine's yardstick, the same beat as a plain sleep of the
// benchmark itself for IDLE_SECONDS with no program running.
// A gap between two beats counts in the state in which it begins (where the
// GUI thread set out on whatever kept it from the next beat). The table
// gives each state's 99th percentile and longest gap and the gaps over
// 50 ms. None of it is a test: figures, never a verdict. With STALLS_LOG=DIR
// the program's log of each run is kept in DIR. Build in Release;
// tools/bench-run stalls runs it.
#include "Conf.h"
#include "Platform.h"
#include "ProgramChild.h"
#include "ProgramEntry.h"
#include "SimDevice.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <poll.h>
#include <string>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Beats the file holds: over half an hour at 5 ms.
constexpr int64_t BeatCapacity = 400000;
constexpr size_t BeatBytes = sizeof(int64_t) * (BeatCapacity + 1);

int64_t Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// ---------------------------------------------------------------------------
// The program with its heartbeat.

int64_t* beats = nullptr; // [0]: number of beats, then their moments
QTimer* heartbeat = nullptr;

void Beat()
{
    if (beats[0] < BeatCapacity)
        beats[1 + beats[0]++] = Now();
}

void StartHeartbeat()
{
    heartbeat = new QTimer(qApp);
    heartbeat->setTimerType(Qt::PreciseTimer);
    QObject::connect(heartbeat, &QTimer::timeout, [] { Beat(); });
    heartbeat->start(5);
    // The moment the application stands: the first beat comes only once the
    // program entry runs the event loop, with the window built.
    Beat();
}

void StopHeartbeat()
{
    delete heartbeat;
    heartbeat = nullptr;
}

int RunProgram(const char* self, const char* beatFile)
{
    const int fd = open(beatFile, O_RDWR);
    void* map = fd < 0 ? MAP_FAILED : mmap(nullptr, BeatBytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return 1;
    beats = static_cast<int64_t*>(map);
    qAddPreRoutine(StartHeartbeat);
    qAddPostRoutine(StopHeartbeat);
    char* argv[] = {const_cast<char*>(self), nullptr};
    return ProgramMain(1, argv);
}

// ---------------------------------------------------------------------------
// The runs.

struct Line
{
    int64_t at;
    std::string text;
};

// The program running as a child process, its log read line by line with the
// moment each line came.
class Program
{
public:
    // Runs in the board root: the program's global objects, the device
    // driver among them, find the board there before main runs.
    Program(const std::string& self, const std::string& board, const std::string& beatFile)
    {
        int out[2];
        if (pipe(out) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            if (chdir(board.c_str()) != 0)
                _exit(127);
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            execl(self.c_str(), self.c_str(), "--program", beatFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        fd = out[0];
    }
    ~Program() { End(); }

    // Reads what came within ms milliseconds; false once the log has ended.
    bool Read(int ms)
    {
        if (fd < 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0)
            return true;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) {
            close(fd);
            fd = -1;
            return false;
        }
        const int64_t at = Now();
        partial.append(buf, size_t(n));
        for (size_t end; (end = partial.find('\n')) != std::string::npos; partial.erase(0, end + 1))
            lines.push_back({at, partial.substr(0, end)});
        return true;
    }
    // Reads until done() holds or seconds have passed; false on time-out.
    bool Until(const std::function<bool()>& done, double seconds)
    {
        const int64_t limit = Now() + int64_t(seconds * 1e9);
        while (!done()) {
            if (Now() > limit || !Read(50))
                return false;
        }
        return true;
    }
    // Reads for seconds.
    void For(double seconds)
    {
        Until([] { return false; }, seconds);
    }
    // The lines containing text.
    std::vector<const Line*> Find(const char* text) const
    {
        std::vector<const Line*> found;
        for (const Line& l : lines) {
            if (l.text.find(text) != std::string::npos)
                found.push_back(&l);
        }
        return found;
    }
    // Ends the program as the board's shutdown signal does; killed if it does
    // not end within 60 s.
    void End()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        const int64_t limit = Now() + int64_t(60e9);
        while (Read(100) && Now() < limit) {
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
        pid = -1;
    }
    const std::vector<Line>& Lines() const { return lines; }
    // With STALLS_LOG=DIR, the log is kept as DIR/<Product>-<run>.log, each
    // line after its second since the start, with a line "<<< gap" where
    // the heartbeat waited more than 50 ms.
    void Keep(const char* run, const std::vector<int64_t>& beats) const
    {
        const char* dir = std::getenv("STALLS_LOG");
        if (!dir || !*dir)
            return;
        std::vector<Line> all = lines;
        for (size_t i = 1; i < beats.size(); ++i) {
            const int64_t gap = beats[i] - beats[i - 1];
            if (gap > int64_t(50e6))
                all.push_back({beats[i], "<<< gap of " + std::to_string(gap / 1000000) + " ms"});
        }
        std::stable_sort(all.begin(), all.end(), [](const Line& a, const Line& b) { return a.at < b.at; });
        std::ofstream out(std::string(dir) + "/" + PRODUCT_NAME + "-" + run + ".log");
        for (const Line& l : all)
            out << std::fixed << std::setprecision(3) << double(l.at - start) / 1e9 << ' ' << l.text << '\n';
    }

private:
    int64_t start = Now();
    pid_t pid = -1;
    int fd = -1;
    std::string partial;
    std::vector<Line> lines;
};

struct State
{
    std::string name;
    int64_t from, to; // gaps beginning in [from, to)
};

struct Figures
{
    std::string name;
    double seconds;
    size_t beats;
    double p99, longest; // ms
    int over50;
};

Figures Measure(const State& s, const std::vector<int64_t>& t)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i - 1] >= s.from && t[i - 1] < s.to)
            gaps.push_back(double(t[i] - t[i - 1]) / 1e6);
    }
    Figures f{s.name, double(s.to - s.from) / 1e9, gaps.size(), 0, 0, 0};
    if (gaps.empty())
        return f;
    std::sort(gaps.begin(), gaps.end());
    f.p99 = gaps[std::min(gaps.size() - 1, size_t(double(gaps.size()) * 0.99))];
    f.longest = gaps.back();
    f.over50 = int(std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 50; }));
    return f;
}

// A fresh board root with the internal memory card and the clock device.
struct Board
{
    Board()
    {
        char dir[] = "/tmp/stallsbench.XXXXXX";
        if (!mkdtemp(dir))
            return;
        path = dir;
        // Board paths are relative to the board root (Platform::BoardPath).
        const std::filesystem::path root(path);
        std::filesystem::create_directories(root / Platform::BoardPath(CFG::MeaFilesFolder));
        std::filesystem::create_directories(root / Platform::BoardPath(CFG::SettFileFolder));
        std::filesystem::create_directories(root / "dev");
        std::ofstream(root / Platform::BoardPath(CFG::MMCDevice));
        std::ofstream(root / "dev/rtc0");
        beatFile = path + "/beats";
        std::ofstream{beatFile};
        std::filesystem::resize_file(beatFile, BeatBytes);
    }
    ~Board()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::vector<int64_t> Beats() const
    {
        std::vector<int64_t> t;
        std::ifstream in(beatFile, std::ios::binary);
        int64_t n = 0;
        in.read(reinterpret_cast<char*>(&n), sizeof n);
        t.resize(size_t(std::clamp<int64_t>(n, 0, BeatCapacity)));
        in.read(reinterpret_cast<char*>(t.data()), std::streamsize(t.size() * sizeof(int64_t)));
        return t;
    }
    std::string path, beatFile;
};

void Failed(const char* what, const Program& program)
{
    std::fprintf(stderr, "  %s; the program's last lines:\n", what);
    const auto& lines = program.Lines();
    for (size_t i = lines.size() > 15 ? lines.size() - 15 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "    %s\n", lines[i].text.c_str());
}

// The number of jobs initiated and terminated so far.
std::pair<size_t, size_t> Jobs(const Program& program)
{
    size_t initiated = 0, terminated = 0;
    for (const Line& l : program.Lines()) {
        initiated +=
            l.text.find(" initiated") != std::string::npos && l.text.find("Job ") != std::string::npos;
        terminated += l.text.find(" terminated (") != std::string::npos;
    }
    return {initiated, terminated};
}

std::vector<Figures> DevicePresent(const std::string& self, double idle, double unplugged, int64_t* built)
{
    std::vector<Figures> figures;
    Board board;
    SimDevice sim(PRODUCT_NAME, board.path, "pace 57600\n");
    if (!sim.Started()) {
        std::fprintf(stderr, "  the simulated device did not start\n");
        return figures;
    }
    Program program(self, board.path, board.beatFile);
    if (!program.Until([&] { return !program.Find("Marlo device connected").empty(); }, 120)) {
        Failed("no connection within 120 s", program);
        return figures;
    }
    const int64_t connected = program.Find("Marlo device connected").front()->at;
    // The start-up jobs: H, and J when the humidity asks for it.
    int64_t jobsEnded = 0;
    const bool ended = program.Until(
        [&] {
            const auto [initiated, terminated] = Jobs(program);
            if (terminated == 0 || initiated != terminated)
                return false;
            jobsEnded = program.Find(" terminated (").back()->at;
            return Now() - jobsEnded > int64_t(3e9);
        },
        600);
    if (!ended) {
        Failed("the start-up jobs did not end within 600 s", program);
        return figures;
    }
    const int64_t idleFrom = jobsEnded + int64_t(2e9);
    program.Until([&] { return Now() >= idleFrom + int64_t(idle * 1e9); }, idle + 10);
    const int64_t idleTo = Now();
    sim.Do("silent on");
    const int64_t silentFrom = Now();
    program.For(unplugged);
    const int64_t silentTo = Now();
    sim.Do("silent off");
    program.Until([&] { return !program.Find("Marlo device recovered").empty(); }, 30);
    program.End();
    const std::vector<int64_t> t = board.Beats();
    program.Keep("present", t);
    if (t.size() < 2) {
        Failed("no heartbeat recorded", program);
        return figures;
    }
    *built = t[1] - t[0];
    const char* jobs = Jobs(program).first > 1 ? "start-up jobs (H, J)" : "start-up job (H)";
    for (const State& s :
         {State{"connecting", t[1], connected}, State{jobs, connected, jobsEnded},
          State{"idle polling", idleFrom, idleTo}, State{"device unplugged", silentFrom, silentTo}})
        figures.push_back(Measure(s, t));
    return figures;
}

std::vector<Figures> DeviceMissing(const std::string& self)
{
    std::vector<Figures> figures;
    Board board;
    SimDevice sim(PRODUCT_NAME, board.path, "pace 57600\nsilent on\n");
    if (!sim.Started()) {
        std::fprintf(stderr, "  the simulated device did not start\n");
        return figures;
    }
    Program program(self, board.path, board.beatFile);
    const char* failed = "Connect to Marlo device failed";
    if (!program.Until([&] { return program.Find(failed).size() >= 2; }, 300)) {
        Failed("fewer than two reconnections within 300 s", program);
        return figures;
    }
    const int64_t to = program.Find(failed)[1]->at;
    program.End();
    const std::vector<int64_t> t = board.Beats();
    program.Keep("missing", t);
    if (t.size() < 2) {
        Failed("no heartbeat recorded", program);
        return figures;
    }
    figures.push_back(Measure({"device missing from the start", t[1], to}, t));
    return figures;
}

// The machine's own share: the same beat as a plain 5 ms sleep of this
// process, no program running, for seconds. Whatever gaps it shows, the
// program's figures hold as well.
Figures Machine(double seconds)
{
    std::vector<int64_t> t{Now()};
    const int64_t end = t.front() + int64_t(seconds * 1e9);
    while (t.back() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        t.push_back(Now());
    }
    return Measure({"no program (a 5 ms sleep)", t.front(), t.back()}, t);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--program") == 0)
        return RunProgram(argv[0], argv[2]);
    const double idle = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 20;
    const double unplugged = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20;
    OffscreenWithoutDisplay();
    const std::string self = SelfPath();
    if (self.empty())
        return 1;

    std::printf(
        "%s: gaps between the beats of a 5 ms timer on the GUI thread, simulated device at 57600 baud\n",
        PRODUCT_NAME);
    std::fflush(stdout);
    int64_t built = 0;
    std::vector<Figures> figures{Machine(idle)};
    const std::vector<Figures> present = DevicePresent(self, idle, unplugged, &built);
    figures.insert(figures.end(), present.begin(), present.end());
    const std::vector<Figures> missing = DeviceMissing(self);
    figures.insert(figures.end(), missing.begin(), missing.end());
    std::printf("  %-30s %8s %7s %9s %10s %9s\n", "state", "span", "beats", "99th %", "longest", "> 50 ms");
    for (const Figures& f : figures)
        std::printf("  %-30s %6.1f s %7zu %6.1f ms %7.1f ms %9d\n", f.name.c_str(), f.seconds, f.beats, f.p99,
                    f.longest, f.over50);
    if (built > 0)
        std::printf("  (before the first beat the program entry built and showed the window: %.0f ms)\n",
                    double(built) / 1e6);
    return 0;
}
