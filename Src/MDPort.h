#pragma once
// The serial link to the Marlo device: one request line out, one matching
// response line back. The program always asks, the device always answers;
// there is no checksum or sequence number, and a request is sent a second
// time only when its user says that this is harmless. The unit knows nothing
// of what the locations mean and holds no lock: its one user serialises every
// exchange.
#include "MDMsg.h"

#include <chrono>

// The open serial device and the exchange over it.
class MDPort
{
public:
    typedef std::chrono::steady_clock Clock;

    static constexpr int TIMEOUT = 200;                               // ms without a byte that ends a receive
    static constexpr int BAUDRATE = 57600;                            // 8N1
    static constexpr int CHAR_MICROSECONDS = 10 * 1000000 / BAUDRATE; // a character on the wire
    static constexpr int LINE_CAPACITY = MDLine::CAPACITY;            // characters of a received line
    // An exchange that has not found its answer after this long fails like a
    // silent one, so that a device that keeps sending other lines cannot hold
    // the port (and its user's lock) for ever.
    static constexpr int MAX_EXCHANGE_TIME = 1000; // ms
    // One line's time: the receive time-out and a full line on the wire.
    // Flush waits no longer for the line it drops.
    static constexpr int ANSWER_TIME = TIMEOUT + (LINE_CAPACITY + 1) * CHAR_MICROSECONDS / 1000; // ms

    MDPort() : serFd(-1) {}
    ~MDPort();
    MDPort(const MDPort&) = delete;
    MDPort& operator=(const MDPort&) = delete;

    // Closes a descriptor that is still open, then opens and configures the
    // serial device. False (and closed) when it cannot be opened.
    bool Open(const char* name);
    void Close();
    bool IsOpen() const { return serFd >= 0; }

    // One complete exchange: true when a matching response arrived; msg then
    // holds the bytes read (READ) or still the bytes written (WRITE).
    // Otherwise false with msg discarded.
    //
    // The line's rule is per byte: the device begins to send within TIMEOUT
    // of the request, counted from the request's end on the wire (a long
    // request takes its own time there), and leaves less than TIMEOUT
    // between two bytes of a line. Lines that do not answer (an echo of the
    // request, a status text, a garbled or a late answer) are skipped, and a
    // later matching line of the same exchange is still taken: a skipped
    // line that has ended gives the device its TIMEOUT again from its end.
    // A line on its way is read to its end under the same rule while it can
    // still be the answer or the echo (BeginsMsgRsp, BeginsMsgEcho); other
    // characters without a line end (the stray characters of a noisy line,
    // a garbled line that has not ended) get no more time than the wait they
    // came in, so that noise cannot keep an attempt open. Bytes that have
    // come by the time a wait is found over (a late turn of a busy machine)
    // are still taken. The whole exchange ends after MAX_EXCHANGE_TIME.
    //
    // With attempts 2, a request that got no matching answer (a time-out,
    // also after a garbled, cut or late line) goes out once more, within
    // the same MAX_EXCHANGE_TIME and only while a receive time-out still
    // fits into it. In the first try, lines that do not answer give the
    // device its time again only within half of the exchange's time (an
    // answer on its way is still read to its end), so that a device that
    // keeps sending them leaves the repetition as much. Whether repeating a
    // request is harmless is the caller's decision: the port cannot tell a
    // second receipt of a state from a command carried out twice.
    bool Transceive(MDMsg& msg, int attempts = 1) const;
    // Receives one line and drops it, waiting for it no longer than
    // ANSWER_TIME.
    void Flush() const;
    // An exchange since the last call skipped the line with which the device
    // announces a start of its application or program loader ("Marlo
    // application V6.3", "Marlo program loader V1.2"): it was switched on
    // again or restarted. A line dropped by Flush does not count.
    bool TakeStartLine() const;

private:
    // How long a receive may go on: until a time, and then through the bytes
    // that had come by then. The time moves on with the lines that come, but
    // not past the attempt's bound for lines that do not answer, nor past
    // the exchange's deadline for the answer.
    struct Wait
    {
        Wait(Clock::time_point first, Clock::time_point bound, Clock::time_point deadline)
            : until(first), bound(bound), deadline(deadline)
        {
        }
        // Bytes are awaited until to, limit permitting.
        void Extend(Clock::time_point to, Clock::time_point limit);
        Clock::time_point until;
        Clock::time_point bound;
        Clock::time_point deadline;
        int left = -1; // bytes still to take once until has passed; -1 before
    };

    Clock::time_point PutRequest(const MDMsg& msg) const;
    static bool RoomForAnother(Clock::time_point deadline);
    void GetResponse(MDMsg& msg, Wait wait) const;
    const char* ReceiveLine(Wait& wait, const MDMsg* awaited) const;
    bool Fill(Wait& wait) const;
    bool Ready(Clock::time_point until) const;
    int Waiting() const;

    int serFd;
    // The line being received and the bytes read but not yet taken. Not part
    // of the port's value: a const exchange collects into them, and one
    // exchange at a time uses a port.
    mutable MDLine line;
    mutable char rxBuffer[256];
    mutable int rxNext = 0;
    mutable int rxEnd = 0;
    mutable bool startLine = false;
};
