// How long a busy machine kept the line's parties from their work: a test
// of the line's timing judges an exchange only where that stayed small.
#pragma once

#include <dirent.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace machineWaits {

// How long the thread or process of a schedstat file has waited for a
// processor, in ms; negative when the kernel does not tell.
inline double Waited(const std::string& schedstat)
{
    std::ifstream in(schedstat);
    long long run = 0, wait = -1;
    in >> run >> wait;
    return in ? double(wait) / 1e6 : -1;
}

// The kernel's workers of its unbound work queue carry a pseudo-terminal's
// bytes from the simulated device's side to the port's. Under processes of a
// higher priority than theirs (the device tests run at nice -10) a busy
// machine holds them up, and the line's bytes with them, which neither the
// simulator's lag nor the waits of the port's thread show. How long each of
// them has waited for a processor so far, by thread.
inline std::map<long, double> KernelWorkerWaits()
{
    std::map<long, double> waits;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return waits;
    while (const dirent* entry = ::readdir(proc)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != 0)
            continue;
        const std::string dir = std::string("/proc/") + entry->d_name;
        std::ifstream comm(dir + "/comm");
        std::string name;
        if (!std::getline(comm, name) || name.rfind("kworker/u", 0) != 0)
            continue;
        const double waited = Waited(dir + "/schedstat");
        if (waited >= 0)
            waits[pid] = waited;
    }
    ::closedir(proc);
    return waits;
}

// The longest any of those workers waited between the two looks.
inline double MostWaited(const std::map<long, double>& before, const std::map<long, double>& after)
{
    double most = 0;
    for (const auto& [pid, waited] : after) {
        const auto was = before.find(pid);
        if (was != before.end())
            most = std::max(most, waited - was->second);
    }
    return most;
}

// How long a process (the simulated device) and the calling thread together
// have waited for a processor since this was made; 0 where the kernel does
// not tell.
class PartyWaits
{
public:
    explicit PartyWaits(pid_t pid)
        : stat("/proc/" + std::to_string(pid) + "/schedstat"), processWaited(Waited(stat)),
          selfWaited(Waited("/proc/thread-self/schedstat"))
    {
    }
    double Since() const
    {
        if (processWaited < 0 || selfWaited < 0)
            return 0;
        return Waited(stat) - processWaited + Waited("/proc/thread-self/schedstat") - selfWaited;
    }

private:
    std::string stat;
    double processWaited, selfWaited;
};

} // namespace machineWaits
