// The serial line's rule against a model of its own. A device is given as
// the bytes it sends and their times after the request's end on the wire,
// for the request and for its repetition; the model says what the port must
// make of them (taken at the first try, taken at the second, refused) and
// by when, and the simulated device plays the device exactly ("script")
// for the port to show it. Devices are drawn at random from a printed seed;
// one whose timing sits within a margin of a boundary of the rule is not
// drawn, and an exchange that a busy machine held up is reported, not
// judged.
//
// The rule, per byte: the first byte within the receive time-out (0.2 s) of
// the request's end on the wire, and less than that between any two bytes;
// every byte, whatever it turns out to be, gives the device its 0.2 s again,
// so an attempt ends when 0.2 s pass without a byte. Nothing runs past the
// exchange's second. The first of two tries gives bytes more time only up
// to half of the exchange (its bound), unless the line they make is this
// request's answer so far: its letter, the request's whole location and a
// blank, and the rest as the answer has it. The repetition goes out when the
// first try is over and a receive time-out still fits before the exchange's
// end; bytes that came before it are dropped.
#include "BoardRoot.h"
#include "MDPort.h"
#include "MachineWaits.h"
#include "Platform.h"
#include "SimDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using VZ::UInt08;
using VZ::UInt32;

namespace {
namespace lineRule {

using namespace machineWaits;

// The rule's own figures, written here as the device's line has them and
// never taken from the port: a model that took its numbers from the code
// would move with a wrong number there. The tables check that the port's
// constants agree with them.
const int BAUD = 57600;                    // 8N1: ten bits a character
const double CHAR_MS = 10.0 * 1000 / BAUD; // a character on the wire
const double TIMEOUT_MS = 200;             // without a byte, before the first and between two
const double EXCHANGE_MS = 1000;           // an exchange, whatever comes
const int LINE_CHARS = 240;                // the longest line the port takes, without its end
// Flush waits for one line: the receive time-out and a whole line with its
// end on the wire.
const double FLUSH_MS = TIMEOUT_MS + (LINE_CHARS + 1) * CHAR_MS;
// The most that the simulated device and the port's thread together may
// have waited for a processor (and the simulator's own lag) in an exchange
// that is judged.
const double ROOM_MS = 10;
// How far the port may see the line otherwise than the model does without
// breaking the rule, and so the margin within which a device's verdict must
// not change to be drawn: the port sees a byte up to SEEN_MS after it came
// (it sleeps through up to 20 ms of an answer's rest and counts what came
// meanwhile as come when it wakes; it may wait for a processor, and the
// pseudo-terminal and the timers take a few ms at most), finds a wait over
// up to FOUND_MS after its time, and counts from the request's end on the
// wire up to ROOM_MS after the device does; the simulated device sends a
// byte up to ROOM_MS late.
const double SEEN_MS = 20 + ROOM_MS + 5;
const double FOUND_MS = ROOM_MS + 5;
// The lines of a device stay this short, well within the port's line of
// LINE_CHARS characters.
const size_t LONGEST_LINE = 230;

// Bytes that leave a given time after their request's end on the wire, at
// the line's pace, or once the line is free.
struct Chunk
{
    double at; // ms
    std::string bytes;
    int item; // which line or stray character of the device they belong to
};

// A request as the program sends it, and the answer as the device writes it.
struct Request
{
    std::string what;
    bool write = false;
    UInt32 loc = 0;
    std::vector<UInt08> bytes; // written, or the answer's bytes of a read
    std::string line;          // without its CR
    std::string answer;        // without line end
};

struct Device
{
    std::string what;
    Request req;
    int attempts = 1;
    std::vector<Chunk> scripts[2]; // the request's, the repetition's
    bool flush = false;            // Flush follows the exchange and drops a line
};

// One byte as it arrives at the port, ms after the exchange began.
struct Arrival
{
    double t;
    char c;
    int item;
};

// How the port may see the line differ from the model within the margin:
// each byte up to seen later, a wait found over up to found after its time,
// the device's bytes each up to late after their time, the request's end on
// the wire counted up to sent later. The repetition has found and sent of
// its own: a port that finds the first try over late sends the repetition
// late, and what the device still sends for the first request then meets
// the repetition's lines earlier than the repetition's own slack shows.
// The device times each script from when it finds its request's end, so the
// repetition's bytes may stand up to apart later (or, negative, the
// request's bytes that much later) against the request's than their times
// say: what the device still sends for the request can come between the
// repetition's characters, or after the line it was meant to precede.
struct Slack
{
    double seen = 0;
    double found = 0;
    double late = 0;
    double sent = 0;
    bool random = false; // each byte its own share of seen and late
    std::uint32_t seed = 0;
    double found2 = 0;
    double sent2 = 0;
    double apart = 0;
};

struct Verdict
{
    bool usable = true; // the device's lines stay apart and short
    int tries = 0;
    bool taken = false;
    double end = 0;            // ms after the exchange began
    double flushEnd = 0;       // ms after Flush began
    std::vector<UInt08> bytes; // those of the read answer taken
    bool operator==(const Verdict& o) const
    {
        return usable == o.usable && tries == o.tries && taken == o.taken && bytes == o.bytes;
    }
};

// The line assembly: line ends (CR, LF, VT, FF, NUL) end a line, TAB is a
// blank, leading and doubled blanks vanish, a trailing blank goes.
class ModelLine
{
public:
    // True when c ended a line, which text then holds.
    bool Take(char c)
    {
        if (ended) {
            text.clear();
            ended = false;
        }
        const bool end = c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0;
        if (c == '\t')
            c = ' ';
        if (text.empty() && (end || c == ' '))
            return false;
        if (end) {
            if (text.back() == ' ')
                text.pop_back();
            ended = true;
            return true;
        }
        if (c == ' ' && text.back() == ' ')
            return false;
        text += c;
        tooLong = tooLong || text.size() > LONGEST_LINE;
        return false;
    }
    bool Ended() const { return ended; }
    std::string text;
    bool tooLong = false;

private:
    bool ended = false;
};

// The value of a number of hexadecimal digits (any number of them, of
// either case); -1 when it is none or does not fit 32 bits.
long long HexNumber(const std::string& digits)
{
    long long v = 0;
    for (char c : digits) {
        const char* hex = "0123456789abcdef";
        const char* at = std::strchr(hex, c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
        if (c == 0 || !at)
            return -1;
        v = v * 16 + (at - hex);
        if (v > 0xFFFFFFFFLL)
            return -1;
    }
    return v;
}

// What follows an answer letter of a line, as the answer's form has it:
// numbers separated by blanks, the request's location, its count and, for
// a read, as many bytes, each up to FF. THE_ANSWER: all of it and nothing
// more (at the line's end); SO_FAR: a beginning of it that holds the whole
// location, a blank after it, and what agrees after that (its last number
// may still grow); NO: anything else.
enum class Reading
{
    NO,
    SO_FAR,
    THE_ANSWER
};

Reading Read(const std::string& rest, const Request& req, bool lineEnded, std::vector<UInt08>& values)
{
    std::vector<std::string> numbers;
    size_t from = 0;
    while (from < rest.size()) {
        const size_t blank = rest.find(' ', from);
        const size_t to = blank == std::string::npos ? rest.size() : blank;
        if (to > from)
            numbers.push_back(rest.substr(from, to - from));
        from = to + 1;
    }
    // The last number may still grow while the line goes on and no blank
    // has ended it.
    const bool growing = !lineEnded && !rest.empty() && rest.back() != ' ';
    const long long count = static_cast<long long>(req.bytes.size());
    if (numbers.size() > (req.write ? 2 : 2 + req.bytes.size()) || numbers.empty() ||
        (numbers.size() == 1 && growing))
        return Reading::NO;
    values.clear();
    for (size_t i = 0; i < numbers.size(); ++i) {
        const long long v = HexNumber(numbers[i]);
        const long long want = i == 0 ? req.loc : count;
        if (v < 0)
            return Reading::NO;
        if (i >= 2) {
            if (v > 0xFF)
                return Reading::NO;
            values.push_back(UInt08(v));
        } else if (i + 1 == numbers.size() && growing) {
            // More digits put it in front: it must be one of the wanted
            // number's leading parts, or 0.
            bool leading = v == 0;
            for (long long w = want; w > 0 && !leading; w /= 16)
                leading = v == w;
            if (!leading)
                return Reading::NO;
        } else if (v != want) {
            return Reading::NO;
        }
    }
    const bool whole = numbers.size() == (req.write ? 2 : 2 + req.bytes.size());
    return lineEnded ? (whole ? Reading::THE_ANSWER : Reading::NO) : Reading::SO_FAR;
}

// The line so far is this request's answer on its way, after one of its
// letters.
bool AnswerSoFar(const std::string& text, const Request& req)
{
    std::vector<UInt08> values;
    for (size_t at = text.find(req.answer[0]); at != std::string::npos; at = text.find(req.answer[0], at + 1))
        if (Read(text.substr(at + 1), req, false, values) == Reading::SO_FAR)
            return true;
    return false;
}

// The line that has ended answers the request, after one of its letters,
// with these bytes.
bool Answers(const std::string& text, const Request& req, std::vector<UInt08>& values)
{
    for (size_t at = text.find(req.answer[0]); at != std::string::npos; at = text.find(req.answer[0], at + 1))
        if (Read(text.substr(at + 1), req, true, values) == Reading::THE_ANSWER)
            return true;
    return false;
}

class Model
{
public:
    Model(const Device& d, const Slack& slack) : d(d), slack(slack), rng(slack.seed) {}

    Verdict Judge()
    {
        Verdict v;
        // The device counts from the request's end on the wire, the port
        // from when it finds it gone, a little later.
        const double wire = double(d.req.line.size() + 1) * CHAR_MS;
        const double sent = wire + slack.sent;
        const double bound = d.attempts > 1 ? sent + (EXCHANGE_MS - sent) / 2 : EXCHANGE_MS;
        std::vector<Arrival> line = Schedule(wire, -1);
        const Try first = Run(line, 0, sent, bound, slack.found);
        v.tries = 1;
        if (!first.taken && d.attempts > 1 && first.end + TIMEOUT_MS < EXCHANGE_MS) {
            // The repetition goes out when the first try is found over.
            line = Schedule(wire, first.end + wire);
            const Try second =
                Run(line, first.end, first.end + wire + slack.sent2, EXCHANGE_MS, slack.found2);
            v.tries = 2;
            v.taken = second.taken;
            v.end = second.end;
            v.bytes = second.bytes;
            v.usable = !first.tooLong && !second.tooLong;
        } else {
            v.taken = first.taken;
            v.end = first.end;
            v.bytes = first.bytes;
            v.usable = !first.tooLong;
            if (d.flush && first.taken)
                v.flushEnd = Flush(line, first) - first.end;
        }
        v.usable = v.usable && Apart(line);
        return v;
    }

private:
    struct Try
    {
        bool taken = false;
        double end = 0;
        size_t next = 0; // the arrival after the answer
        bool tooLong = false;
        std::vector<UInt08> bytes; // a read answer's
    };

    double Share(double most)
    {
        return slack.random ? std::uniform_real_distribution<double>(0, most)(rng) : most;
    }

    // The bytes as they arrive: the chunks of the request's script from s1,
    // those of the repetition's from s2 (s2 < 0: none), each at its time or
    // once the line is free, in the order of their times.
    std::vector<Arrival> Schedule(double s1, double s2)
    {
        struct Due
        {
            double t;
            const Chunk* chunk;
        };
        std::vector<Due> dues;
        for (const Chunk& c : d.scripts[0])
            dues.push_back({s1 + std::max(-slack.apart, 0.0) + c.at, &c});
        if (s2 >= 0)
            for (const Chunk& c : d.scripts[1])
                dues.push_back({s2 + std::max(slack.apart, 0.0) + c.at, &c});
        std::stable_sort(dues.begin(), dues.end(), [](const Due& a, const Due& b) { return a.t < b.t; });
        std::vector<Arrival> arrivals;
        double free = -1e9, last = -1e9;
        for (const Due& due : dues) {
            const double start = std::max(due.t, free);
            for (size_t k = 0; k < due.chunk->bytes.size(); ++k) {
                // A character is there once its stop bit is through.
                last = std::max(last, start + double(k + 1) * CHAR_MS + Share(slack.late));
                arrivals.push_back({last, due.chunk->bytes[k], due.chunk->item});
            }
            free = start + double(due.chunk->bytes.size()) * CHAR_MS;
        }
        return arrivals;
    }

    // Every line of the device arrives whole, without anything of another
    // between its characters.
    static bool Apart(const std::vector<Arrival>& arrivals)
    {
        std::vector<int> done;
        for (size_t i = 0; i < arrivals.size(); ++i) {
            if (i > 0 && arrivals[i].item != arrivals[i - 1].item) {
                if (std::find(done.begin(), done.end(), arrivals[i].item) != done.end())
                    return false;
                done.push_back(arrivals[i - 1].item);
            }
        }
        return true;
    }

    // One try: its request's end on the wire at sent, its bound; bytes
    // before from were dropped when the request went out.
    Try Run(const std::vector<Arrival>& arrivals, double from, double sent, double bound, double found)
    {
        Try t;
        ModelLine line;
        double until = std::min(sent + TIMEOUT_MS, bound);
        bool over = false;
        double overAt = 0, last = from;
        size_t i = 0;
        for (; i < arrivals.size(); ++i) {
            const Arrival& a = arrivals[i];
            if (a.t < from)
                continue;
            if (!over && a.t >= until) {
                over = true;
                overAt = std::max(until, last);
            }
            // Once a wait is over, what had come by the time it was found
            // over is still taken.
            if (over && a.t > overAt + found)
                break;
            last = a.t;
            const double seen = a.t + Share(slack.seen);
            const bool ended = line.Take(a.c);
            t.tooLong = t.tooLong || line.tooLong;
            if (ended && Answers(line.text, d.req, t.bytes)) {
                t.taken = true;
                t.end = seen;
                t.next = i + 1;
                return t;
            }
            const bool answer = !line.Ended() && AnswerSoFar(line.text, d.req);
            if (over) {
                // Only an answer on its way gets more time then.
                if (!answer)
                    continue;
                over = false;
                until = std::min(overAt + found + TIMEOUT_MS, EXCHANGE_MS);
                continue;
            }
            until = std::min(seen + TIMEOUT_MS, answer ? EXCHANGE_MS : bound);
            if (until <= seen) {
                over = true;
                overAt = seen;
            }
        }
        t.end = (over ? overAt : std::max(until, last)) + found;
        return t;
    }

    // Flush after a taken answer: it receives the next line from what
    // follows the answer and drops it, or gives up after one line's time.
    double Flush(const std::vector<Arrival>& arrivals, const Try& exchange)
    {
        const double until = exchange.end + FLUSH_MS;
        ModelLine line;
        for (size_t i = exchange.next; i < arrivals.size(); ++i) {
            if (arrivals[i].t > until + slack.found)
                break;
            if (line.Take(arrivals[i].c))
                return std::max(exchange.end, arrivals[i].t + Share(slack.seen));
        }
        return until + slack.found;
    }

    const Device& d;
    Slack slack;
    std::mt19937 rng;
};

// What the port must do with a device, and within which times; unusable
// when the verdict changes within the margin.
struct Expected
{
    Verdict verdict;
    double earliest = 0, latest = 0;           // the exchange's end
    double flushEarliest = 0, flushLatest = 0; // Flush's
    double doneEarliest = 0;                   // Flush's end after the exchange began
    bool robust = false;
};

// The ways the port may see the device's line otherwise than the model
// does within the margin, each byte up to one of `lates` late: the grid of
// the margins' ends (and their middles, with middles), and 16 more with
// each byte its own share of the last of `lates` and each margin a share
// drawn from seed.
std::vector<Slack> MarginSlacks(const Device& d, const std::vector<double>& lates, bool middles,
                                std::uint32_t seed)
{
    // Only a repetition has a script of its own to stand apart from.
    std::vector<double> aparts = {0.0};
    if (d.attempts > 1)
        aparts = {-ROOM_MS, 0.0, ROOM_MS};
    auto steps = [middles](double most) {
        return middles ? std::vector<double>{0.0, most / 2, most} : std::vector<double>{0.0, most};
    };
    std::vector<Slack> slacks;
    for (double seen : steps(SEEN_MS))
        for (double found : steps(FOUND_MS))
            for (double late : lates)
                for (double sent : {0.0, ROOM_MS})
                    for (double found2 : steps(FOUND_MS))
                        for (double sent2 : {0.0, ROOM_MS})
                            for (double apart : aparts)
                                slacks.push_back(
                                    Slack{seen, found, late, sent, false, 0, found2, sent2, apart});
    std::mt19937 rng{seed};
    auto share = [&rng](double most) { return std::uniform_real_distribution<double>(0, most)(rng); };
    for (int k = 0; k < 16; ++k)
        slacks.push_back(Slack{SEEN_MS, share(FOUND_MS), lates.back(), share(ROOM_MS), true,
                               std::uint32_t(rng()), share(FOUND_MS), share(ROOM_MS),
                               d.attempts > 1 ? share(2 * ROOM_MS) - ROOM_MS : 0.0});
    return slacks;
}

Expected Expect(const Device& d, std::uint64_t seed)
{
    Expected e;
    e.verdict = Model(d, Slack{}).Judge();
    e.earliest = e.latest = e.verdict.end;
    e.flushEarliest = e.flushLatest = e.verdict.flushEnd;
    e.doneEarliest = e.verdict.end + e.verdict.flushEnd;
    if (!e.verdict.usable)
        return e;
    for (const Slack& s : MarginSlacks(d, {0.0, ROOM_MS}, true, std::uint32_t(seed))) {
        const Verdict v = Model(d, s).Judge();
        if (!(v == e.verdict))
            return e;
        e.earliest = std::min(e.earliest, v.end);
        e.latest = std::max(e.latest, v.end);
        e.flushEarliest = std::min(e.flushEarliest, v.flushEnd);
        e.flushLatest = std::max(e.flushLatest, v.flushEnd);
        e.doneEarliest = std::min(e.doneEarliest, v.end + v.flushEnd);
    }
    e.robust = true;
    return e;
}

std::string Hex2(unsigned v)
{
    char b[4];
    std::snprintf(b, sizeof b, "%02X", v & 0xFF);
    return b;
}

std::string Hex8(UInt32 v)
{
    char b[12];
    std::snprintf(b, sizeof b, "%08X", v);
    return b;
}

Request MakeRequest(const std::string& what, bool write, UInt32 loc, const std::vector<UInt08>& bytes)
{
    Request r;
    r.what = what;
    r.write = write;
    r.loc = loc;
    r.bytes = bytes;
    r.line = (write ? "W " : "R ") + Hex8(loc) + " " + Hex2(unsigned(bytes.size()));
    r.answer = (write ? "w " : "r ") + Hex8(loc) + " " + Hex2(unsigned(bytes.size()));
    for (UInt08 b : bytes)
        (write ? r.line : r.answer) += " " + Hex2(b);
    return r;
}

// The requests of the program: a poll and a loader record's read-back
// (which the driver repeats), a command and the record's write (which it
// does not); each is tried with one try and with two.
Request Poll(std::mt19937_64& rng)
{
    std::vector<UInt08> bytes(20);
    for (UInt08& b : bytes)
        b = UInt08(rng());
    return MakeRequest("poll", false, 0x10000800, bytes);
}

Request Command()
{
    return MakeRequest("command", true, 0x10000300, {0x5E});
}

Request Record(std::mt19937_64& rng, bool write)
{
    std::vector<UInt08> bytes(MDMsg::CAPACITY);
    for (UInt08& b : bytes)
        b = UInt08(rng());
    return MakeRequest(write ? "loader record" : "its read-back", write, 0x1FC0, bytes);
}

// Draws devices: lines before and after the answer (an echo, status texts
// and start lines, which hold the read answer's letter, answers to other
// requests, garbage with and without the letters of the answer and the
// echo), the answer whole, garbled, cut or missing, pauses inside lines,
// stray characters of every kind between them, at the line's pace or at 1
// to 3 ms a character; the first byte 0 to 260 ms after the request (now
// and then much later), gaps of 0 to 260 ms.
class Drawer
{
public:
    explicit Drawer(std::uint64_t seed) : rng(seed) {}

    Device Draw()
    {
        Device d;
        slow = Chance(0.4);
        switch (rng() % 4) {
        case 0:
            d.req = Poll(rng);
            break;
        case 1:
            d.req = Command();
            break;
        case 2:
            d.req = Record(rng, true);
            break;
        default:
            d.req = Record(rng, false);
            break;
        }
        d.attempts = Chance(0.6) ? 2 : 1;
        d.flush = d.attempts == 1 && Chance(0.15);
        d.what =
            d.req.what + " x" + std::to_string(d.attempts) + (slow ? ", 1-3 ms a character" : ", 57600 baud");
        item = 0;
        for (int k = 0; k < d.attempts; ++k)
            Script(d, k);
        return d;
    }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); }
    size_t Below(size_t n) { return size_t(rng() % n); }

    std::string Stray()
    {
        static const std::string kinds[] = {
            "r",  "w",  "R",  "W",  "x", "#", "0", "5",    "A",    "f",    " ",    "\t",
            "\r", "\n", "\v", "\f", "~", ":", "M", "\r\n", "\x80", "\xFF", "\x1B", std::string(1, '\0')};
        return kinds[Below(std::size(kinds))];
    }

    std::string Garbage(const Device& d)
    {
        static const char chars[] = "0123456789ABCDEFabcdef #:.-xyzMQ";
        std::string s;
        const size_t n = 1 + Below(20);
        for (size_t i = 0; i < n; ++i)
            s += chars[Below(sizeof chars - 1)];
        // With and without the answer's and the echo's letters.
        if (Chance(0.5))
            s.insert(Below(s.size() + 1), 1, d.req.answer[0]);
        if (Chance(0.3))
            s.insert(Below(s.size() + 1), 1, d.req.line[0]);
        if (s[0] == ' ')
            s[0] = 'z';
        return s;
    }

    // A line that is not the answer, and its name.
    std::string Other(const Device& d, std::string& what)
    {
        switch (Below(6)) {
        case 0:
            what = "echo";
            return d.req.line;
        case 1:
            what = "status";
            return "# Marlo: status " + std::to_string(Below(1000));
        case 2:
            what = "start line";
            return Chance(0.5) ? "Marlo application V6.3" : "Marlo program loader V1.2";
        case 3:
            what = "other answer";
            return Chance(0.5) ? "r 0000FFF0 01 00" : "w 0000FFF0 01";
        default:
            what = "garbage";
            return Garbage(d);
        }
    }

    void Script(Device& d, int k)
    {
        std::vector<Chunk>& script = d.scripts[k];
        std::string what = k == 0 ? "; the request:" : "; its repetition:";
        struct Line
        {
            std::string text;
            std::string what;
        };
        std::vector<Line> lines;
        for (size_t n = Below(3); n > 0; --n) {
            Line l;
            l.text = Other(d, l.what) + (Chance(0.9) ? "\r\n" : "\r");
            lines.push_back(l);
        }
        // The first of two tries fails more often: its repetition is what
        // there is to see.
        const double a = k == 0 && d.attempts > 1 ? Uniform(0.2, 1) : Uniform(0, 1);
        const std::string& answer = d.req.answer;
        if (a < 0.55) {
            lines.push_back({answer + "\r\n", "answer"});
        } else if (a < 0.7) {
            std::string garbled = answer;
            garbled[Below(garbled.size())] = '#';
            lines.push_back({garbled + "\r\n", "garbled answer"});
        } else if (a < 0.8) {
            lines.push_back({answer.substr(0, 1 + Below(answer.size() - 1)), "cut answer"});
        }
        if (Chance(0.2)) {
            Line l;
            l.text = Other(d, l.what) + "\r\n";
            lines.push_back(l);
        }
        struct Span
        {
            double from, to;
        };
        std::vector<Span> spans;
        double t = Chance(0.15) ? Uniform(260, 900) : Uniform(0, 260);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i > 0)
                t += Chance(0.5) ? Uniform(0, 60) : Uniform(0, 260);
            const std::string& text = lines[i].text;
            std::vector<size_t> cuts = {0, text.size()};
            if (text.size() > 2 && Chance(0.3)) {
                for (size_t n = 1 + Below(2); n > 0; --n)
                    cuts.push_back(1 + Below(text.size() - 1));
                std::sort(cuts.begin(), cuts.end());
                cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            }
            char at[64];
            std::snprintf(at, sizeof at, " %s at %.1f", lines[i].what.c_str(), t);
            what += at;
            const double from = t;
            for (size_t c = 0; c + 1 < cuts.size(); ++c) {
                if (c > 0) {
                    const double pause = Uniform(0, 260);
                    std::snprintf(at, sizeof at, " (pause %.1f)", pause);
                    what += at;
                    t += pause;
                }
                const std::string piece = text.substr(cuts[c], cuts[c + 1] - cuts[c]);
                if (slow) {
                    for (char ch : piece) {
                        script.push_back({t, std::string(1, ch), item});
                        t += Uniform(1, 3);
                    }
                } else {
                    script.push_back({t, piece, item});
                    t += double(piece.size()) * CHAR_MS;
                }
            }
            spans.push_back({from, t});
            ++item;
        }
        if (Chance(0.5)) {
            // A noisy line: a stray character every 50 to 150 ms, between
            // the device's lines.
            // Now and then always the same one, often the answer's letter.
            const std::string same = Chance(0.5) ? (Chance(0.6) ? d.req.answer.substr(0, 1) : Stray()) : "";
            what += same.empty() ? ", stray characters" : ", stray characters " + SimDevice::Escape(same);
            for (double n = Uniform(0, 150); n < 1050; n += Uniform(50, 150)) {
                const bool between = std::none_of(spans.begin(), spans.end(), [n](const Span& s) {
                    return n > s.from - 1 && n < s.to + 1;
                });
                if (between)
                    script.push_back({n, same.empty() ? Stray() : same, item++});
            }
        }
        std::stable_sort(script.begin(), script.end(),
                         [](const Chunk& x, const Chunk& y) { return x.at < y.at; });
        if (lines.empty())
            what += " nothing";
        d.what += what;
    }

    std::mt19937_64 rng;
    bool slow = false;
    int item = 0;
};

// The simulated device's command for a script.
std::string ScriptCommand(const std::vector<Chunk>& script)
{
    std::string command = "script";
    char at[32];
    for (const Chunk& c : script) {
        std::snprintf(at, sizeof at, " %.3f ", c.at);
        command += at + SimDevice::Escape(c.bytes);
    }
    return command;
}

// A few chunks at the line's pace or one character each at a given spacing.
void Add(std::vector<Chunk>& script, double t, const std::string& bytes, int item, double apart = 0)
{
    if (apart <= 0) {
        script.push_back({t, bytes, item});
        return;
    }
    for (char c : bytes) {
        script.push_back({t, std::string(1, c), item});
        t += apart;
    }
}

// Stray characters at the given times.
void Strays(std::vector<Chunk>& script, const std::vector<double>& times, const std::string& c, int& item)
{
    for (double t : times)
        script.push_back({t, c, item++});
}

std::vector<double> Every(double from, double to, std::mt19937_64& rng)
{
    std::vector<double> times;
    for (double t = from; t < to; t += std::uniform_real_distribution<double>(50, 150)(rng))
        times.push_back(t);
    return times;
}

void Sort(std::vector<Chunk>& script)
{
    std::stable_sort(script.begin(), script.end(),
                     [](const Chunk& x, const Chunk& y) { return x.at < y.at; });
}

enum Outcome
{
    AGREES,
    DIFFERS,
    HELD_UP
};

// What the port made of a played device, and how long a busy machine kept
// the line's parties from their work meanwhile.
struct PortRun
{
    bool answered = false;
    size_t tries = 0;
    double took = 0; // ms, the exchange
    bool flushed = false;
    double flushTook = 0;      // ms, Flush after it
    std::vector<UInt08> bytes; // those the answered message holds
    double waited = 0;         // the simulated device and the port's thread, for a processor
    int lag = 0;               // the simulator's own; negative when it cannot tell
    double workersWaited = 0;  // the longest of the kernel's workers that carry the line's bytes
};

// Whether the port's message holds the verdict's bytes: a write keeps
// those it was sent with, a read holds those of the answer taken.
bool HoldsBytes(const Device& d, const Verdict& v, const std::vector<UInt08>& got)
{
    const std::vector<UInt08>& bytes = d.req.write ? d.req.bytes : v.bytes;
    return got.size() >= bytes.size() && std::equal(bytes.begin(), bytes.end(), got.begin());
}

// The ends that the model gives the port's verdict at with the device's
// bytes reaching it up to `waited` late (all of them, or each its own
// share), with the margins of an on-time exchange; same is false where no
// such lateness gives that verdict.
struct LateEnds
{
    bool same = false;
    double earliest = 0, latest = 0;
};

LateEnds EndsIfLate(const Device& d, double waited, const PortRun& run)
{
    // Each byte up to waited late, and the room: any share of it, so that
    // the window holds the ends of bytes held less than the longest wait.
    std::vector<double> lates;
    for (int k = 0; k <= 8; ++k)
        lates.push_back((waited + ROOM_MS) * k / 8);
    LateEnds ends;
    for (const Slack& slack : MarginSlacks(d, lates, false, std::uint32_t(waited * 1000))) {
        const Verdict v = Model(d, slack).Judge();
        if (!v.usable || v.taken != run.answered || size_t(v.tries) != run.tries)
            continue;
        if (run.answered && !HoldsBytes(d, v, run.bytes))
            continue;
        ends.earliest = ends.same ? std::min(ends.earliest, v.end) : v.end;
        ends.latest = ends.same ? std::max(ends.latest, v.end) : v.end;
        ends.same = true;
    }
    return ends;
}

// Whether the port did as the model has it with the device's bytes that
// late: the same verdict, and an end within the window of those it gives.
bool AsIfLate(const Device& d, double waited, const PortRun& run)
{
    const LateEnds ends = EndsIfLate(d, waited, run);
    return ends.same && run.took >= ends.earliest - 1 && run.took <= ends.latest + 15;
}

// Judges a played device. Two things a busy machine does are no evidence
// either way, and leave the device not judged (HELD_UP): an exchange in
// which the simulated device and the port's thread together waited for a
// processor longer than the room, or the simulator lagged as long or could
// not tell its lag; and one that went otherwise than the model has it where
// the kernel's workers that carry the line's bytes waited longer than the
// room and the model gives the port's very verdict and ends for the
// device's bytes reaching it that late. Flush is judged by its own clock in
// every case. An exchange that ends earlier than the on-time model's
// earliest, or a Flush that does so counted from the exchange's beginning,
// is never excused by those workers. why tells a DIFFERS.
Outcome Judge(const Device& d, const Expected& e, const PortRun& run, std::string& why)
{
    // Flush gives up by its own clock, whatever the line's bytes do: only
    // the port's and the simulator's own delays can make it later.
    const bool flushInTime =
        !run.flushed || run.flushTook <= e.flushLatest + 15 + run.waited + std::max(run.lag, 0);
    if ((run.waited > ROOM_MS || run.lag > ROOM_MS || run.lag < 0) && flushInTime) {
        std::printf("Not judged, a busy machine held the exchange up (%.1f ms waiting for a processor, "
                    "lag %d ms): %s\n",
                    run.waited, run.lag, d.what.c_str());
        return HELD_UP;
    }
    const Verdict& v = e.verdict;
    bool agrees =
        run.answered == v.taken && run.tries == size_t(v.tries) && run.took >= e.earliest - 1 &&
        run.took <= e.latest + 15 &&
        (!run.flushed || (run.flushTook >= e.flushEarliest - 1 && run.flushTook <= e.flushLatest + 15));
    if (run.answered && v.taken)
        agrees = agrees && HoldsBytes(d, v, run.bytes);
    // Late bytes may end an exchange late, or, a first byte held past the
    // first try's time out, send the repetition as a device that sent it
    // that late would: not judged where the kernel's workers that carry
    // them waited longer than the room and the port did as the model has it
    // with the bytes that late, at an end within that model's window. Never
    // where it ended earlier than the on-time model's earliest: a port that
    // gives up too soon is not excused by them. Nor where the late model
    // cannot end it that late: a refusal with no byte before the time out
    // ends when it ends. Flush, which an answer held up starts late and a
    // line held up ends late, is held to what late bytes cannot change: it
    // ends no earlier, counted from the exchange's beginning, than the
    // on-time model has it, and no later than its own bound.
    const bool flushAsIfLate = !run.flushed || (run.took + run.flushTook >= e.doneEarliest - 1 &&
                                                run.flushTook <= FLUSH_MS + FOUND_MS + 15);
    if (!agrees && run.took >= e.earliest - 1 && flushAsIfLate && run.workersWaited > ROOM_MS &&
        AsIfLate(d, run.workersWaited, run)) {
        std::printf("Not judged, the kernel's workers that carry the line's bytes waited %.1f ms for a "
                    "processor, and the port did as with the device's bytes that late (%s at try %zu, "
                    "%.1f ms, the on-time model %.1f to %.1f ms): %s\n",
                    run.workersWaited, run.answered ? "taken" : "refused", run.tries, run.took, e.earliest,
                    e.latest, d.what.c_str());
        return HELD_UP;
    }
    if (agrees)
        return AGREES;
    std::ostringstream text;
    text << "the model: " << (v.taken ? "taken" : "refused") << " at try " << v.tries << ", " << e.earliest
         << " to " << e.latest << " ms"
         << (run.flushed ? ", Flush " + std::to_string(e.flushEarliest) + " to " +
                               std::to_string(e.flushLatest) + " ms"
                         : "")
         << "; the port: " << (run.answered ? "taken" : "refused") << " after " << run.tries
         << " request(s), " << run.took << " ms"
         << (run.flushed ? ", Flush " + std::to_string(run.flushTook) + " ms" : "")
         << " (the kernel's workers waited " << run.workersWaited << " ms)"
         << "\n  request's script: " << ScriptCommand(d.scripts[0])
         << (d.attempts > 1 ? "\n  repetition's script: " + ScriptCommand(d.scripts[1]) : "");
    why = text.str();
    return DIFFERS;
}

class MDPortLineRule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A port built with other numbers than the rule's is judged by a
        // model of another port: said at once, and the devices still show
        // what it does with them.
        EXPECT_EQ(MDPort::TIMEOUT, TIMEOUT_MS) << "the port's receive time-out is not the rule's";
        EXPECT_EQ(MDPort::MAX_EXCHANGE_TIME, EXCHANGE_MS) << "the port's exchange time is not the rule's";
        EXPECT_EQ(MDPort::BAUDRATE, BAUD) << "the port's baud rate is not the rule's";
        EXPECT_EQ(MDPort::LINE_CAPACITY, LINE_CHARS) << "the port's line is not the rule's";
        // The port counts Flush's wait in whole ms.
        EXPECT_NEAR(MDPort::ANSWER_TIME, FLUSH_MS, 1)
            << "the port's Flush waits otherwise than the rule has it";
        ASSERT_TRUE(sim.Started());
        ASSERT_TRUE(sim.Do("pace " + std::to_string(BAUD)));
        ASSERT_TRUE(port.Open(Platform::BoardPath("/dev/ttymxc0")));
        std::printf(
            "Margins: a byte seen %.0f ms late, a wait found over %.0f ms late, a byte sent %.0f ms late, "
            "a repetition's script %.0f ms apart from its request's; "
            "room for a busy machine %.0f ms%s\n",
            SEEN_MS, FOUND_MS, ROOM_MS, ROOM_MS, ROOM_MS,
            Waited("/proc/thread-self/schedstat") < 0 ? " (the kernel does not tell waits: the "
                                                        "simulator's lag alone)"
                                                      : "");
    }

    // Plays the device through the port and judges what the port made of
    // it against the model's verdict.
    Outcome Play(const Device& d, const Expected& e)
    {
        SCOPED_TRACE(d.what);
        if (!sim.Do("script off") || !sim.Idle())
            return DIFFERS;
        for (int k = 0; k < d.attempts; ++k) {
            const std::string command = ScriptCommand(d.scripts[k]);
            EXPECT_TRUE(sim.Do(command)) << command;
        }
        MDMsg msg;
        if (d.req.write)
            msg.Setup(d.req.loc, VZ::SInt32(d.req.bytes.size()), d.req.bytes.data());
        else
            msg.Setup(d.req.loc, VZ::SInt32(d.req.bytes.size()));
        const size_t before = sim.ReceivedCount();
        const std::map<long, double> workersBefore = KernelWorkerWaits();
        sim.Lag();
        const PartyWaits parties(sim.Pid());
        const auto t0 = std::chrono::steady_clock::now();
        PortRun run;
        run.answered = port.Transceive(msg, d.attempts);
        const auto t1 = std::chrono::steady_clock::now();
        // Flush after the answer, from what follows it.
        run.flushed = d.flush && run.answered && e.verdict.taken;
        if (run.flushed)
            port.Flush();
        const auto t2 = std::chrono::steady_clock::now();
        run.waited = parties.Since();
        run.lag = sim.Lag();
        run.workersWaited = MostWaited(workersBefore, KernelWorkerWaits());
        EXPECT_TRUE(sim.Do("script off"));
        port.TakeStartLine();
        EXPECT_TRUE(sim.Idle());
        run.tries = sim.ReceivedCount() - before;
        run.took = std::chrono::duration<double, std::milli>(t1 - t0).count();
        run.flushTook = std::chrono::duration<double, std::milli>(t2 - t1).count();
        if (run.answered)
            for (int i = 0; i < msg.GetNum(); ++i)
                run.bytes.push_back(msg[i]);
        std::string why;
        const Outcome o = Judge(d, e, run, why);
        if (o == DIFFERS)
            ADD_FAILURE() << why;
        return o;
    }

    // An exchange a busy machine held up shows nothing of the port: the
    // device is played again, eight times in all at most, so that a machine
    // that holds up most of its exchanges for a while (a build beside four
    // device suites) still leaves it judged.
    Outcome PlayHeld(const Device& d, const Expected& e)
    {
        Outcome o = HELD_UP;
        for (int play = 0; play < 8 && o == HELD_UP; ++play)
            o = Play(d, e);
        return o;
    }

    BoardRoot root;
    SimDevice sim{PRODUCT_NAME, root.Path()};
    MDPort port;
};

// The devices of the faults met so far, each against the model: stray
// answer letters and lines that hold the letter must not keep the first try
// from its repetition, a line that keeps the rule is read to its end and
// the answer behind it taken, and what breaks the rule is refused.
TEST_F(MDPortLineRule, KnownDevicesAreJudgedAsTheRuleHasIt)
{
    std::mt19937_64 rng(53);
    const Request poll = Poll(rng);
    const Request command = Command();
    const Request record = Record(rng, true);
    const Request readBack = Record(rng, false);
    std::vector<Device> devices;
    auto device = [&](const std::string& what, const Request& req, int attempts) -> Device& {
        devices.emplace_back();
        Device& d = devices.back();
        d.what = what;
        d.req = req;
        d.attempts = attempts;
        return d;
    };
    std::string garbled = poll.answer;
    garbled[garbled.size() / 2] = '#';
    int item = 0;
    {
        Device& d = device("a read answer letter every 50 to 150 ms, the first answer garbled", poll, 2);
        Add(d.scripts[0], 20, garbled + "\r\n", item++);
        Strays(d.scripts[0], Every(60, 1050, rng), "r", item);
        Add(d.scripts[1], 20, poll.answer + "\r\n", item++);
    }
    {
        Device& d = device("a read answer letter every 50 to 150 ms, the first answer lost", poll, 2);
        Strays(d.scripts[0], Every(30, 1050, rng), "r", item);
        Add(d.scripts[1], 20, poll.answer + "\r\n", item++);
    }
    {
        // Once garbled, the answer is a line like any other: past the bound
        // it holds the first try no longer.
        Device& d =
            device("the first answer across the first try's bound at 2 ms a character, garbled near its end",
                   poll, 2);
        std::string late = poll.answer;
        late[70] = '#';
        Strays(d.scripts[0], {60, 160, 260, 360}, "x", item);
        Add(d.scripts[0], 420, late + "\r\n", item++, 2);
        Add(d.scripts[1], 20, poll.answer + "\r\n", item++);
    }
    // Lines that hold the read answer's letter, at the line's pace.
    {
        Device& d = device("the first answer garbled, status texts every 150 ms", poll, 2);
        Add(d.scripts[0], 20, garbled + "\r\n", item++);
        for (double t = 60; t < 1000; t += 150)
            Add(d.scripts[0], t, "# Marlo: status " + std::to_string(int(t)) + "\r\n", item++);
        Add(d.scripts[1], 20, poll.answer + "\r\n", item++);
    }
    {
        Device& d = device("the first answer lost, start lines every 150 ms", readBack, 2);
        for (double t = 40; t < 1000; t += 150)
            Add(d.scripts[0], t, "Marlo application V6.3\r\n", item++);
        Add(d.scripts[1], 30, readBack.answer + "\r\n", item++);
    }
    // A line on its way when the first 0.2 s run out, and the answer behind
    // it at the line's pace or slowly.
    const std::string status = "# Marlo: status 1, supply 12.1 V, climate 25 C 40 %\r\n";
    for (const Request* r : {&command, &poll, &record}) {
        for (double apart : {0.0, 2.5}) {
            Device& d = device("a status line from 150 ms at 2 ms a character, the answer behind it" +
                                   std::string(apart > 0 ? " at 2.5 ms a character" : ""),
                               *r, 1);
            Add(d.scripts[0], 150, status, item++, 2);
            Add(d.scripts[0], 150 + 2 * double(status.size()), r->answer + "\r\n", item++, apart);
        }
    }
    {
        Device& d = device("an echo at 1 ms a character, the answer 150 ms after it with a pause of 150 ms",
                           readBack, 2);
        Add(d.scripts[0], 5, readBack.line + "\r\n", item++, 1);
        Add(d.scripts[0], 170, readBack.answer.substr(0, 100), item);
        Add(d.scripts[0], 170 + 100 * CHAR_MS + 150, readBack.answer.substr(100) + "\r\n", item++);
        Add(d.scripts[1], 20, readBack.answer + "\r\n", item++);
    }
    {
        Device& d =
            device("an answer at 1 ms a character with a pause of 150 ms after 100 of them", readBack, 1);
        Add(d.scripts[0], 20, readBack.answer.substr(0, 100), item, 1);
        Add(d.scripts[0], 20 + 100 + 150, readBack.answer.substr(100) + "\r\n", item++, 1);
    }
    {
        Device& d = device("stray characters, one on the answer's line before it", command, 1);
        Strays(d.scripts[0], {10, 90, 170}, "w", item);
        Add(d.scripts[0], 250, command.answer + "\r\n", item++);
    }
    // Refused: a pause of 0.25 s inside the answer, a first byte 0.25 s
    // after the request, an answer 0.4 s late.
    for (const Request* r : {&command, &poll}) {
        Device& d = device("a pause of 250 ms inside the answer", *r, 1);
        Add(d.scripts[0], 20, r->answer.substr(0, 5), item);
        Add(d.scripts[0], 20 + 5 * CHAR_MS + 250, r->answer.substr(5) + "\r\n", item++);
    }
    for (double late : {250.0, 400.0, 600.0}) {
        Device& d = device("the answer " + std::to_string(int(late)) + " ms after the request", command, 1);
        Add(d.scripts[0], late, command.answer + "\r\n", item++);
    }
    {
        Device& d = device("the answer 400 ms after the request, then at once", poll, 2);
        Add(d.scripts[0], 400, poll.answer + "\r\n", item++);
        Add(d.scripts[1], 20, poll.answer + "\r\n", item++);
    }
    {
        Device& d = device("stray characters for ever behind the answer", poll, 1);
        Add(d.scripts[0], 10, poll.answer + "\r\n", item++);
        Strays(d.scripts[0], Every(30, 1050, rng), "x", item);
        d.flush = true;
    }
    {
        Device& d = device("a start line 100 ms behind the answer", command, 1);
        Add(d.scripts[0], 10, command.answer + "\r\n", item++);
        Add(d.scripts[0], 110, "Marlo program loader V1.2\r\n", item++, 1);
        d.flush = true;
    }
    int agree = 0, heldUp = 0;
    for (size_t i = 0; i < devices.size(); ++i) {
        for (std::vector<Chunk>& s : devices[i].scripts)
            Sort(s);
        const Expected e = Expect(devices[i], i);
        ASSERT_TRUE(e.robust) << "within the margin: " << devices[i].what;
        const Outcome o = PlayHeld(devices[i], e);
        agree += o == AGREES;
        heldUp += o == HELD_UP;
    }
    std::printf("%zu devices, %d judged, %d held up\n", devices.size(), int(devices.size()) - heldUp, heldUp);
    EXPECT_EQ(agree + heldUp, int(devices.size()));
    // A run on a machine too busy to judge shows nothing.
    EXPECT_GE(agree, int(devices.size()) * 3 / 4) << "too few devices judged";
}

// A device whose request's stray character comes a fraction of a ms before
// its repetition's answer (drawn at the CI's density): the simulated device
// times the two scripts from when it finds each request, so the character
// may come after the answer's letter and spoil the answer. The model must
// leave such a device within the margin, not judge the port by it.
TEST(MDPortLineModel, ARequestsByteThatMeetsTheRepetitionsAnswerIsWithinTheMargin)
{
    Device d;
    d.req = Command();
    d.attempts = 2;
    int item = 0;
    Strays(d.scripts[0], {69.728, 163.474, 286.643, 354.326, 409.435, 530.415, 671.691, 771.132}, "x", item);
    Strays(d.scripts[0], {886.897}, "A", item);
    Add(d.scripts[1], 385.457, d.req.answer + "\r\n", item++, 2);
    const Verdict onTime = Model(d, Slack{}).Judge();
    EXPECT_TRUE(onTime.usable && onTime.taken && onTime.tries == 2);
    Slack apart;
    apart.apart = -1;
    EXPECT_FALSE(Model(d, apart).Judge() == onTime);
    EXPECT_FALSE(Expect(d, 1).robust);
}

// What a busy machine excuses, against ports that break the rule: an
// exchange held up in the port's thread or the simulated device, and a
// verdict and end that the device's bytes held up by the kernel's workers
// give; never an exchange that ends earlier than the on-time model has it,
// nor one later than its late bytes can make it, nor a Flush shorter or
// longer than its own clock allows, however long the workers waited.
TEST(MDPortLineModel, ABusyMachineExcusesOnlyWhatLateBytesCanCause)
{
    std::mt19937_64 rng(59);
    const Request poll = Poll(rng);
    const Request command = Command();
    int item = 0;
    // The first answer garbled, a read answer letter every 100 ms: taken at
    // the repetition, a little after half of the exchange.
    Device garbled;
    garbled.req = poll;
    garbled.attempts = 2;
    std::string bad = poll.answer;
    bad[bad.size() / 2] = '#';
    Add(garbled.scripts[0], 20, bad + "\r\n", item++);
    Strays(garbled.scripts[0], {60, 160, 260, 360, 460, 560, 660, 760, 860, 960}, "r", item);
    Add(garbled.scripts[1], 20, poll.answer + "\r\n", item++);
    // The answer 170 ms after the request: taken at the first try; held 40
    // ms or more on its way, it comes after the first try's 0.2 s and the
    // repetition takes it.
    Device near;
    near.req = command;
    near.attempts = 2;
    Add(near.scripts[0], 170, command.answer + "\r\n", item++);
    Add(near.scripts[1], 100, command.answer + "\r\n", item++);
    // Two stray characters 160 ms apart and no answer: refused 0.2 s after
    // the second. Held on its way, the second can end the try sooner.
    Device strays;
    strays.req = command;
    Strays(strays.scripts[0], {10, 170}, "x", item);
    // No answer within 0.2 s: refused when the first try's 0.2 s are over,
    // however late the answer 0.4 s after the request comes.
    Device silent;
    silent.req = command;
    Add(silent.scripts[0], 400, command.answer + "\r\n", item++);
    // The answer, then stray characters for ever: Flush waits its whole
    // bound for a line that never ends.
    Device flush;
    flush.req = poll;
    flush.flush = true;
    Add(flush.scripts[0], 10, poll.answer + "\r\n", item++);
    Strays(flush.scripts[0], {40, 140, 240, 340, 440}, "x", item);
    // A start line 100 ms behind the answer: Flush drops it. An answer held
    // up ends the exchange late and Flush as much sooner.
    Device startLine;
    startLine.req = command;
    startLine.flush = true;
    Add(startLine.scripts[0], 10, command.answer + "\r\n", item++);
    Add(startLine.scripts[0], 110, "Marlo program loader V1.2\r\n", item++, 1);
    for (Device* d : {&garbled, &near, &strays, &silent, &flush, &startLine})
        for (std::vector<Chunk>& script : d->scripts)
            Sort(script);

    // Where the port's end lies: ms after the on-time model's earliest,
    // after its latest and the 15 ms it allows, or at the earliest end that
    // the model gives with the bytes as late as the workers waited.
    enum From
    {
        EARLIEST,
        LATEST,
        LATE_EARLIEST
    };
    struct Case
    {
        const char* what;
        const Device* d;
        bool answered;
        size_t tries;
        From from;
        double took;
        double flushTook; // ms, when the device has Flush; -1: ending as the line it drops ends
        double waited, workers;
        Outcome want;
    };
    const Case cases[] = {
        {"garbled: as the model has it", &garbled, true, 2, EARLIEST, 5, 0, 0, 0, AGREES},
        {"garbled: the exchange cut to 0.8 s, the workers held up", &garbled, true, 2, EARLIEST, -100, 0, 0,
         86, DIFFERS},
        {"garbled: 20 ms past the model's window, the workers held up 40 ms", &garbled, true, 2, LATEST, 20,
         0, 0, 40, HELD_UP},
        {"garbled: the same, the workers within the room", &garbled, true, 2, LATEST, 20, 0, 0, 5, DIFFERS},
        {"garbled: later than the workers' wait can make it", &garbled, true, 2, LATEST, 80, 0, 0, 40,
         DIFFERS},
        {"garbled: cut short while the port's thread waited", &garbled, true, 2, EARLIEST, -100, 0, 25, 0,
         HELD_UP},
        {"near: as the model has it", &near, true, 1, EARLIEST, 2, 0, 0, 0, AGREES},
        {"near: repeated and taken as the late bytes have it", &near, true, 2, EARLIEST, 75, 0, 0, 60,
         HELD_UP},
        {"near: the same with the workers within the room", &near, true, 2, EARLIEST, 75, 0, 0, 5, DIFFERS},
        {"near: repeated before late bytes could make it", &near, true, 2, EARLIEST, 3, 0, 0, 60, DIFFERS},
        {"near: taken later than late bytes make it", &near, true, 2, EARLIEST, 400, 0, 0, 60, DIFFERS},
        {"strays: as the model has it", &strays, false, 1, EARLIEST, 5, 0, 0, 0, AGREES},
        {"strays: given up early, as the late model can have it", &strays, false, 1, LATE_EARLIEST, 0, 0, 0,
         100, DIFFERS},
        {"silent: as the model has it", &silent, false, 1, EARLIEST, 3, 0, 0, 0, AGREES},
        {"silent: a time out of 0.3 s, the workers held up", &silent, false, 1, EARLIEST, 100, 0, 0, 100,
         DIFFERS},
        {"flush: as the model has it", &flush, true, 1, EARLIEST, 2, 245, 0, 0, AGREES},
        {"flush: Flush given up after 150 ms, the workers held up", &flush, true, 1, EARLIEST, 2, 150, 0, 60,
         DIFFERS},
        {"flush: Flush 400 ms while the port's thread waited", &flush, true, 1, EARLIEST, 2, 400, 25, 0,
         DIFFERS},
        {"start line: the answer held up 60 ms, Flush as much shorter", &startLine, true, 1, EARLIEST, 60, -1,
         0, 70, HELD_UP},
        {"start line: the same, Flush past its bound", &startLine, true, 1, EARLIEST, 60, 275, 0, 70,
         DIFFERS},
    };
    std::map<const Device*, Expected> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!expected.count(c.d))
            expected[c.d] = Expect(*c.d, 1);
        const Expected& e = expected[c.d];
        ASSERT_TRUE(e.robust);
        PortRun run;
        run.answered = c.answered;
        run.tries = c.tries;
        run.flushed = c.d->flush;
        run.flushTook = c.flushTook;
        run.bytes = c.d->req.bytes;
        run.waited = c.waited;
        run.workersWaited = c.workers;
        switch (c.from) {
        case EARLIEST:
            run.took = e.earliest + c.took;
            break;
        case LATEST:
            run.took = e.latest + 15 + c.took;
            break;
        case LATE_EARLIEST: {
            // The second stray character held up so long that the try ends
            // 0.2 s after the first: within the late window, but earlier
            // than the on-time model's earliest.
            const LateEnds ends = EndsIfLate(*c.d, c.workers, run);
            ASSERT_TRUE(ends.same);
            ASSERT_LT(ends.earliest, e.earliest - 1);
            run.took = ends.earliest + c.took;
            break;
        }
        }
        if (c.flushTook == -1)
            run.flushTook = e.doneEarliest + 2 - run.took;
        std::string why;
        EXPECT_EQ(Judge(*c.d, e, run, why), c.want) << why;
    }
}

// Random devices against the model. MDPORT_LINE_SEED repeats a run,
// MDPORT_LINE_DEVICES sets how many devices it draws.
TEST_F(MDPortLineRule, RandomDevicesAreJudgedAsTheRuleHasIt)
{
    std::uint64_t seed = std::random_device()();
    if (const char* s = std::getenv("MDPORT_LINE_SEED"))
        seed = std::strtoull(s, nullptr, 10);
    int count = 80;
    if (const char* s = std::getenv("MDPORT_LINE_DEVICES"))
        count = std::atoi(s);
    std::printf("MDPORT_LINE_SEED=%llu MDPORT_LINE_DEVICES=%d\n", static_cast<unsigned long long>(seed),
                count);
    Drawer drawer(seed);
    int agree = 0, differ = 0, heldUp = 0, redrawn = 0;
    int firstTry = 0, secondTry = 0, refused = 0;
    for (int i = 0; i < count; ++i) {
        Device d;
        Expected e;
        for (;;) {
            d = drawer.Draw();
            e = Expect(d, seed + std::uint64_t(i));
            if (e.robust)
                break;
            ++redrawn;
        }
        d.what = "device " + std::to_string(i) + ": " + d.what;
        const Outcome o = PlayHeld(d, e);
        agree += o == AGREES;
        differ += o == DIFFERS;
        heldUp += o == HELD_UP;
        if (o == AGREES) {
            firstTry += e.verdict.taken && e.verdict.tries == 1;
            secondTry += e.verdict.taken && e.verdict.tries == 2;
            refused += !e.verdict.taken;
        }
    }
    std::printf(
        "%d devices (%d more drawn within the margin and left): %d judged (%.1f %%; taken at the first "
        "try %d, at the second %d, refused %d), %d differing from the model, %d held up\n",
        count, redrawn, agree + differ, count ? 100.0 * (agree + differ) / count : 0.0, firstTry, secondTry,
        refused, differ, heldUp);
    EXPECT_EQ(differ, 0);
    EXPECT_GE(agree + differ, count / 2) << "too few devices judged";
}

} // namespace lineRule
} // namespace
