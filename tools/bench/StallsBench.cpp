// Responsiveness of the real program: how long its GUI thread keeps a 5 ms
// heartbeat timer waiting, in each state the device connection goes through.
//
//   StallsBench_<Product> [IDLE_SECONDS] [UNPLUGGED_SECONDS]     (20 and 20)
//
// This executable run as "--program BEATS" is the program itself: it runs the
// program entry (ProgramMain, as main does) with a heartbeat of its own, a
// precise 5 ms QTimer created as the application is constructed, and notes
// the moment of every beat in the file BEATS (shared memory, so that the
// beats survive however the program ends). It takes a user's steps from its
// standard input, one a line: "measure" starts a measurement (job B, the
// shortest passage time) with whatever follows it, and closes the dialogs
// that wait for the user until "leave". Run without it, it runs the program
// three times, each time in a fresh board root against the simulated device
// paced at 57600 baud, steers the device and reads the program's log lines
// as they come:
// 1. device present: connecting (from the first beat to "Marlo device
//    connected"), the start-up jobs (from there until the last job has
//    terminated with none following), idle polling (IDLE_SECONDS, from 2 s
//    after that), a measurement with its follow-up (the compartment at
//    4 bar; until the last job has terminated with none following), the
//    device mute on a live line ("silent on", UNPLUGGED_SECONDS), the device
//    switched off ("disconnect", UNPLUGGED_SECONDS) and on again (10 s), the
//    line removed (the simulated device ended, its line gone,
//    UNPLUGGED_SECONDS) and back (a device started anew, 10 s); then the
//    program is ended with SIGTERM;
// 2. device missing from the start (silent from the start): from the first
//    beat to the second failed reconnection;
// 3. firmware upgrade: the device's application older than the program's
//    image, so that the program upgrades it as it connects: from the version
//    disparity to the upgraded application connected.
// Beside the runs, as the machine's yardstick, the same 5 ms beat as a plain
// sleep of a thread of the benchmark, through all three runs: each state's
// figures come with the yardstick's over the same span, so that the
// machine's share and the program's own stalls are told apart.
// A gap between two beats counts in the state in which it begins (where the
// GUI thread set out on whatever kept it from the next beat). The table
// gives each state's 99th percentile and longest gap and the gaps over
// 50 ms. None of it is a test: figures, never a verdict. With STALLS_LOG=DIR
// the program's log of each run is kept in DIR. Build in Release;
// tools/bench-run stalls runs it.
#include "Conf.h"
#include "JobStateMachine.h"
#include "Platform.h"
#include "ProgramChild.h"
#include "ProgramEntry.h"
#include "Settings.h"
#include "SimDevice.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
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
#include <memory>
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

// The user's steps from standard input.
bool attending = false; // dialogs that wait for the user are closed
std::string steps;
QSocketNotifier* stepsIn = nullptr;

void OnStep()
{
    char buf[256];
    const ssize_t n = read(0, buf, sizeof buf);
    if (n <= 0) {
        // No more steps: an input at its end would wake the loop for ever.
        stepsIn->setEnabled(false);
        return;
    }
    steps.append(buf, size_t(n));
    for (size_t end; (end = steps.find('\n')) != std::string::npos; steps.erase(0, end + 1)) {
        const std::string step = steps.substr(0, end);
        if (step == "measure") {
            attending = true;
            // The shortest passage time the settings allow: the measurement
            // lasts minutes, not the default quarter of an hour.
            settings.sensPassageTime = CFG::SensPassageTimeMin;
            jobSTM.Start(JobStateMachine::TYPE_B);
        } else if (step == "leave") {
            attending = false;
        }
    }
}

// As a user at the device would: a dialog that waits (the measurement's
// result, the follow-up choice) is closed after a second. The firmware
// upgrade's dialog does not wait for the user.
void Attend()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (attending && dialog && !dialog->inherits("DlgMDFirmware"))
        dialog->reject();
}

void StartHeartbeat()
{
    stepsIn = new QSocketNotifier(0, QSocketNotifier::Read, qApp);
    QObject::connect(stepsIn, &QSocketNotifier::activated, [] { OnStep(); });
    auto* attendant = new QTimer(qApp);
    QObject::connect(attendant, &QTimer::timeout, [] { Attend(); });
    attendant->start(1000);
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
        int out[2], in[2];
        if (pipe(out) != 0)
            return;
        if (pipe(in) != 0) {
            close(out[0]);
            close(out[1]);
            return;
        }
        pid = fork();
        if (pid == 0) {
            if (chdir(board.c_str()) != 0)
                _exit(127);
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(out[0]);
            close(in[1]);
            execl(self.c_str(), self.c_str(), "--program", beatFile.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        close(in[0]);
        fd = out[0];
        stepsFd = in[1];
    }
    ~Program()
    {
        End();
        if (stepsFd >= 0)
            close(stepsFd);
    }

    // A user's step (see OnStep).
    void Step(const std::string& step)
    {
        const std::string line = step + "\n";
        if (stepsFd < 0 || write(stepsFd, line.data(), line.size()) != ssize_t(line.size()))
            std::fprintf(stderr, "  the step \"%s\" did not reach the program\n", step.c_str());
    }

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
    int stepsFd = -1;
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
    double p99 = 0, longest = 0; // ms
    size_t beats = 0;
    int over50 = 0;
};

Figures Measure(const State& s, const std::vector<int64_t>& t)
{
    std::vector<double> gaps;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i - 1] >= s.from && t[i - 1] < s.to)
            gaps.push_back(double(t[i] - t[i - 1]) / 1e6);
    }
    Figures f;
    f.beats = gaps.size();
    if (gaps.empty())
        return f;
    std::sort(gaps.begin(), gaps.end());
    f.p99 = gaps[std::min(gaps.size() - 1, size_t(double(gaps.size()) * 0.99))];
    f.longest = gaps.back();
    f.over50 = int(std::count_if(gaps.begin(), gaps.end(), [](double g) { return g > 50; }));
    return f;
}

// The states of one run and the program's beats in it.
struct Run
{
    std::vector<State> states;
    std::vector<int64_t> beats;
};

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

// The number of jobs initiated and terminated in the log from line first on.
std::pair<size_t, size_t> Jobs(const Program& program, size_t first = 0)
{
    size_t initiated = 0, terminated = 0;
    const auto& lines = program.Lines();
    for (size_t i = first; i < lines.size(); ++i) {
        const std::string& text = lines[i].text;
        initiated += text.find(" initiated") != std::string::npos && text.find("Job ") != std::string::npos;
        terminated += text.find(" terminated (") != std::string::npos;
    }
    return {initiated, terminated};
}

// Reads until the jobs begun from line first on have all terminated and none
// followed within 3 s; the moment the last one terminated, 0 when they did
// not end within limit seconds.
int64_t JobsEnded(Program& program, size_t first, double limit)
{
    int64_t ended = 0;
    const bool done = program.Until(
        [&] {
            const auto [initiated, terminated] = Jobs(program, first);
            if (terminated == 0 || initiated != terminated)
                return false;
            ended = program.Find(" terminated (").back()->at;
            return Now() - ended > int64_t(3e9);
        },
        limit);
    return done ? ended : 0;
}

// The beats the program noted, and its log kept where asked.
bool Finish(Program& program, const Board& board, const char* run, Run& result)
{
    program.End();
    result.beats = board.Beats();
    program.Keep(run, result.beats);
    if (result.beats.size() < 2) {
        Failed("no heartbeat recorded", program);
        return false;
    }
    return true;
}

std::string Paced()
{
    return "pace 57600\n";
}

bool Started(const SimDevice& sim)
{
    if (!sim.Started())
        std::fprintf(stderr, "  the simulated device did not start\n");
    return sim.Started();
}

Run DevicePresent(const std::string& self, double idle, double unplugged, int64_t* built)
{
    Run run;
    Board board;
    auto sim = std::make_unique<SimDevice>(PRODUCT_NAME, board.path, Paced());
    if (!Started(*sim))
        return run;
    Program program(self, board.path, board.beatFile);
    if (!program.Until([&] { return !program.Find("Marlo device connected").empty(); }, 120)) {
        Failed("no connection within 120 s", program);
        return run;
    }
    const int64_t connected = program.Find("Marlo device connected").front()->at;
    // The start-up jobs: H, and J when the humidity asks for it.
    const int64_t jobsEnded = JobsEnded(program, 0, 600);
    if (jobsEnded == 0) {
        Failed("the start-up jobs did not end within 600 s", program);
        return run;
    }
    const char* jobs = Jobs(program).first > 1 ? "start-up jobs (H, J)" : "start-up job (H)";
    run.states = {{"connecting", 0, connected}, {jobs, connected, jobsEnded}};

    const int64_t idleFrom = jobsEnded + int64_t(2e9);
    program.Until([&] { return Now() >= idleFrom + int64_t(idle * 1e9); }, idle + 10);
    const int64_t idleTo = Now();
    run.states.push_back({"idle polling", idleFrom, idleTo});

    // A measurement that completes, and the jobs that follow it.
    sim->Do("set compartment 4");
    const size_t measureLine = program.Lines().size();
    program.Step("measure");
    const int64_t measureFrom = Now();
    const int64_t measureEnded = JobsEnded(program, measureLine, 900);
    program.Step("leave");
    if (measureEnded == 0) {
        Failed("the measurement and its follow-up did not end within 900 s", program);
    } else {
        std::string name = "measurement (jobs";
        for (size_t i = measureLine; i < program.Lines().size(); ++i) {
            const std::string& text = program.Lines()[i].text;
            const size_t at = text.find("Job ");
            if (at != std::string::npos && text.find(" initiated") != std::string::npos)
                name += std::string(name.back() == 's' ? " " : ", ") + text[at + 4];
        }
        run.states.push_back({name + ")", measureFrom, measureEnded});
    }
    program.For(2);

    // The device falls mute on a live line.
    sim->Do("silent on");
    const int64_t silentFrom = Now();
    program.For(unplugged);
    run.states.push_back({"device mute (line live)", silentFrom, Now()});
    sim->Do("silent off");
    program.For(5);

    // Switched off, and on again.
    sim->Do("disconnect");
    const int64_t offFrom = Now();
    program.For(unplugged);
    run.states.push_back({"device switched off", offFrom, Now()});
    sim->Do("connect");
    const int64_t onFrom = Now();
    program.For(10);
    run.states.push_back({"switched on again (10 s)", onFrom, Now()});

    // The line itself goes: the device's end of it closed, its device file
    // removed. Then a device on a new line where the old one was.
    sim.reset();
    const int64_t goneFrom = Now();
    program.For(unplugged);
    run.states.push_back({"line removed", goneFrom, Now()});
    sim = std::make_unique<SimDevice>(PRODUCT_NAME, board.path, Paced());
    const int64_t backFrom = Now();
    program.For(10);
    run.states.push_back({"line back (10 s)", backFrom, Now()});

    if (!Finish(program, board, "present", run))
        return Run();
    run.states.front().from = run.beats[1];
    *built = run.beats[1] - run.beats[0];
    return run;
}

Run DeviceMissing(const std::string& self)
{
    Run run;
    Board board;
    SimDevice sim(PRODUCT_NAME, board.path, Paced() + "silent on\n");
    if (!Started(sim))
        return run;
    Program program(self, board.path, board.beatFile);
    const char* failed = "Connect to Marlo device failed";
    if (!program.Until([&] { return program.Find(failed).size() >= 2; }, 300)) {
        Failed("fewer than two reconnections within 300 s", program);
        return run;
    }
    const int64_t to = program.Find(failed)[1]->at;
    if (!Finish(program, board, "missing", run))
        return Run();
    run.states.push_back({"device missing from the start", run.beats[1], to});
    return run;
}

Run FirmwareUpgrade(const std::string& self)
{
    Run run;
    Board board;
    // Older than any image the programs carry.
    SimDevice sim(PRODUCT_NAME, board.path, Paced() + "set applvers 1.0\n");
    if (!Started(sim))
        return run;
    Program program(self, board.path, board.beatFile);
    const char* disparity = "version disparity";
    const char* connected = "Marlo device connected";
    // The application connected after the loader: the upgrade is through.
    auto upgraded = [&] {
        const auto found = program.Find(connected);
        return found.size() >= 3 && found.back()->text.find("APPL") != std::string::npos;
    };
    if (!program.Until([&] { return !program.Find(disparity).empty(); }, 120)) {
        Failed("no version disparity within 120 s", program);
        return run;
    }
    const int64_t from = program.Find(disparity).front()->at;
    if (!program.Until(upgraded, 600)) {
        Failed("the upgrade did not end within 600 s", program);
        return run;
    }
    const int64_t to = program.Find(connected).back()->at;
    program.For(2);
    if (!Finish(program, board, "firmware", run))
        return Run();
    run.states.push_back({"firmware upgrade", from, to});
    return run;
}

// The machine's share: the same beat as a plain 5 ms sleep of a thread of
// this process, beside the program, from Start to Stop.
class Yardstick
{
public:
    void Start()
    {
        beats.reserve(size_t(BeatCapacity));
        beats.push_back(Now());
        thread = std::thread([this] {
            while (!stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (beats.size() < size_t(BeatCapacity))
                    beats.push_back(Now());
            }
        });
    }
    // The beats; read only once stopped.
    const std::vector<int64_t>& Stop()
    {
        stop = true;
        if (thread.joinable())
            thread.join();
        return beats;
    }

private:
    std::atomic<bool> stop{false};
    std::thread thread;
    std::vector<int64_t> beats;
};

std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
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
        "%s: gaps between the beats of a 5 ms timer on the GUI thread, simulated device at 57600 baud; "
        "load average %s at the start\n",
        PRODUCT_NAME, LoadAverage().c_str());
    std::fflush(stdout);
    int64_t built = 0;
    Yardstick yardstick;
    yardstick.Start();
    std::vector<Run> runs;
    runs.push_back(DevicePresent(self, idle, unplugged, &built));
    runs.push_back(DeviceMissing(self));
    runs.push_back(FirmwareUpgrade(self));
    const std::vector<int64_t>& machine = yardstick.Stop();
    std::printf("  load average %s at the end, %ld cores\n", LoadAverage().c_str(),
                sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("  %-34s %8s %6s %9s %10s %7s | %-26s\n", "state", "span", "beats", "99th %", "longest",
                "> 50 ms", "a plain 5 ms sleep beside");
    for (const Run& run : runs) {
        for (const State& s : run.states) {
            const Figures f = Measure(s, run.beats), m = Measure(s, machine);
            std::printf("  %-34s %6.1f s %6zu %6.1f ms %7.1f ms %7d | %6.1f ms %7.1f ms %4d\n",
                        s.name.c_str(), double(s.to - s.from) / 1e9, f.beats, f.p99, f.longest, f.over50,
                        m.p99, m.longest, m.over50);
        }
    }
    if (built > 0)
        std::printf("  (before the first beat the program entry built and showed the window: %.0f ms)\n",
                    double(built) / 1e6);
    return 0;
}
