#include "SimDevice.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Said once a test program: the simulated device runs as an ordinary
// process, which a busy machine holds up like any other, so that its answers
// may come late. The tests that judge the program by their timing allow for
// the delays that the device reports, and a test may still fail for them.
void SayIfNotRealTime(pid_t pid)
{
    static bool said = false;
    if (said || ::sched_getscheduler(pid) == SCHED_RR)
        return;
    said = true;
    std::fprintf(stderr,
                 "SimDevice: the simulated device runs without real-time priority (the user may not raise "
                 "it): a busy machine can hold it up and make its answers late\n");
}

int ConnectTo(const std::string& path)
{
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return -1;
    std::strcpy(addr.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace

SimDevice::SimDevice(const std::string& product, const std::string& rootDir, const std::string& scenario,
                     const std::string& program, const std::vector<std::string>& options)
    : root(rootDir)
{
    if (program.empty())
        return;
    const std::string scenarioPath = root + "/marlosim.scenario";
    if (!scenario.empty())
        std::ofstream(scenarioPath) << scenario << "\n";
    std::vector<std::string> args = {program, "--product", product, "--root", root};
    if (!scenario.empty()) {
        args.push_back("--scenario");
        args.push_back(scenarioPath);
    }
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    pid = ::fork();
    if (pid == 0) {
        // The device goes with the test, however the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        for (int fd = 3; fd < 1024; ++fd)
            ::close(fd);
        // The simulated device stands for a unit with a processor of its
        // own, which no load of the board holds up, and the tests judge the
        // program by its answers' timing: where the user may (root), it runs
        // ahead of every ordinary process. It sleeps between its steps, so it
        // takes no more than it needs; elsewhere it runs as it was started,
        // which the parent tells once it runs.
        sched_param realTime{};
        realTime.sched_priority = 1;
        ::sched_setscheduler(0, SCHED_RR, &realTime);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0)
        return;
    // Ready once the line is linked; give up when the program ends first.
    struct stat st;
    for (int i = 0; i < 5000; ++i) {
        int status;
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        if (::lstat(LinkPath().c_str(), &st) == 0) {
            control = ConnectTo(root + "/marlosim.ctl");
            if (control >= 0) {
                SayIfNotRealTime(pid);
                return;
            }
        }
        ::poll(nullptr, 0, 2);
    }
}

SimDevice::~SimDevice()
{
    Stop();
}

void SimDevice::Stop()
{
    if (control >= 0)
        ::close(control);
    control = -1;
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int status;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    pid = -1;
}

std::string SimDevice::Command(const std::string& command)
{
    if (control < 0)
        return "error no device";
    const std::string line = command + "\n";
    if (::send(control, line.data(), line.size(), MSG_NOSIGNAL) != ssize_t(line.size()))
        return "error no device";
    std::string reply;
    char c;
    for (;;) {
        pollfd p = {control, POLLIN, 0};
        // Generous: "idle" waits for answers that are held back on purpose.
        if (::poll(&p, 1, 30000) <= 0 || ::read(control, &c, 1) != 1)
            return "error no device";
        if (c == '\n')
            return reply;
        reply += c;
    }
}

bool SimDevice::Do(const std::string& command)
{
    return Command(command).compare(0, 2, "ok") == 0;
}

std::string SimDevice::Get(const std::string& key)
{
    const std::string reply = Command("get " + key);
    return reply.compare(0, 3, "ok ") == 0 ? reply.substr(3) : std::string();
}

int SimDevice::Lag()
{
    const std::string reply = Command("lag");
    return reply.compare(0, 3, "ok ") == 0 ? std::atoi(reply.c_str() + 3) : -1;
}

int SimDevice::Held(int fromMs)
{
    const std::string reply = Command("held " + std::to_string(fromMs));
    return reply.compare(0, 3, "ok ") == 0 ? std::atoi(reply.c_str() + 3) : -1;
}

std::vector<std::string> SimDevice::Received() const
{
    std::vector<std::string> lines;
    std::ifstream in(root + "/marlosim.log");
    std::string line;
    while (std::getline(in, line))
        lines.push_back(line);
    return lines;
}

size_t SimDevice::ReceivedCount()
{
    std::ifstream in(root + "/marlosim.log", std::ios::binary);
    in.seekg(logRead);
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        const std::streamsize n = in.gcount();
        logRead += n;
        for (std::streamsize i = 0; i < n; ++i)
            logLines += buf[i] == '\n';
    }
    return logLines;
}

std::vector<std::string> SimDevice::Requests() const
{
    std::vector<std::string> requests;
    for (const std::string& line : Received()) {
        // The pieces of the escaped line, one character each (\r, \x0B, \\, R):
        // the line is a request when text ends at a CR; the CR and LF after
        // that CR are its line end.
        std::vector<size_t> starts;
        for (size_t i = 0; i < line.size(); ++i) {
            starts.push_back(i);
            if (line[i] == '\\')
                i += line.compare(i, 2, "\\x") == 0 ? 3 : 1;
        }
        const size_t n = starts.size();
        auto piece = [&](size_t k) {
            return line.substr(starts[k], k + 1 < n ? starts[k + 1] - starts[k] : std::string::npos);
        };
        auto isEnd = [&](size_t k) { return piece(k) == "\\r" || piece(k) == "\\n"; };
        size_t text = n;
        while (text > 0 && isEnd(text - 1))
            --text;
        if (text > 0 && text < n && piece(text) == "\\r")
            requests.push_back(line.substr(0, starts[text]));
    }
    return requests;
}

std::string SimDevice::Escape(const std::string& raw)
{
    std::string s;
    char buf[8];
    for (unsigned char c : raw) {
        if (c > ' ' && c < 0x7F && c != '\\') {
            s += char(c);
        } else {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            s += buf;
        }
    }
    return s;
}
