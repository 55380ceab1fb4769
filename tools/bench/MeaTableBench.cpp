// The list of stored measurements at full capacity (CFG::MeaCapacity files):
// listing it from a warm index cache (nothing changed, so no file is opened)
// against reading all the files, as a listing without the cache would, and a
// listing that has to build the cache anew.
//   MeaTableBench [benchmark options]
// "per_file" is the time per measurement file.
#include "Conf.h"
#include "MeaSample.h"
#include "MeaTable.h"
#include "Platform.h"
#include "VZFile.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<VZ::String> names;

// A board root in memory where possible, holding the full measurement folder.
struct Folder
{
    Folder()
    {
        dir = std::string(::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp") + "/meabench.XXXXXX";
        if (!::mkdtemp(&dir[0]) || ::chdir(dir.c_str()) != 0 ||
            !VZ::DIR_Create(Platform::BoardPath(CFG::MeaFilesFolder)))
            std::abort();
        for (int n = 0; n < CFG::MeaCapacity; ++n) {
            char name[32];
            std::snprintf(name, sizeof name, "D150601T%06dA.mea", n);
            names.emplace_back(name);
            if (!SampleMea(n).Save(name))
                std::abort();
        }
    }
    ~Folder()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

// Updates with the log of the loaded files out of the way.
void QuietUpdate(MeaTable& table)
{
    std::fflush(stdout);
    const int out = ::dup(1);
    std::freopen("/dev/null", "w", stdout);
    table.Update();
    std::fflush(stdout);
    ::dup2(out, 1);
    ::close(out);
}

void PerFile(benchmark::State& state)
{
    state.counters["per_file"] =
        benchmark::Counter(double(CFG::MeaCapacity),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ListWarmCache(benchmark::State& state)
{
    MeaTable table;
    QuietUpdate(table); // the cache is complete from here on
    for (auto _ : state) {
        table.Update();
        if (table.GetSize() != CFG::MeaCapacity)
            state.SkipWithError("rows missing");
    }
    PerFile(state);
}

void ReadAllFiles(benchmark::State& state)
{
    for (auto _ : state) {
        for (const VZ::String& name : names) {
            Mea m;
            if (m.Load(name) != Mea::ACCEPTED)
                state.SkipWithError("file not accepted");
        }
    }
    PerFile(state);
}

void ListWithoutCache(benchmark::State& state)
{
    const VZ::String cache = Platform::BoardPath(VZ::PATH_Merge(CFG::MeaHdrPath, CFG::MeaHdrFile));
    for (auto _ : state) {
        state.PauseTiming();
        VZ::FILE_Delete(cache);
        MeaTable table;
        state.ResumeTiming();
        QuietUpdate(table);
    }
    PerFile(state);
}

} // namespace

BENCHMARK(ListWarmCache)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAllFiles)->Unit(benchmark::kMillisecond);
BENCHMARK(ListWithoutCache)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    const Folder folder;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
