// MarloSim --product Orvane|Pellix|Tavrin --root DIR [--scenario FILE] [--timescale N]
//
// Stands in for the Marlo device: links a pseudo-terminal at DIR/dev/ttymxc0,
// answers the program's requests there, takes control commands on the Unix
// socket DIR/marlosim.ctl (one command a line, one reply a line) and writes
// every received line, line end included, to DIR/marlosim.log. The link
// appears last, so once it exists the socket is ready. Ends on "quit",
// SIGTERM or SIGINT. With --timescale N the device lives N times faster
// than the host (its pneumatics, clock, counters and pauses), so that long
// jobs can be tested on a scaled clock.
#include "Sim.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace MarloSim;

namespace {

volatile sig_atomic_t stopRequested = 0;

void OnSignal(int)
{
    stopRequested = 1;
}

struct Client
{
    int fd;
    std::string in;
    bool waitingIdle = false;
};

int Usage()
{
    std::fprintf(
        stderr,
        "usage: MarloSim --product Orvane|Pellix|Tavrin --root DIR [--scenario FILE] [--timescale N]\n");
    return 2;
}

void Reply(int fd, const std::string& text)
{
    const std::string line = text + "\n";
    size_t done = 0;
    while (done < line.size()) {
        const ssize_t w = ::write(fd, line.data() + done, line.size() - done);
        if (w > 0)
            done += size_t(w);
        else if (w < 0 && errno == EAGAIN)
            ::poll(nullptr, 0, 1);
        else
            return;
    }
}

int Listen(const std::string& path)
{
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path)
        return -1;
    std::strcpy(addr.sun_path, path.c_str());
    ::unlink(path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 8) != 0)
        return -1;
    return fd;
}

// Runs the commands of the client's complete lines, in order; a command that
// waits for the line to fall idle holds back the ones after it.
bool Serve(Sim& sim, Client& c)
{
    bool quit = false;
    size_t eol;
    while (!c.waitingIdle && (eol = c.in.find('\n')) != std::string::npos) {
        std::string line = c.in.substr(0, eol);
        c.in.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        bool waitIdle;
        const std::string reply = sim.Command(line, quit, waitIdle);
        if (waitIdle)
            c.waitingIdle = true;
        else
            Reply(c.fd, reply);
        if (quit)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    std::string productName, root, scenario, timescale;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (i + 1 >= argc)
            return Usage();
        if (a == "--product")
            productName = argv[++i];
        else if (a == "--root")
            root = argv[++i];
        else if (a == "--scenario")
            scenario = argv[++i];
        else if (a == "--timescale")
            timescale = argv[++i];
        else
            return Usage();
    }
    Product product;
    if (root.empty() || !ParseProduct(productName, product))
        return Usage();

    // Paced output needs wake-ups to the tenth of a millisecond.
    ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    ::signal(SIGPIPE, SIG_IGN);
    sigset_t block, original;
    sigemptyset(&block);
    sigaddset(&block, SIGTERM);
    sigaddset(&block, SIGINT);
    sigprocmask(SIG_BLOCK, &block, &original);
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    Device device(product);
    Link link;
    const std::string logPath = root + "/marlosim.log";
    const int logFd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (logFd < 0) {
        std::fprintf(stderr, "MarloSim: cannot write %s\n", logPath.c_str());
        return 1;
    }
    Sim sim(device, link, logFd);
    long long scale;
    if (!timescale.empty() && !(ParseMilli(timescale, scale) && sim.SetTimeScale(scale / 1000.0)))
        return Usage();
    if (!scenario.empty()) {
        std::ifstream in(scenario);
        if (!in) {
            std::fprintf(stderr, "MarloSim: cannot read %s\n", scenario.c_str());
            return 1;
        }
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            bool quit, waitIdle;
            const std::string reply = sim.Command(line, quit, waitIdle);
            if (reply.compare(0, 5, "error") == 0) {
                std::fprintf(stderr, "MarloSim: %s:%d: %s\n", scenario.c_str(), number, reply.c_str());
                return 1;
            }
        }
    }
    const std::string ctlPath = root + "/marlosim.ctl";
    const int listenFd = Listen(ctlPath);
    if (listenFd < 0) {
        std::fprintf(stderr, "MarloSim: cannot listen on %s\n", ctlPath.c_str());
        return 1;
    }
    ::mkdir((root + "/dev").c_str(), 0755);
    std::string error;
    if (!link.Open(root + "/dev/ttymxc0", error)) {
        std::fprintf(stderr, "MarloSim: %s\n", error.c_str());
        return 1;
    }

    std::vector<Client> clients;
    bool quit = false;
    while (!quit && !stopRequested) {
        Clock::time_point now = Clock::now();
        sim.Tick(now);
        const Clock::time_point next = link.Transmit(now);
        for (Client& c : clients) {
            if (c.waitingIdle && sim.Idle()) {
                c.waitingIdle = false;
                Reply(c.fd, "ok");
                quit = quit || Serve(sim, c);
            }
        }
        // At least every round for the device's own course and the noise
        // streams; on a paced line asleep until the next character is due.
        // A wake-up that comes late hands over every character due by then
        // at once (none leaves early, and the line keeps its rate from the
        // start of the answer), where staying awake for the deadline would
        // take a core from the program on the other end of the line.
        Clock::duration wait = Sim::ROUND;
        if (next != Clock::time_point::max())
            wait = std::max(Clock::duration(0), std::min(wait, next - Clock::now()));
        // Rounded up: a wake-up before the deadline would only go round again.
        const auto ns = std::chrono::ceil<std::chrono::nanoseconds>(wait).count();
        const timespec timeout = {time_t(ns / 1000000000), long(ns % 1000000000)};

        std::vector<pollfd> fds;
        fds.push_back({link.Fd(), short(POLLIN | (link.Blocked() ? POLLOUT : 0)), 0});
        fds.push_back({listenFd, POLLIN, 0});
        for (const Client& c : clients)
            fds.push_back({c.fd, POLLIN, 0});
        const int ready = ::ppoll(fds.data(), fds.size(), &timeout, &original);
        sim.Turn(Clock::now());
        if (ready < 0)
            continue;
        const Link::LineHandler onLine = [&sim](const std::string& line, const std::string& lineEnd,
                                                Clock::time_point end,
                                                bool grown) { sim.OnLine(line, lineEnd, end, grown); };
        if (fds[0].revents & POLLIN)
            link.Receive(onLine);
        link.DropStale(Clock::now(), onLine);
        if (fds[1].revents & POLLIN) {
            const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd >= 0)
                clients.push_back(Client{fd, "", false});
        }
        for (size_t i = 2; i < fds.size(); ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            Client& c = clients[i - 2];
            char buf[4096];
            const ssize_t r = ::read(c.fd, buf, sizeof buf);
            if (r <= 0) {
                ::close(c.fd);
                c.fd = -1;
                continue;
            }
            c.in.append(buf, size_t(r));
            quit = quit || Serve(sim, c);
        }
        clients.erase(
            std::remove_if(clients.begin(), clients.end(), [](const Client& c) { return c.fd < 0; }),
            clients.end());
    }
    for (const Client& c : clients)
        ::close(c.fd);
    ::close(listenFd);
    ::unlink(ctlPath.c_str());
    ::close(logFd);
    return 0;
}
