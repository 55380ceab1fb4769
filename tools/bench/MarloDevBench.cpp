// The device driver's own cost while it polls the simulated device on a line
// paced at 57600 baud:
//   - CPU time of the program per minute of idle polling (the simulator is
//     another process; the main thread sleeps), as a share of one core;
//   - heap allocations per poll pass once running, with no receiver of
//     Changed() and with a queued one (the event that carries a queued
//     signal is Qt's);
//   - how long a synchronous command waited for the line while polling runs:
//     its time less that of the same command with polling off, against the
//     longest poll exchange (a sensor record).
// The simulator delivers the answer character by character at the line's
// pace (--pace 0: all at once), the worst case for the line reader's wake-ups.
//   MarloDevBench [--seconds N] [--commands N] [--pace BAUD]
#include "MarloDev.h"
#include "SimDevice.h"

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <new>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::atomic<long> allocations{0};

} // namespace

// Every heap allocation of the process is counted: operator new here, and
// the C library's allocator below (Qt allocates through it) unless a
// sanitizer owns it.
void* operator new(std::size_t n)
{
    ++allocations;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n)
{
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept
{
    return operator new(n, t);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* malloc(std::size_t n)
{
    ++allocations;
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t m)
{
    ++allocations;
    return __libc_calloc(n, m);
}
void* realloc(void* p, std::size_t n)
{
    ++allocations;
    return __libc_realloc(p, n);
}
}
#endif

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

long Polls(SimDevice& sim)
{
    long n = 0;
    for (const std::string& r : sim.Requests())
        n += !r.empty() && r[0] == 'R';
    return n;
}

// Idle polling for the given time: CPU seconds of the process, passes and
// allocations.
struct Idle
{
    double cpu;
    long passes;
    long allocs;
};

Idle IdleFor(SimDevice& sim, double seconds, bool pumpEvents)
{
    const long polls0 = Polls(sim);
    const double cpu0 = CpuSeconds();
    const long allocs0 = allocations;
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (pumpEvents)
            QCoreApplication::processEvents();
    }
    Idle r{CpuSeconds() - cpu0, 0, allocations - allocs0};
    r.passes = Polls(sim) - polls0;
    return r;
}

// Durations of n valve commands, spread over the polling cycle.
std::vector<double> Commands(MarloDev& drv, int n)
{
    std::vector<double> ms;
    for (int i = 0; i < n; ++i) {
        const Clock::time_point t0 = Clock::now();
        if (!drv.SetValve(MarloDev::VALVE_FREERUN, i % 2 == 0))
            std::fprintf(stderr, "MarloDevBench: command %d not acknowledged\n", i);
        ms.push_back(Ms(Clock::now() - t0));
        std::this_thread::sleep_for(std::chrono::milliseconds(7 + (i * 37) % 113));
    }
    std::sort(ms.begin(), ms.end());
    return ms;
}

double Median(const std::vector<double>& v)
{
    return v[v.size() / 2];
}

double P99(const std::vector<double>& v)
{
    return v[v.size() * 99 / 100];
}

} // namespace

int main(int argc, char** argv)
{
    double seconds = 60;
    int commands = 200;
    std::string pace = "57600";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--seconds")
            seconds = std::atof(argv[i + 1]);
        else if (std::string(argv[i]) == "--commands")
            commands = std::atoi(argv[i + 1]);
        else if (std::string(argv[i]) == "--pace")
            pace = argv[i + 1];
    }
    QCoreApplication app(argc, argv);
    char dir[] = "/tmp/marlodevbench.XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    const std::string oldCwd = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    int result = 1;
    {
        SimDevice sim("Orvane", dir);
        if (sim.Started() && sim.Do("pace " + pace) && sim.Do("physics off")) {
            MarloDev drv;
            // Alone on the line first: a command and the longest poll exchange.
            std::vector<double> alone;
            VZ::Array<unsigned char> record(32);
            std::vector<double> recordMs;
            for (int i = 0; i < 50; ++i) {
                Clock::time_point t0 = Clock::now();
                drv.SetValve(MarloDev::VALVE_FREERUN, i % 2 == 0);
                alone.push_back(Ms(Clock::now() - t0));
                t0 = Clock::now();
                drv.Read(0x10001100, record);
                recordMs.push_back(Ms(Clock::now() - t0));
            }
            std::sort(alone.begin(), alone.end());
            std::sort(recordMs.begin(), recordMs.end());
            if (drv.Connect(MarloDev::MODE_APPL)) {
                IdleFor(sim, 3, false); // settle
                const Idle quiet = IdleFor(sim, seconds, false);
                QObject receiver;
                long changed = 0;
                QObject::connect(
                    &drv, &MarloDev::Changed, &receiver, [&changed] { ++changed; }, Qt::QueuedConnection);
                const Idle queued = IdleFor(sim, std::min(seconds, 20.0), true);
                const std::vector<double> busy = Commands(drv, commands);

                std::printf("idle polling: %.1f s, %ld passes (%.1f ms a pass)\n", seconds, quiet.passes,
                            seconds * 1000 / double(quiet.passes));
                std::printf("  CPU time: %.0f ms per minute = %.3f %% of one core\n",
                            quiet.cpu / seconds * 60000, quiet.cpu / seconds * 100);
                std::printf("  heap allocations per pass: %.3f without a receiver of Changed(), %.3f with a "
                            "queued one (%ld signals)\n",
                            double(quiet.allocs) / double(quiet.passes),
                            double(queued.allocs) / double(queued.passes), changed);
                std::printf("command alone on the line: median %.2f ms, longest %.2f ms\n", Median(alone),
                            alone.back());
                std::printf("longest poll exchange (sensor record): median %.2f ms, longest %.2f ms\n",
                            Median(recordMs), recordMs.back());
                std::printf(
                    "command while polling (%d): median %.2f ms, 99th percentile %.2f ms, longest %.2f ms\n",
                    commands, Median(busy), P99(busy), busy.back());
                const double wait = busy.back() - Median(alone);
                std::printf(
                    "  longest wait for the line: %.2f ms = %.2f of the median, %.2f of the longest poll "
                    "exchange\n",
                    wait, wait / Median(recordMs), wait / recordMs.back());
                result = 0;
            }
        }
        if (result != 0)
            std::fprintf(stderr, "MarloDevBench: simulated device not available\n");
    }
    std::filesystem::current_path(oldCwd);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
