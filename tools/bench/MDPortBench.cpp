// One read exchange of every entry size of the memory map, against the
// simulated device answering at the line's 57600 baud (ten bit times a
// character) with no turnaround of its own. "ratio" is the time of one
// exchange over the pure wire time of its request and answer lines: what is
// above 1 is the share of the program, the simulator and the scheduler;
// "median_ratio" and "best_ratio" are those of the median and the fastest
// exchange. The last line gives the median of the sizes' median ratios.
//   MDPortBench [--turnaround MS] [benchmark options]
#include "MDPort.h"
#include "SimDevice.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <string>
#include <vector>

namespace {

MDPort port;

// The median ratio of every entry size, for the summary line: of the last
// (the reported) run of each.
std::map<int64_t, double> medianRatios;

struct Entry
{
    VZ::UInt32 loc;
    int size;
};

// One entry of each size the map has.
const Entry ENTRIES[] = {
    {0x10000700, 1}, {0x10000A00, 2},  {0xFFFFFFF0, 4},  {0x10000600, 6},
    {0x10000200, 7}, {0x10000800, 20}, {0x10001100, 32},
};

void ReadExchange(benchmark::State& state)
{
    const Entry& e = ENTRIES[state.range(0)];
    // "R LLLLLLLL NN" and CR; "r LLLLLLLL NN" with " DD" per byte and CR.
    const double chars = 14 + 14 + 3.0 * e.size;
    const double wire = chars * 10 / MDPort::BAUDRATE;
    MDMsg msg;
    std::vector<double> times;
    for (auto _ : state) {
        msg.Setup(e.loc, e.size);
        const auto t0 = std::chrono::steady_clock::now();
        // As the driver reads: with one repetition allowed, which costs
        // nothing while every answer comes.
        const bool ok = port.Transceive(msg, 2);
        const std::chrono::duration<double> dt = std::chrono::steady_clock::now() - t0;
        if (!ok) {
            state.SkipWithError("no answer");
            break;
        }
        state.SetIterationTime(dt.count());
        times.push_back(dt.count());
    }
    state.counters["bytes"] = e.size;
    state.counters["wire_ms"] = wire * 1000;
    if (times.empty())
        return;
    state.counters["ratio"] = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size()) / wire;
    // The median and the fastest exchange: the shares that the scheduling
    // delays of a busy machine hardly touch.
    std::sort(times.begin(), times.end());
    state.counters["median_ratio"] = times[times.size() / 2] / wire;
    medianRatios[state.range(0)] = times[times.size() / 2] / wire;
    state.counters["best_ratio"] = times.front() / wire;
}

BENCHMARK(ReadExchange)
    ->DenseRange(0, int(std::size(ENTRIES)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    std::string turnaround = "0";
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--turnaround") {
            turnaround = argv[i + 1];
            for (int k = i; k + 2 <= argc; ++k)
                argv[k] = argv[k + 2];
            argc -= 2;
            break;
        }
    }
    benchmark::Initialize(&argc, argv);
    char dir[] = "/tmp/mdportbench.XXXXXX";
    if (!mkdtemp(dir))
        return 1;
    int result = 1;
    {
        SimDevice sim("Orvane", dir);
        if (sim.Started() && sim.Do("pace " + std::to_string(MDPort::BAUDRATE)) &&
            sim.Do("turnaround " + turnaround) && port.Open((std::string(dir) + "/dev/ttymxc0").c_str())) {
            benchmark::RunSpecifiedBenchmarks();
            if (!medianRatios.empty()) {
                std::vector<double> r;
                for (const auto& [size, ratio] : medianRatios)
                    r.push_back(ratio);
                std::sort(r.begin(), r.end());
                std::printf("median ratio over the %zu entry sizes: %.3f (from %.3f to %.3f)\n", r.size(),
                            r[r.size() / 2], r.front(), r.back());
            }
            result = 0;
        } else {
            std::fprintf(stderr, "MDPortBench: simulated device not available\n");
        }
        port.Close();
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    benchmark::Shutdown();
    return result;
}
