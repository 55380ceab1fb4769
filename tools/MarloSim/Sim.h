#pragma once
// The simulated device at work: requests from the line go to the device, its
// answers go back through the faults that the control channel switched on,
// and every received line is written to the request log as it came, line
// end included.
#include "Device.h"
#include "Link.h"

#include <deque>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

namespace MarloSim {

class Sim
{
public:
    Sim(Device& device, Link& link, int logFd) : device(device), link(link), logFd(logFd) {}

    // A line from the program (see Link::Receive). Every line goes to the
    // request log with its exact line end (a grown end replaces the line's
    // entry); a request, text ended by a CR, is answered at that CR, as the
    // device does: what follows the CR is no new request.
    void OnLine(const std::string& line, const std::string& lineEnd, Clock::time_point end, bool grown);
    // Runs one control command; the reply is "ok", "ok <value>" or
    // "error <reason>". waitIdle asks the caller to reply only once Idle().
    std::string Command(const std::string& line, bool& quit, bool& waitIdle);
    // Time passes: the device's own course, streams of noise.
    void Tick(Clock::time_point now);
    bool Idle() const { return link.Empty(); }
    // The main loop comes round at least this often, and sooner when a
    // character is due.
    static constexpr std::chrono::milliseconds ROUND{20};
    // The main loop's turn, when it wakes. A turn that comes more than a
    // ROUND after the one before shows that a busy machine kept the
    // simulator from its work: whatever fell due meanwhile (a request to
    // take in, a character to send) came at most that much and a ROUND late.
    // The longest such delay ("lag") bounds the lateness of one reaction,
    // the sum of the long ones ("held") how many a busy machine can have
    // made late by more than a wait of the program.
    void Turn(Clock::time_point now);
    // The device lives this many times faster than the host: its own course
    // (pneumatics, clock, counters, pauses) runs on a scaled time, so that
    // tests of long jobs need not wait for them. 1 by default.
    bool SetTimeScale(double scale);

private:
    struct Countdown
    {
        long left = 0; // < 0: for ever
        bool Take()
        {
            if (left == 0)
                return false;
            if (left > 0)
                --left;
            return true;
        }
    };

    void Banner(const std::string& text, Clock::time_point at);
    // The next stray character of "dribble".
    std::string DribbleChar();
    // Runs the device's course up to now.
    void Advance(Clock::time_point now);
    std::string Steer(const std::vector<std::string>& w, const std::string& rest, bool& quit, bool& waitIdle);

    Device& device;
    Link& link;
    int logFd;
    off_t logEnd = 0;    // bytes written to the log
    off_t lastEntry = 0; // where the entry of the last line begins
    Clock::duration turnaround{0};
    Countdown silent, late, garble, truncate, junk, echo, pause;
    Clock::duration lateBy{0};
    Clock::duration pauseFor{0};
    long pauseStops = 1; // stops inside each paused answer
    int junkLines = 0;
    std::deque<std::string> replies;
    // One scripted reaction to a request: bytes that leave at given times
    // after the request's end on the wire, or once the line is free.
    struct Timed
    {
        Clock::duration at;
        std::string bytes;
    };
    std::deque<std::vector<Timed>> scripts;
    std::string aim; // the faults take only requests that begin with it
    bool flood = false;
    bool dribble = false;
    std::string dribbleChars = "x"; // the stray characters, in turn
    size_t dribbleNext = 0;
    long noise = 0;
    double timeScale = 1;
    Clock::time_point lastTurn = Clock::now();
    Clock::duration lag{0}; // the longest a turn was late since "lag" asked
    // The delays of the turns since "held" asked: how many of each length in
    // whole milliseconds (bounded by the longest delay, however long the
    // simulator runs unasked).
    std::map<long long, long long> delays;
    Clock::time_point lastTick = Clock::now();
    Clock::time_point lastDribble = Clock::now();
};

} // namespace MarloSim
