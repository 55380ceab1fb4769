// The serial link against the simulated device over a real pseudo-terminal:
// request lines on the wire, the tolerant reading of answers, and clean
// failure on every fault the device can show.
#include "BoardRoot.h"
#include "MDPort.h"
#include "MachineWaits.h"
#include "Platform.h"
#include "SimDevice.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <pthread.h>
#include <string>
#include <thread>

using namespace std::string_literals;
using VZ::UInt08;
using VZ::UInt32;

namespace {

const UInt32 PRESSURES = 0x10000800;
const UInt32 VALVES = 0x10000600;

class MDPortDevice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(sim.Started());
        ASSERT_TRUE(port.Open(Platform::BoardPath("/dev/ttymxc0")));
    }

    bool Read(UInt32 loc, int n)
    {
        msg.Setup(loc, n);
        return port.Transceive(msg);
    }
    bool Write(UInt32 loc, std::initializer_list<UInt08> bytes)
    {
        msg.Setup(loc, VZ::SInt32(bytes.size()), bytes.begin());
        return port.Transceive(msg);
    }
    // Control commands, one a line.
    bool Steer(const std::string& commands)
    {
        size_t start = 0, end;
        do {
            end = commands.find('\n', start);
            if (!sim.Do(commands.substr(start, end - start)))
                return false;
            start = end + 1;
        } while (end != std::string::npos);
        return true;
    }
    // The longest the machine kept the simulated device from its work since
    // the last call, in ms.
    int Lag()
    {
        const int lag = sim.Lag();
        EXPECT_GE(lag, 0);
        return lag;
    }
    // One timed exchange, and how long a busy machine held it up: the longest
    // that one of the kernel's workers carrying the line's bytes, or the
    // simulated device and this thread together, waited for a processor
    // meanwhile, or the simulator's lag.
    bool Timed(const std::function<bool()>& exchange)
    {
        using namespace machineWaits;
        const std::map<long, double> workers = KernelWorkerWaits();
        sim.Lag();
        const PartyWaits parties(sim.Pid());
        const bool result = exchange();
        const double waited = parties.Since();
        const int lag = sim.Lag();
        heldMs = std::max({MostWaited(workers, KernelWorkerWaits()), waited, lag < 0 ? 1e9 : double(lag)});
        return result;
    }
    // Plays a case until it is judged. Its timed exchange keeps the line's
    // rule by 100 ms and more; a play that went otherwise than the case has
    // it while a busy machine held that exchange up longer than HELD_ROOM_MS
    // is no evidence either way and is played again, eight times at most.
    // Whether the last play went as the case has it.
    bool Judged(const std::string& what, const std::function<bool()>& play)
    {
        for (int n = 1;; ++n) {
            heldMs = 0;
            const bool agrees = play();
            if (agrees || heldMs <= HELD_ROOM_MS || n == 8)
                return agrees;
            std::printf("Not judged, a busy machine held the exchange up %.1f ms: %s\n", heldMs,
                        what.c_str());
        }
    }
    static constexpr double HELD_ROOM_MS = 50;
    double heldMs = 0;

    VZ::SInt32 Long(int offset) const
    {
        return VZ::SInt32(VZ::MakeLong(VZ::MakeWord(msg[offset], msg[offset + 1]),
                                       VZ::MakeWord(msg[offset + 2], msg[offset + 3])));
    }

    BoardRoot root;
    SimDevice sim{PRODUCT_NAME, root.Path()};
    MDPort port;
    MDMsg msg;
};

TEST_F(MDPortDevice, RequestLinesCarryHexadecimalFields)
{
    struct Case
    {
        bool write;
        UInt32 loc;
        std::initializer_list<UInt08> bytes;
        int readCount;
        const char* line;
    };
    const Case cases[] = {
        {false, PRESSURES, {}, 20, "R 10000800 14"},
        {false, 0xFFFFFFF0, {}, 4, "R FFFFFFF0 04"},
        {false, 0x10002002, {}, 4, "R 10002002 04"},
        {true, VALVES, {0x01}, 0, "W 10000600 01 01"},
        {true,
         0x10000200,
         {0x07, 0xE8, 0x0C, 0x1F, 0x17, 0x3B, 0x3A},
         0,
         "W 10000200 07 07 E8 0C 1F 17 3B 3A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_TRUE(c.write ? Write(c.loc, c.bytes) : Read(c.loc, c.readCount));
        // Exactly as the device received it: one CR ends the request.
        EXPECT_EQ(sim.Received().back(), c.line + "\\r"s);
    }
}

TEST_F(MDPortDevice, ReadsAndWritesTheDevicesMemory)
{
    ASSERT_TRUE(sim.Do("physics off"));
    const char* values[5] = {"1.25", "-0.5", "0", "12.345", "invalid"};
    const VZ::SInt32 raw[5] = {1250, -500, 0, 12345, VZ::INVALID};
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(sim.Do("set p" + std::to_string(i + 1) + " " + values[i]));
    ASSERT_TRUE(Read(PRESSURES, 20));
    EXPECT_FALSE(msg.IsDiscarded());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Long(4 * i), raw[i]) << "P" << i + 1;

    ASSERT_TRUE(Write(VALVES + 2, {0x01}));
    // The acknowledged message still holds what was written.
    EXPECT_FALSE(msg.IsDiscarded());
    EXPECT_EQ(msg.GetType(), MDMsg::WRITE);
    EXPECT_EQ(msg.GetNum(), 1);
    EXPECT_EQ(msg[0], 0x01);
    EXPECT_EQ(sim.Get("valve3"), "1");
    ASSERT_TRUE(Read(VALVES, 6));
    EXPECT_EQ(msg[2], 0x01);
}

TEST_F(MDPortDevice, ProgramLoaderTakesFullRecords)
{
    ASSERT_TRUE(sim.Do("mode pgmldr"));
    ASSERT_TRUE(sim.Idle());
    UInt08 record[MDMsg::CAPACITY];
    for (int i = 0; i < MDMsg::CAPACITY; ++i)
        record[i] = UInt08(0xC0 ^ i);
    msg.Setup(0x1FC0, MDMsg::CAPACITY, record);
    ASSERT_TRUE(port.Transceive(msg));
    const std::string line = sim.Requests().back();
    EXPECT_EQ(line.size(), 205u); // the longest request
    EXPECT_EQ(line.substr(0, 20), "W 00001FC0 40 C0 C1 ");
    ASSERT_TRUE(Read(0x1FC0, MDMsg::CAPACITY));
    for (int i = 0; i < MDMsg::CAPACITY; ++i)
        EXPECT_EQ(msg[i], record[i]) << i;
}

// The loader's longest lines on a noisy line at the line's own pace: a
// record is written and read back, and a garbled answer to the read is asked
// for again.
TEST_F(MDPortDevice, ProgramLoaderRecordsOnANoisyLine)
{
    ASSERT_TRUE(Steer("mode pgmldr\nidle\npace 57600\ndribble on\naim R 00001FC0"));
    UInt08 record[MDMsg::CAPACITY];
    for (int i = 0; i < MDMsg::CAPACITY; ++i)
        record[i] = UInt08(0x3C ^ i);
    msg.Setup(0x1FC0, MDMsg::CAPACITY, record);
    ASSERT_TRUE(port.Transceive(msg));
    ASSERT_TRUE(sim.Do("garble 1"));
    msg.Setup(0x1FC0, MDMsg::CAPACITY);
    ASSERT_TRUE(port.Transceive(msg, 2));
    for (int i = 0; i < MDMsg::CAPACITY; ++i)
        EXPECT_EQ(msg[i], record[i]) << i;
    const std::vector<std::string> requests = sim.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1], "R 00001FC0 40");
    EXPECT_EQ(requests[2], "R 00001FC0 40");
}

// A matching answer to a read of 4 pressure bytes, of total characters,
// stretched with leading zeros of the location.
std::string Stretched(size_t total, const std::string& gap = " ")
{
    const std::string tail = "10000800 04 01 02 03 04";
    return "r" + gap + std::string(total - 2 - tail.size(), '0') + tail + "\r";
}

std::string Values(int n, const char* value)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += " "s + value;
    return s;
}

TEST_F(MDPortDevice, AcceptsOnlyMatchingAnswerLines)
{
    // Every candidate is followed by a second, matching answer whose bytes are
    // EE: a skipped candidate shows as EE, an accepted one as its own first
    // byte. Write answers carry no bytes, so a skipped one shows as silence.
    enum Req
    {
        READ4,
        READ20,
        WRITE1
    };
    struct Case
    {
        Req req;
        std::string text;
        bool accepted;
        UInt08 first;
    };
    const Case cases[] = {
        {READ4, "r 10000800 04 01 02 03 04\r", true, 0x01},
        {READ4, "r10000800 04 01 02 03 04\r", true, 0x01},
        {READ4, "r 0010000800 0004 001 2 3 4\r", true, 0x01},
        {READ4, "r 10000800 04 ab Cd ef 00\r", true, 0xAB},
        {READ4, "  \t r \t10000800   04\t\t01 02  03 04 \t \r", true, 0x01},
        {READ4, "r 10000800 04 01 02 03 04\n", true, 0x01},
        {READ4, "r 10000800 04 01 02 03 04\v", true, 0x01},
        {READ4, "r 10000800 04 01 02 03 04\f", true, 0x01},
        {READ4, "r 10000800 04 01 02 03 04\0"s, true, 0x01},
        {READ4, "\r\n\n\v\r  \rr 10000800 04 05 02 03 04\r", true, 0x05},
        {READ4, "R 10000800 04 01 02 03 04\r", false, 0},
        {READ4, "r 10000801 04 01 02 03 04\r", false, 0},
        {READ4, "r 110000800 04 01 02 03 04\r", false, 0}, // beyond 32 bits, 10000800 when cut
        {READ4, "r 10000800 05 01 02 03 04\r", false, 0},
        {READ4, "r 10000800 04 01 02 03\r", false, 0},
        {READ4, "r 10000800 04 01 02 03 04 05\r", false, 0},
        {READ4, "r 10000800 04 01 02 03 100\r", false, 0},
        {READ4, "r 10000800 04 01 02 0G 04\r", false, 0},
        {READ4, "r 10000800 04 01 02 03 04 x\r", false, 0},
        {READ4, "r 10000800 04 01 02 03 04x\r", false, 0},
        {READ4, "w 10000800 04\r", false, 0},
        {READ4, Stretched(240), true, 0x01},
        {READ4, Stretched(241), false, 0},
        {READ4, Stretched(240, "  \t\t  "), true, 0x01}, // blank runs count once
        {READ20, "r 10000800 14" + Values(20, "7") + "\r", true, 0x07},
        {READ20, "r 10000800 14" + Values(19, "7") + "\r", false, 0},
        {READ20, "r 10000800 14" + Values(21, "7") + "\r", false, 0},
        {WRITE1, "w 10000600 01\r", true, 0},
        {WRITE1, "w10000600 1 \r", true, 0},
        {WRITE1, "w 10000600 01 01\r", false, 0},
        {WRITE1, "W 10000600 01\r", false, 0},
        {WRITE1, "r 10000600 01\r", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SimDevice::Escape(c.text));
        const int n = c.req == READ4 ? 4 : c.req == READ20 ? 20 : 1;
        const std::string fallback =
            c.req == WRITE1 ? "" : "r 10000800 " + std::string(n == 4 ? "04" : "14") + Values(n, "EE") + "\r";
        ASSERT_TRUE(sim.Reply(c.text + fallback));
        const bool ok = c.req == WRITE1 ? Write(VALVES, {0x01}) : Read(PRESSURES, n);
        if (c.req == WRITE1) {
            EXPECT_EQ(ok, c.accepted);
            EXPECT_EQ(msg.IsDiscarded(), !c.accepted);
        } else {
            ASSERT_TRUE(ok);
            EXPECT_EQ(msg[0], c.accepted ? c.first : 0xEE);
        }
    }
}

// The line with which the device announces a start, skipped by an exchange,
// is noted once; the other lines a device sends besides its answers are not,
// nor is the one that Flush drops after a start command.
TEST_F(MDPortDevice, NotesTheLineThatAnnouncesAStart)
{
    const struct
    {
        std::string before;
        bool start;
    } cases[] = {
        {"Marlo program loader V1.2\r", true},
        {"Marlo application V5.4\r\n", true},
        {"# Marlo: status 1\r", false},
        {"R 10000800 04\r", false}, // an echo
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SimDevice::Escape(c.before));
        ASSERT_TRUE(sim.Reply(c.before + "r 10000800 04 01 02 03 04\r"));
        ASSERT_TRUE(Read(PRESSURES, 4));
        EXPECT_EQ(port.TakeStartLine(), c.start);
        EXPECT_FALSE(port.TakeStartLine());
    }
    // The device that started afresh lost the request: no answer follows.
    ASSERT_TRUE(sim.Reply("Marlo program loader V1.2\r"));
    EXPECT_FALSE(Read(PRESSURES, 4));
    EXPECT_TRUE(port.TakeStartLine());

    ASSERT_TRUE(sim.Do("send Marlo program loader V1.2\\r\\n"));
    port.Flush();
    EXPECT_FALSE(port.TakeStartLine());
}

TEST_F(MDPortDevice, FailsCleanlyOnEveryDeviceFault)
{
    struct Case
    {
        const char* fault;
        bool answered; // a matching answer comes after all
    };
    const Case cases[] = {
        {"silent 1", false},
        {"garble 1", false},
        {"truncate 1", false},
        {"late 900 1", false}, // far past the time-out, however late the driver looks
        {"disconnect", false},
        {"silent on\nflood on", false},   // never a matching line, never a pause
        {"silent on\ndribble on", false}, // bytes that never end a line
        {"dribble on\ngarble 1", false},  // noise does not make a garbled answer good
        {"junk 6 1", true},
        {"flood on", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        ASSERT_TRUE(Steer(c.fault));
        EXPECT_EQ(Read(PRESSURES, 20), c.answered);
        EXPECT_EQ(msg.IsDiscarded(), !c.answered);
        ASSERT_TRUE(Steer("silent off\nflood off\ndribble off\nconnect\nidle"));
        EXPECT_TRUE(Read(PRESSURES, 20)) << "no recovery";
    }
}

// A noisy line's stray characters, with no line end of their own, come
// between the device's lines and so also just before an answer: the answer
// behind them is read, at the first request.
TEST_F(MDPortDevice, StrayCharactersBeforeAnAnswerAreNoise)
{
    // Every answer waits long enough for a stray character to go ahead of it.
    ASSERT_TRUE(Steer("physics off\nset p1 1.5\nturnaround 60\ndribble on"));
    for (UInt08 state : {0x01, 0x00, 0x01}) {
        SCOPED_TRACE(int(state));
        EXPECT_TRUE(Read(PRESSURES, 20));
        EXPECT_EQ(Long(0), 1500);
        EXPECT_TRUE(Write(VALVES + 2, {state}));
        EXPECT_TRUE(Read(VALVES, 6));
        EXPECT_EQ(msg[2], state);
    }
    EXPECT_EQ(sim.Requests().size(), 9u); // not one of them asked twice
}

// A request that may be repeated goes out once more when its answer is
// lost, garbled, cut or late, within the same exchange; a second failure
// fails the exchange. Lines that never answer and the stray characters of a
// noisy line hold the first try no longer than its half of the exchange, so
// that the repetition still has its time.
TEST_F(MDPortDevice, ARepeatableRequestGoesOutOnceMoreAfterAFailedAnswer)
{
    ASSERT_TRUE(Steer("physics off\nset p1 1.5"));
    struct Case
    {
        const char* fault;
        int attempts;
        bool answered;
        size_t sent;
    };
    const Case cases[] = {
        {"silent 1", 2, true, 2},
        {"garble 1", 2, true, 2},
        {"truncate 1", 2, true, 2},
        {"late 400 1", 2, true, 2}, // long past the first time-out
        {"junk 3 1", 2, true, 1},
        {"silent 2", 2, false, 2},
        {"garble 2", 2, false, 2},
        {"silent 1", 1, false, 1},
        {"silent on\nflood on", 2, false, 2},
        {"flood on\ngarble 1", 2, true, 2},
        {"dribble on\ngarble 1", 2, true, 2},
        {"dribble on\ngarble 2", 2, false, 2},
        {"dribble on\nsilent 1", 2, true, 2},
        {"dribble on\njunk 3 1", 2, true, 1}, // the lines before the answer are skipped as on a quiet line
    };
    for (const Case& c : cases) {
        const std::string what = c.fault + (" x" + std::to_string(c.attempts));
        SCOPED_TRACE(what);
        bool answered = false, steered = true;
        std::vector<std::string> sent;
        Judged(what, [&] {
            steered = Steer(c.fault);
            const size_t before = sim.Requests().size();
            msg.Setup(PRESSURES, 20);
            answered = Timed([&] { return port.Transceive(msg, c.attempts); });
            steered =
                Steer("silent off\nflood off\ndribble off\ngarble 0\ntruncate 0\nlate 0\njunk 0\nidle") &&
                steered;
            const std::vector<std::string> requests = sim.Requests();
            sent.assign(requests.begin() + long(before), requests.end());
            return steered && answered == c.answered && (!answered || Long(0) == 1500) &&
                   sent.size() == c.sent;
        });
        ASSERT_TRUE(steered);
        EXPECT_EQ(answered, c.answered);
        if (answered) {
            EXPECT_EQ(Long(0), 1500);
        }
        EXPECT_EQ(sent, std::vector<std::string>(c.sent, "R 10000800 14"));
    }
    // A write likewise, with the bytes it was sent with.
    const struct
    {
        const char* fault;
        UInt08 state;
        const char* request;
    } writes[] = {
        {"silent 1", 0x01, "W 10000602 01 01"},
        {"dribble on\ngarble 1", 0x00, "W 10000602 01 00"},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.fault);
        bool answered = false, steered = true;
        std::vector<std::string> sent;
        Judged(w.fault, [&] {
            steered = Steer(w.fault);
            const size_t before = sim.Requests().size();
            msg.Setup(VALVES + 2, 1, &w.state);
            answered = Timed([&] { return port.Transceive(msg, 2); });
            steered = Steer("dribble off\nsilent off\ngarble 0\nidle") && steered;
            const std::vector<std::string> requests = sim.Requests();
            sent.assign(requests.begin() + long(before), requests.end());
            return steered && answered && sent == std::vector<std::string>(2, w.request);
        });
        ASSERT_TRUE(steered);
        EXPECT_TRUE(answered);
        EXPECT_EQ(msg[0], w.state);
        EXPECT_EQ(sent, std::vector<std::string>(2, w.request));
        EXPECT_EQ(sim.Get("valve3"), std::to_string(w.state));
    }
}

// The line's rule is per byte, and every answer that keeps it is taken: after
// an echo, with pauses inside the answer, from a device that sends its
// characters slowly, also after a long request's own time on the wire, and
// behind lines that hold the first try of a repeatable request for its half
// of the exchange. Stray characters hold a garbled answer's attempt no longer
// than that half, so a request that may be repeated goes out once more. Each
// device is tried with the exchanges of the program on a line at its own
// pace: a poll and a loader record's read-back (which the driver repeats), a
// command and the loader record's write (which it does not).
//
// Every device keeps the rule by 90 ms and more, and its answers mostly end
// long after one line's time from the request (ANSWER_TIME), by which a rule
// for the whole answer would have them end. A busy machine may still keep
// the simulated device from its work for longer: an exchange whose device
// was held up beyond that room is no evidence either way, and is reported,
// not judged; a run that can judge too few of them shows nothing and fails.
TEST_F(MDPortDevice, EveryAnswerThatKeepsTheLinesRuleIsTaken)
{
    const struct
    {
        const char* what;
        const char* commands;
        int garbles; // answers garbled in a row
    } devices[] = {
        {"an echo, the answer 100 ms after it with 3 pauses of 90 ms inside",
         "echo on\nturnaround 100\npause 90 on 3", 0},
        {"a status line 100 ms after the request, the answer 110 ms after it with 2 pauses of 90 ms inside",
         "turnaround 100\njunk 1 on\nlate 110 on\npause 90 on 2", 0},
        {"a slow echo (1 ms a character), the answer 100 ms after it with 2 pauses of 90 ms inside",
         "spread 1000\necho on\nturnaround 100\npause 90 on 2", 0},
        {"3 pauses of 90 ms inside the answer, 100 ms after the request", "turnaround 100\npause 90 on 3", 0},
        {"3 ms a character, the answer 100 ms after the request", "spread 3000\nturnaround 100", 0},
        // A read's answer comes after some 0.35 s of other lines and is on
        // its way at half the exchange's time.
        {"1 ms a character, 20 other lines, then the answer with a pause of 100 ms inside",
         "spread 1000\naim R\njunk 20 1\npause 100 on", 0},
        {"noise, an echo, the answer 100 ms after it with 3 pauses of 90 ms inside",
         "dribble on\necho on\nturnaround 100\npause 90 on 3", 0},
        {"noise, one garbled answer", "dribble on\ngarble 1", 1},
        {"noise, two garbled answers", "dribble on\ngarble 2", 2},
    };
    UInt08 record[MDMsg::CAPACITY];
    std::string recordLine = "W 00001FC0 40";
    for (int i = 0; i < MDMsg::CAPACITY; ++i) {
        record[i] = UInt08(0x5A ^ i);
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", record[i]);
        recordLine += hex;
    }
    const UInt08 command = 0x5E;
    struct Kind
    {
        const char* what;
        const char* mode;
        std::function<void(MDMsg&)> setup;
        int attempts;
        std::string line;
        std::function<void(const MDMsg&)> check;
    };
    const Kind kinds[] = {
        {"poll", "appl", [](MDMsg& m) { m.Setup(PRESSURES, 20); }, 2, "R 10000800 14",
         [this](const MDMsg&) { EXPECT_EQ(Long(0), 1500); }},
        {"command", "appl", [&](MDMsg& m) { m.Setup(0x10000300, 1, &command); }, 1, "W 10000300 01 5E",
         nullptr},
        {"loader record", "pgmldr", [&](MDMsg& m) { m.Setup(0x1FC0, MDMsg::CAPACITY, record); }, 1,
         recordLine, nullptr},
        {"its read-back", "pgmldr", [](MDMsg& m) { m.Setup(0x1FC0, MDMsg::CAPACITY); }, 2, "R 00001FC0 40",
         [&](const MDMsg& m) {
             for (int i = 0; i < MDMsg::CAPACITY; ++i)
                 EXPECT_EQ(m[i], record[i]) << i;
         }},
    };
    // Each thing the simulator does (taking a request in, sending a
    // character) comes at most its lag and its round of 20 ms late, and the
    // first wait of an answer has two of them at its end: 2 * (25 + 20) ms
    // stays within the room of 90 ms.
    const int lagRoom = 25; // ms
    int heldUp = 0, judged = 0;
    ASSERT_TRUE(Steer("physics off\nset p1 1.5\npace 57600"));
    for (const Kind& k : kinds) {
        ASSERT_TRUE(Steer("mode "s + k.mode + "\nidle"));
        for (const auto& d : devices) {
            const std::string what = k.what + " from "s + d.what;
            SCOPED_TRACE(what);
            ASSERT_TRUE(Steer(d.commands));
            Lag(); // counts from here
            const size_t before = sim.Requests().size();
            k.setup(msg);
            const bool answered = port.Transceive(msg, k.attempts);
            ASSERT_TRUE(Steer("echo off\npause 0\nspread 0\nturnaround 0\njunk 0\nlate 0\naim off\ndribble "
                              "off\ngarble 0\nidle"));
            const int lag = Lag();
            if (lag > lagRoom) {
                std::printf("Not judged, the simulated device was held up %d ms: %s\n", lag, what.c_str());
                RecordProperty("heldUp" + std::to_string(++heldUp), what);
                continue;
            }
            ++judged;
            EXPECT_EQ(answered, d.garbles < k.attempts);
            if (answered && k.check)
                k.check(msg);
            const std::vector<std::string> requests = sim.Requests();
            EXPECT_EQ(std::vector<std::string>(requests.begin() + long(before), requests.end()),
                      std::vector<std::string>(size_t(std::min(d.garbles + 1, k.attempts)), k.line));
        }
    }
    const int rows = int(std::size(kinds) * std::size(devices));
    std::printf("%d exchanges, %d judged, %d held up\n", rows, judged, heldUp);
    EXPECT_GE(judged, rows * 3 / 4) << "too few exchanges judged";
}

// Flush drops the line a device sends while it starts; a line that never
// ends, the stray characters of a noisy line, does not hold it.
TEST_F(MDPortDevice, FlushEndsOnANoisyLine)
{
    ASSERT_TRUE(sim.Do("dribble on"));
    std::atomic<bool> flushed{false};
    std::thread flusher([&] {
        port.Flush();
        flushed = true;
    });
    // A bound against hanging, not a measure of speed: Flush waits far less.
    for (int i = 0; i < 1000 && !flushed; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const bool ended = flushed;
    // A Flush that still waits ends at a line end.
    ASSERT_TRUE(Steer("dribble off\nsend \\r\\n"));
    flusher.join();
    EXPECT_TRUE(ended);
}

// An answer that comes after its exchange gave up stays in the input; it
// must not pass for the answer of the next, identical request.
TEST_F(MDPortDevice, LateAnswerIsNotTakenForTheNextOne)
{
    ASSERT_TRUE(sim.Do("physics off"));
    ASSERT_TRUE(sim.Do("set p1 1"));
    // Far past the attempt's time: a late turn of the driver on a busy
    // machine takes what came meanwhile, and must not meet it.
    ASSERT_TRUE(sim.Do("late 900 1"));
    EXPECT_FALSE(Read(PRESSURES, 20));
    ASSERT_TRUE(sim.Do("set p1 2"));
    ASSERT_TRUE(sim.Idle()); // the stale answer is now waiting in the input
    ASSERT_TRUE(Read(PRESSURES, 20));
    EXPECT_EQ(Long(0), 2000);
}

// A signal while the answer is awaited (a child process of the program
// ending, with a handler that does not restart the call) interrupts the wait,
// not the exchange. A handler that keeps the thread away until past the
// answer's time stands for a late turn on a busy machine: the answer that
// came meanwhile is still taken.
TEST_F(MDPortDevice, ASignalDuringTheWaitIsNoFailure)
{
    static std::atomic<int> awayMs{0};
    struct sigaction act = {}, old = {};
    act.sa_handler = [](int) {
        // Only what a signal handler may call.
        const int saved = errno;
        const int ms = awayMs;
        timespec away = {ms / 1000, long(ms % 1000) * 1000000L};
        while (ms > 0 && ::nanosleep(&away, &away) != 0 && errno == EINTR) {
        }
        errno = saved;
    };
    ASSERT_EQ(::sigaction(SIGUSR1, &act, &old), 0); // no SA_RESTART
    for (int away : {0, MDPort::ANSWER_TIME + 100}) {
        SCOPED_TRACE(away);
        awayMs = away;
        const bool read = Judged("away " + std::to_string(away), [&] {
            // The answer keeps the line's rule by far; the signal comes
            // before it.
            if (!sim.Do("late 60 1"))
                return false;
            const pthread_t reader = ::pthread_self();
            std::thread signaller([reader] {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ::pthread_kill(reader, SIGUSR1);
            });
            const bool answered = Timed([&] { return Read(PRESSURES, 20); });
            signaller.join();
            const bool steered = sim.Do("late 0") && sim.Idle();
            return answered && steered;
        });
        EXPECT_TRUE(read);
    }
    ::sigaction(SIGUSR1, &old, nullptr);
}

TEST_F(MDPortDevice, DiscardedMessageSendsNothing)
{
    MDMsg nothing;
    EXPECT_FALSE(port.Transceive(nothing));
    EXPECT_TRUE(nothing.IsDiscarded());
    ASSERT_TRUE(sim.Idle());
    EXPECT_TRUE(sim.Received().empty());
}

TEST_F(MDPortDevice, ClosedPortSendsNothing)
{
    port.Close();
    EXPECT_FALSE(Read(PRESSURES, 20));
    EXPECT_TRUE(msg.IsDiscarded());
    // Open again, the line works as before.
    ASSERT_TRUE(port.Open(Platform::BoardPath("/dev/ttymxc0")));
    EXPECT_TRUE(Read(PRESSURES, 20));
    EXPECT_EQ(sim.Requests().size(), 1u);
}

// Two ports on two devices, exchanging at the same time on two threads: each
// port receives its lines into its own buffer.
TEST(MDPortDevices, TwoPortsExchangeAtTheSameTime)
{
    BoardRoot root;
    root.MakeDir("a");
    root.MakeDir("b");
    SimDevice simA(PRODUCT_NAME, root("a"), "physics off\nset p1 1.111");
    SimDevice simB(PRODUCT_NAME, root("b"), "physics off\nset p1 2.222");
    ASSERT_TRUE(simA.Started());
    ASSERT_TRUE(simB.Started());
    MDPort a, b;
    ASSERT_TRUE(a.Open(simA.LinkPath().c_str()));
    ASSERT_TRUE(b.Open(simB.LinkPath().c_str()));
    auto run = [](const MDPort& port, VZ::SInt32 p1, int& good) {
        for (int i = 0; i < 100; ++i) {
            MDMsg msg;
            msg.Setup(PRESSURES, 20);
            if (port.Transceive(msg) &&
                VZ::SInt32(VZ::MakeLong(VZ::MakeWord(msg[0], msg[1]), VZ::MakeWord(msg[2], msg[3]))) == p1)
                ++good;
        }
    };
    int goodA = 0, goodB = 0;
    std::thread ta(run, std::cref(a), 1111, std::ref(goodA));
    std::thread tb(run, std::cref(b), 2222, std::ref(goodB));
    ta.join();
    tb.join();
    EXPECT_EQ(goodA, 100);
    EXPECT_EQ(goodB, 100);
}

} // namespace
