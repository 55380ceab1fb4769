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

    static constexpr int TIMEOUT = 200;                    // ms without a byte that ends a receive
    static constexpr int BAUDRATE = 57600;                 // 8N1
    static constexpr int LINE_CAPACITY = MDLine::CAPACITY; // characters of a received line
    // A character's time on the wire, to the nanosecond: counted in whole
    // microseconds, a line's time would come out short.
    static constexpr long long CHAR_NANOSECONDS = 10LL * 1000000000 / BAUDRATE;
    // An exchange that has not found its answer after this long fails like a
    // silent one, so that a device that keeps sending other lines cannot hold
    // the port (and its user's lock) for ever.
    static constexpr int MAX_EXCHANGE_TIME = 1000; // ms
    // One line's time: the receive time-out and a full line on the wire.
    // Flush waits no longer for the line it drops.
    static constexpr int ANSWER_TIME = TIMEOUT + int((LINE_CAPACITY + 1) * CHAR_NANOSECONDS / 1000000); // ms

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
    // between two bytes. Every byte that comes, whatever it turns out to be
    // (a stray character, an echo of the request, a status text, a garbled
    // or a late answer), gives the device its TIMEOUT again, so that a line
    // whose bytes keep the rule is read to its end; lines that do not answer
    // are skipped, and a later matching line of the same exchange is still
    // taken. An attempt ends when TIMEOUT passes without a byte. Bytes that
    // have come by the time a wait is found over (a late turn of a busy
    // machine) are still taken. The whole exchange ends after
    // MAX_EXCHANGE_TIME.
    //
    // With attempts 2, a request that got no matching answer (a time-out,
    // also after a garbled, cut or late line) goes out once more, within
    // the same MAX_EXCHANGE_TIME and only while a receive time-out still
    // fits into it. The first try leaves the repetition as much time as it
    // takes itself: bytes give the device its time again only up to half of
    // the exchange's time, so that noise and lines that do not answer cannot
    // hold it longer; only a line that is this request's answer so far (its
    // letter and the request's whole location, and a count and bytes that
    // agree: BeginsMsgRsp) is still read to its end. Whether repeating a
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
    // that had come by then. Each time the receiver has taken bytes the time
    // moves on to TIMEOUT after them, for a line that may still be the
    // answer up to the exchange's deadline, for anything else up to the
    // attempt's bound; before the first byte it is TIMEOUT after the
    // request's end on the wire.
    struct Wait
    {
        Wait(Clock::time_point sent, Clock::time_point bound, Clock::time_point deadline);
        // The bytes taken so far leave the line as it is: the answer on its
        // way or not.
        void Renew(bool answer);
        Clock::time_point heard; // the last bytes had come by then
        Clock::time_point until;
        Clock::time_point bound;
        Clock::time_point deadline;
        bool fresh = false; // bytes read since heard was set
        int left = -1;      // bytes still to take once until has passed; -1 before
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
