#pragma once
// The device's end of the serial line: a pseudo-terminal whose slave side is
// linked where the program expects its serial device. Output leaves in order,
// either at once or paced at the line's character rate.
#include <chrono>
#include <deque>
#include <functional>
#include <string>

namespace MarloSim {

typedef std::chrono::steady_clock Clock;

class Link
{
public:
    Link() = default;
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Opens the pseudo-terminal and links its slave side at linkPath.
    bool Open(const std::string& linkPath, std::string& error);
    int Fd() const { return master; }

    // baud 0: every output leaves at once; otherwise each character takes ten
    // bit times, and a request counts as received when its last character
    // would have arrived.
    void Pace(long baud);
    long Baud() const { return baud; }
    // The device's own characters leave at least this far apart (start to
    // start), whatever the pace: a device that sends slowly. 0: as paced.
    void Spread(Clock::duration apart);

    // A received line: its text, its exact line end (the run of CR and LF
    // after the text; empty for a partial line that fell stale), the time
    // its last character arrived, and whether it is a line handed over
    // before whose line end has grown since.
    typedef std::function<void(const std::string&, const std::string&, Clock::time_point, bool)> LineHandler;
    // Reads what the program sent; calls onLine for every line as soon as
    // its first CR or LF has come. The line takes every CR and LF that
    // follows it on the byte stream, also when they come in later reads:
    // each growth of its end is handed over again (grown = true), so that
    // a request written with CR LF ends in "\r\n" however the bytes were
    // split. Its end is closed by the next other character or by silence.
    void Receive(const LineHandler& onLine);
    // A partial line after this long without a character is dropped, as the
    // device's receiver does, so that it cannot spoil the next request; the
    // end of a line handed over is closed.
    static constexpr std::chrono::milliseconds STALE_AFTER{500};
    // Hands a stale partial line to onLine (with an empty line end) and
    // forgets it.
    void DropStale(Clock::time_point now, const LineHandler& onLine);

    // Queues bytes to leave not before the given time, after everything
    // queued earlier; returns when their last character will have left
    // (later when the program does not read).
    Clock::time_point Send(const std::string& bytes, Clock::time_point notBefore);
    // Queues bytes to leave at the given time, or as soon after it as the
    // line is free: ahead of what is queued for a later time and has not
    // begun to leave, behind the rest.
    void SendAt(const std::string& bytes, Clock::time_point at);
    void Clear();
    bool Empty() const { return queue.empty(); }
    // Writes whatever is due; returns when the next byte is due
    // (time_point::max() when nothing waits or the line is blocked).
    Clock::time_point Transmit(Clock::time_point now);
    // The program does not read: wait until the line takes bytes again.
    bool Blocked() const { return blocked; }

private:
    struct Output
    {
        std::string bytes;
        Clock::time_point due;
        bool started = false;
        Clock::time_point start;
        size_t sent = 0;
    };

    Clock::duration CharTime() const;
    // A character the device sends: its time on the wire, or its spread.
    Clock::duration OutCharTime() const;

    int master = -1;
    int slave = -1; // kept open so that the line stays up while the program has it closed
    std::string link;
    long baud = 0;
    Clock::duration spread{0};
    std::deque<Output> queue;
    Clock::time_point lineFree;
    Clock::time_point queuedFree; // when what is queued will have left
    bool queuedFreeKnown = true;  // false once SendAt has queued bytes
    bool blocked = false;
    std::string pending; // received text of a line
    std::string ending;  // the CR and LF after it, while more may follow
    size_t handed = 0;   // characters of ending already handed over with the line
    Clock::time_point pendingStart;
    Clock::time_point lastByte;
};

} // namespace MarloSim
