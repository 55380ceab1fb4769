#pragma once
// The simulated Marlo device for one test: started in a board root, so that
// the program finds it at dev/ttymxc0 there, steered over its control socket,
// and its request log read back. Stopped when the object goes.
//
//     BoardRoot root;
//     SimDevice sim("Orvane", root.Path());
//     ASSERT_TRUE(sim.Started());
//     sim.Do("set p1 1.25");
//     ... the program under test talks to "dev/ttymxc0" ...
//     EXPECT_EQ(sim.Requests().back(), "W 10000600 01 01");
#include <string>
#include <sys/types.h>
#include <vector>

#ifdef MARLOSIM_PATH
#define SIMDEVICE_PROGRAM MARLOSIM_PATH
#else
#define SIMDEVICE_PROGRAM ""
#endif

class SimDevice
{
public:
    // scenario: control commands, one a line, run before the device is
    // linked. program defaults to the simulator built with the tests;
    // options go on its command line ("--timescale", "10").
    SimDevice(const std::string& product, const std::string& root, const std::string& scenario = "",
              const std::string& program = SIMDEVICE_PROGRAM, const std::vector<std::string>& options = {});
    ~SimDevice();
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;

    // The device is linked and listens for commands.
    bool Started() const { return control >= 0; }
    // Absolute path of the link to the device's line.
    std::string LinkPath() const { return root + "/dev/ttymxc0"; }

    // One control command; returns its reply ("ok", "ok <value>",
    // "error <reason>"), or "error no device" when the device does not answer.
    std::string Command(const std::string& command);
    // The command succeeded.
    bool Do(const std::string& command);
    // Value of a "get"; empty when the key is unknown.
    std::string Get(const std::string& key);
    // Waits until the device has sent everything it had queued (answers
    // held back by "late" included).
    bool Idle() { return Do("idle"); }
    // Answers the next request with these bytes instead of its own answer.
    bool Reply(const std::string& raw) { return Do("reply " + Escape(raw)); }
    // Writes these bytes to the line now.
    bool Send(const std::string& raw) { return Do("send " + Escape(raw)); }

    // Every line the device received so far, in order, exactly as it came:
    // line end included (a partial line that fell stale has none), bytes
    // outside printable ASCII as \r, \n, \t, \xHH and so on.
    std::vector<std::string> Received() const;
    // The lines the device took as requests, text ended by a CR, without
    // their line end: "W 10000600 01 01".
    std::vector<std::string> Requests() const;
    // How many lines the device received so far; cheap to ask often (it
    // reads only what came since the last call).
    size_t ReceivedCount();

    // The longest the machine kept the simulator from its work since the
    // last call, in ms; -1 when it does not answer.
    int Lag();
    // How long in all the machine kept the simulator from its work since the
    // last call (or its start), in ms, counting each delay of fromMs or
    // more; -1 when it does not answer.
    int Held(int fromMs);

    // The simulator's process, to hold it up as a busy machine does.
    pid_t Pid() const { return pid; }

    // The control channel's escaped form of raw bytes.
    static std::string Escape(const std::string& raw);

private:
    void Stop();

    std::string root;
    pid_t pid = -1;
    int control = -1;
    long long logRead = 0; // bytes of the log counted by ReceivedCount
    size_t logLines = 0;
};
