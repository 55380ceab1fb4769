// The simulated device on its own, over a raw pseudo-terminal: what it
// answers, what it refuses, how its state moves, and how it is steered.
#include "BoardRoot.h"
#include "SimDevice.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// The program's end of the line, without any of the program's code.
class RawLine
{
public:
    explicit RawLine(const std::string& path) : fd(::open(path.c_str(), O_RDWR | O_NOCTTY))
    {
        termios tio;
        if (fd >= 0 && ::tcgetattr(fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ~RawLine()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool IsOpen() const { return fd >= 0; }
    // Drops what has arrived and not been read, as the program does before
    // each request.
    void Discard() { ::tcflush(fd, TCIFLUSH); }
    void Write(const std::string& s) { ASSERT_EQ(::write(fd, s.data(), s.size()), ssize_t(s.size())); }
    // Everything that arrives until the line has been quiet for ms.
    std::string Drain(int ms)
    {
        std::string s;
        char buf[256];
        pollfd p = {fd, POLLIN, 0};
        while (::poll(&p, 1, ms) > 0) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            s.append(buf, size_t(n));
        }
        return s;
    }
    // Everything that arrives within ms (a line that is never quiet).
    std::string During(int ms)
    {
        std::string s;
        char buf[256];
        pollfd p = {fd, POLLIN, 0};
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (auto now = std::chrono::steady_clock::now(); now < end; now = std::chrono::steady_clock::now()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            if (::poll(&p, 1, int(left) + 1) <= 0)
                continue;
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            s.append(buf, size_t(n));
        }
        return s;
    }

    // One answer line, however long a busy machine keeps the device from it
    // (at most ms); what came so far when it does not end.
    std::string Answer(int ms = 10000)
    {
        std::string s;
        char buf[256];
        pollfd p = {fd, POLLIN, 0};
        while (s.find("\r\n") == std::string::npos && ::poll(&p, 1, ms) > 0) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            s.append(buf, size_t(n));
        }
        return s;
    }

private:
    int fd;
};

class MarloSimDevice : public ::testing::Test
{
protected:
    void Start(const std::string& product, const std::string& scenario = "")
    {
        line.reset();
        sim.reset();
        sim.reset(new SimDevice(product, root.Path(), scenario));
        ASSERT_TRUE(sim->Started());
        line.reset(new RawLine(sim->LinkPath()));
        ASSERT_TRUE(line->IsOpen());
    }
    // Sends one request and returns what the device sent back once it has
    // dealt with it ("" when it stayed silent).
    std::string Ask(const std::string& request) { return AskRaw(request + "\r"); }
    // The same for bytes that end a line in any way.
    std::string AskRaw(const std::string& bytes)
    {
        const size_t before = sim->Received().size();
        line->Write(bytes);
        EXPECT_TRUE(Logged(before));
        EXPECT_TRUE(sim->Idle());
        return line->Drain(20);
    }
    // Waits until the request log holds more than before lines.
    bool Logged(size_t before)
    {
        for (int i = 0; i < 2000; ++i) {
            if (sim->Received().size() > before)
                return true;
            ::poll(nullptr, 0, 1);
        }
        return false;
    }

    BoardRoot root;
    std::unique_ptr<SimDevice> sim;
    std::unique_ptr<RawLine> line;
};

TEST_F(MarloSimDevice, StartsForEveryProductWithItsIdentity)
{
    // The product decides the identity and the entries beyond the common map:
    // the Novec 4710 record, the He record and the calibration-table byte,
    // which the firmware of Pellix and Tavrin keeps (Pellix writes it though
    // its own map has no entry for it).
    struct Case
    {
        const char* product;
        const char* identity;
        bool novec, he, calibration;
    };
    const Case cases[] = {
        {"Orvane", "r FFFFFFF0 04 10 54 11 20\r\n", false, false, false},
        {"Pellix", "r FFFFFFF0 04 37 63 11 20\r\n", true, false, true},
        {"Tavrin", "r FFFFFFF0 04 37 63 11 20\r\n", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Start(c.product);
        EXPECT_EQ(Ask("R FFFFFFF0 04"), c.identity);
        EXPECT_EQ(Ask("R 10001B00 01"), c.novec ? "r 10001B00 01 0A\r\n" : "");
        EXPECT_EQ(Ask("R 10001D00 01"), c.he ? "r 10001D00 01 0C\r\n" : "");
        EXPECT_EQ(Ask("R 10000A20 01"), c.calibration ? "r 10000A20 01 00\r\n" : "");
        EXPECT_EQ(Ask("W 10000A20 01 01"), c.calibration ? "w 10000A20 01\r\n" : "");
    }
}

TEST_F(MarloSimDevice, RefusesWhatTheDeviceWouldNotAccept)
{
    Start("Orvane");
    std::string spareRecord = "W 10001600 20 05";
    for (int i = 1; i < 32; ++i)
        spareRecord += " 00";
    const std::string refused[] = {
        "r 10000800 14",                      // lower-case command
        "R 10000800 20",                      // 32 bytes: past the end of the pressures
        "R 10000800 00",                      // no bytes
        "R 10000800 41",                      // more than a message carries
        "R 1000080 14",                       // seven digits
        "R  10000800 14",                     // two blanks
        "R 10000800 14 00",                   // data on a read
        "R 10000a00 02",                      // lower-case digits
        "W 10000100 01 00",                   // read-only supply
        "R 10000300 01",                      // write-only command
        "W 10000600 01 02",                   // a valve is open or closed
        "W 10000600 02 01",                   // one data byte short
        "W 10000600 01 01 01",                // one too many
        "W 10000300 01 41",                   // home positions take only '^'
        "W 10000200 07 07 E8 02 1E 00 00 00", // 30 February
        "R 10000A20 01",                      // a gap in this product
        spareRecord,                          // the spare sensor is not plugged
    };
    for (const std::string& r : refused) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Ask(r), "");
    }
    // Still answering, and every line is in the request log.
    EXPECT_EQ(Ask("R 10000900 01"), "r 10000900 01 0A\r\n");
    EXPECT_EQ(sim->Requests().size(), std::size(refused) + 1);
    EXPECT_EQ(sim->Requests()[4], "R 1000080 14");
}

TEST_F(MarloSimDevice, CommandsActOnTheDevice)
{
    Start("Orvane");
    struct Step
    {
        const char* request;
        const char* answer;
    };
    const Step steps[] = {
        {"W 10000600 06 01 01 00 01 00 01", "w 10000600 06\r\n"},
        {"W 10000700 01 01", "w 10000700 01\r\n"},
        {"W 10000A00 02 01 01", "w 10000A00 02\r\n"},
        // Home: every valve closed, compressor and the fan-driven valve off.
        {"W 10000300 01 5E", "w 10000300 01\r\n"},
        {"R 10000600 06", "r 10000600 06 00 00 00 00 00 00\r\n"},
        {"R 10000700 01", "r 10000700 01 00\r\n"},
        {"R 10000A00 02", "r 10000A00 02 00 01\r\n"},
        // A sensor profile is taken, the measured value stays the device's.
        {"W 10001300 20 02 21 00 00 FF C4 00 14 07 E7 03 0E 41 42 00 00 00 00 00 00 0E 42 07 E8 01 02 01 6D "
         "00 00 00 00",
         "w 10001300 20\r\n"},
        {"R 10001300 20", "r 10001300 20 02 21 00 00 FF C4 00 14 07 E7 03 0E 41 42 00 00 00 00 00 00 0E 42 "
                          "07 E8 01 02 01 6D FF FF 63 C0\r\n"},
        // A cleared clock reads as unknown until it is set again.
        {"W 10000200 07 FF FF FF FF FF FF FF", "w 10000200 07\r\n"},
        {"R 10000200 07", "r 10000200 07 FF FF FF FF FF FF FF\r\n"},
        {"W 10002002 04 00 00 00 00", "w 10002002 04\r\n"},
        {"R 10002000 06", "r 10002000 06 00 0C 00 00 00 00\r\n"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.request);
        EXPECT_EQ(Ask(s.request), s.answer);
    }
    EXPECT_EQ(sim->Get("rtc"), "invalid");
}

// Two records of 64 bytes from location 0: a whole image of 128 bytes.
std::string Record(int index)
{
    char head[32];
    std::snprintf(head, sizeof head, "W %08X 40", index * 64);
    std::string r = head;
    for (int i = 0; i < 64; ++i) {
        char b[4];
        std::snprintf(b, sizeof b, " %02X", (index * 64 + i) & 0xFF);
        r += b;
    }
    return r;
}

TEST_F(MarloSimDevice, ProgramLoaderWritesTheImageAndStartsIt)
{
    Start("Pellix", "set applvers 6.1\nset imagevers 6.3\nset imagesize 128");
    EXPECT_EQ(Ask("W FFFFFFF9 01 5E"), "w FFFFFFF9 01\r\nMarlo program loader V1.2\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 04"), "r FFFFFFF0 04 0E 12 11 20\r\n");
    EXPECT_EQ(Ask("R 10000800 04"), ""); // no memory map in the loader
    EXPECT_EQ(Ask("W 00000040 03 11 22 33"), "w 00000040 03\r\n");
    EXPECT_EQ(Ask("R 0000003F 05"), "r 0000003F 05 FF 11 22 33 FF\r\n");

    // An interrupted upgrade: part of an image replaced the application, so
    // the loader stays, also when the device is switched on again.
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0F\r\n");
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\n");
    EXPECT_EQ(sim->Get("mode"), "pgmldr");
    ASSERT_TRUE(sim->Do("disconnect"));
    ASSERT_TRUE(sim->Do("connect"));
    EXPECT_EQ(line->Drain(50), "Marlo program loader V1.2\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0F\r\n");

    // The whole image, one record written twice as verifying does: the
    // application starts and reports the version of the image.
    EXPECT_EQ(Ask(Record(0)), "w 00000000 40\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0F\r\n");
    EXPECT_EQ(Ask(Record(1)), "w 00000040 40\r\n");
    EXPECT_EQ(Ask(Record(1)), "w 00000040 40\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0E\r\n");
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\nMarlo application V6.3\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 04"), "r FFFFFFF0 04 37 63 11 20\r\n");

    // Without a valid application the loader says so and stays.
    ASSERT_TRUE(sim->Do("set appvalid 0"));
    ASSERT_TRUE(sim->Do("mode pgmldr"));
    line->Drain(20);
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0F\r\n");
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\n");
    EXPECT_EQ(sim->Get("mode"), "pgmldr");

    // Without a loader module the start command changes nothing.
    ASSERT_TRUE(sim->Do("set loader 0"));
    ASSERT_TRUE(sim->Do("mode appl"));
    line->Drain(20);
    EXPECT_EQ(Ask("W FFFFFFF9 01 5E"), "w FFFFFFF9 01\r\n");
    EXPECT_EQ(sim->Get("mode"), "appl");
}

// The faults of an upgrade, aimed at one record of the loader's image:
// refused writes, wrong read-backs, and an application that does not start.
TEST_F(MarloSimDevice, ProgramLoaderFaultsOfOneRecord)
{
    Start("Orvane", "set imagesize 128");
    EXPECT_EQ(Ask("W FFFFFFF9 01 5E"), "w FFFFFFF9 01\r\nMarlo program loader V1.2\r\n");
    ASSERT_TRUE(sim->Do("noack 40 2"));
    ASSERT_TRUE(sim->Do("badread 40 1"));
    // Two writes go unanswered and are not taken; other records are not hit.
    EXPECT_EQ(Ask("W 00000040 02 11 22"), "");
    EXPECT_EQ(Ask("W 00000000 01 33"), "w 00000000 01\r\n");
    EXPECT_EQ(Ask("R 00000040 02"), "r 00000040 02 00 FF\r\n"); // the bad read: FF inverted
    EXPECT_EQ(Ask("W 00000040 02 11 22"), "");
    EXPECT_EQ(Ask("W 00000040 02 11 22"), "w 00000040 02\r\n");
    EXPECT_EQ(Ask("R 00000040 02"), "r 00000040 02 11 22\r\n");
    ASSERT_TRUE(sim->Do("badread 40 on"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ask("R 00000040 02"), "r 00000040 02 EE 22\r\n") << i;
    ASSERT_TRUE(sim->Do("badread 40 off"));
    EXPECT_EQ(Ask("R 00000040 02"), "r 00000040 02 11 22\r\n");
    EXPECT_EQ(sim->Command("noack zz 1"), "error bad arguments");

    // A whole image, but the application does not start: the start command
    // is acknowledged and the loader stays, also after switching on again.
    ASSERT_TRUE(sim->Do("fail appl on"));
    EXPECT_EQ(Ask(Record(0)), "w 00000000 40\r\n");
    EXPECT_EQ(Ask(Record(1)), "w 00000040 40\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0E\r\n");
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\n");
    EXPECT_EQ(sim->Get("mode"), "pgmldr");
    ASSERT_TRUE(sim->Do("disconnect"));
    ASSERT_TRUE(sim->Do("connect"));
    EXPECT_EQ(line->Drain(50), "Marlo program loader V1.2\r\n");
    ASSERT_TRUE(sim->Do("fail appl off"));
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\nMarlo application V5.4\r\n");
}

// The power fails while a record is written: the device starts afresh and
// says so, and its loader needs a whole image again, though its memory still
// holds what came before the cut (a read-back of it passes).
TEST_F(MarloSimDevice, APowerCutDuringAnUpgradeNeedsTheWholeImageAgain)
{
    Start("Orvane", "set imagesize 192");
    EXPECT_EQ(Ask("W FFFFFFF9 01 5E"), "w FFFFFFF9 01\r\nMarlo program loader V1.2\r\n");
    ASSERT_TRUE(sim->Do("powercut 40 1"));
    EXPECT_EQ(Ask(Record(0)), "w 00000000 40\r\n");
    EXPECT_EQ(Ask(Record(1)), "Marlo program loader V1.2\r\n");
    EXPECT_EQ(sim->Get("mode"), "pgmldr");
    // The rest of the image: the application stays invalid.
    EXPECT_EQ(Ask(Record(1)), "w 00000040 40\r\n");
    EXPECT_EQ(Ask(Record(2)), "w 00000080 40\r\n");
    EXPECT_EQ(Ask("R 00000000 01"), "r 00000000 01 00\r\n");
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0F\r\n");
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\n");
    EXPECT_EQ(sim->Get("mode"), "pgmldr");
    // The whole image from its first record: valid, and it starts.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Ask(Record(i)), "w " + Record(i).substr(2, 11) + "\r\n") << i;
    EXPECT_EQ(Ask("R FFFFFFF0 01"), "r FFFFFFF0 01 0E\r\n");
    EXPECT_EQ(Ask("W FFFFFFF8 01 5E"), "w FFFFFFF8 01\r\nMarlo application V5.4\r\n");

    // Before the first record is taken the old application is still valid:
    // the device starts it.
    ASSERT_TRUE(sim->Do("mode pgmldr"));
    line->Drain(20);
    ASSERT_TRUE(sim->Do("powercut 0 1"));
    EXPECT_EQ(Ask(Record(0)), "Marlo application V5.4\r\n");
    EXPECT_EQ(sim->Get("mode"), "appl");
}

TEST_F(MarloSimDevice, PowersDownAndComesBack)
{
    Start("Tavrin");
    // The power-down command belongs to the application's map: the program
    // loader does not take it.
    ASSERT_TRUE(sim->Do("mode pgmldr"));
    line->Drain(20);
    EXPECT_EQ(Ask("W FFFFFFFA 01 00"), "");
    EXPECT_EQ(sim->Get("mode"), "pgmldr");
    ASSERT_TRUE(sim->Do("mode appl"));
    line->Drain(20);
    EXPECT_EQ(Ask("W FFFFFFFA 01 00"), "w FFFFFFFA 01\r\n");
    for (int i = 0; i < 1000 && sim->Get("mode") != "off"; ++i)
        ::poll(nullptr, 0, 2);
    EXPECT_EQ(Ask("R 10000900 01"), "");
    ASSERT_TRUE(sim->Do("connect"));
    EXPECT_EQ(line->Drain(50), "Marlo application V6.3\r\n");
    EXPECT_EQ(Ask("R 10000900 01"), "r 10000900 01 0A\r\n");
}

TEST_F(MarloSimDevice, AnswersARequestAtItsCR)
{
    Start("Orvane");
    struct Case
    {
        std::string sent;
        const char* logged;
        bool answered;
    };
    // The device answers at the CR that ends the text; the CR and LF after
    // it end the same line and ask nothing more. Text ended by an LF is no
    // request.
    const Case cases[] = {
        {"R 10000900 01\r", "R 10000900 01\\r", true},
        {"R 10000900 01\n", "R 10000900 01\\n", false},
        {"R 10000900 01\r\n", "R 10000900 01\\r\\n", true},
        {"R 10000900 01\n\r", "R 10000900 01\\n\\r", false},
        {"R 10000900 01\r\r", "R 10000900 01\\r\\r", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        EXPECT_EQ(AskRaw(c.sent), c.answered ? "r 10000900 01 0A\r\n" : "");
        EXPECT_EQ(sim->Received().back(), c.logged);
    }
    EXPECT_EQ(sim->Requests(), std::vector<std::string>(3, "R 10000900 01"));
}

// The line is judged on the byte stream: a CR and an LF that come in two
// writes, with a pause between, end one line with one answer, as when they
// come together.
TEST_F(MarloSimDevice, LineEndSplitAcrossWritesIsOneLine)
{
    Start("Orvane");
    EXPECT_EQ(AskRaw("R 10000900 01\r"), "r 10000900 01 0A\r\n");
    const size_t lines = sim->Received().size();
    line->Write("\n");
    for (int i = 0; i < 2000 && sim->Received().back() != "R 10000900 01\\r\\n"; ++i)
        ::poll(nullptr, 0, 1);
    EXPECT_EQ(sim->Received().back(), "R 10000900 01\\r\\n");
    EXPECT_EQ(sim->Received().size(), lines);
    // The next request is a line of its own, answered once.
    EXPECT_EQ(Ask("R 10000900 01"), "r 10000900 01 0A\r\n");
    EXPECT_EQ(line->Drain(50), "");
    EXPECT_EQ(sim->Received(), (std::vector<std::string>{"R 10000900 01\\r\\n", "R 10000900 01\\r"}));
    EXPECT_EQ(sim->Requests(), std::vector<std::string>(2, "R 10000900 01"));
}

// A noisy line's stray characters keep their pace also while an answer
// waits for its turn, so that one comes just before the answer; none comes
// inside it.
TEST_F(MarloSimDevice, DribbleGoesBetweenLinesAndBeforeAnAnswer)
{
    Start("Orvane", "turnaround 60\npace 57600\ndribble on");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        line->Discard();
        line->Write("R 10000900 01\r");
        // A busy machine may hand over the next stray character with the
        // answer's line: what follows its line end is the next noise.
        const std::string got = line->Answer();
        const size_t lineEnd = got.find("\r\n");
        ASSERT_NE(lineEnd, std::string::npos) << got;
        const std::string received = got.substr(0, lineEnd + 2);
        EXPECT_EQ(got.find_first_not_of('x', lineEnd + 2), std::string::npos) << got;
        const std::string answer = "r 10000900 01 0A\r\n";
        ASSERT_GT(received.size(), answer.size());
        EXPECT_EQ(received.substr(received.size() - answer.size()), answer);
        EXPECT_EQ(received.find_first_not_of('x'), received.size() - answer.size());
    }
    // The noise goes on after the answer, so the line is never quiet.
    const std::string after = line->During(300);
    EXPECT_FALSE(after.empty());
    EXPECT_EQ(after.find_first_not_of('x'), std::string::npos);
}

// A device that echoes, pauses inside its answer or sends slowly: each takes
// the requests it is aimed at, the echo comes first and the answer's delay
// counts from the echo's end; other lines go ahead of a late answer. Only
// lower bounds of time are checked: a busy machine delays the device, it
// never hurries it.
TEST_F(MarloSimDevice, EchoesPausesAndSendsSlowlyOnCommand)
{
    Start("Orvane", "pace 57600");
    const std::string request = "R 10000900 01", answer = "r 10000900 01 0A\r\n";
    const std::string echoed = request + "\r\n" + answer;
    const struct
    {
        const char* commands;
        std::string first, second; // what two requests in a row get back
        int atLeastMs;             // from the first request to its answer's end
    } cases[] = {
        {"echo 1", echoed, answer, 0},
        {"echo on\nturnaround 120", echoed, echoed, 120},
        {"pause 150", answer, answer, 150},
        {"pause 100 on\nturnaround 50", answer, answer, 150},
        {"pause 60 1 3", answer, answer, 180}, // three stops in one answer
        {"spread 10000", answer, answer, 10 * int(answer.size() - 1)},
        {"echo on\naim W", answer, answer, 0},
        {"junk 1 1\nlate 120", "# Marlo: status 0\r\n" + answer, answer, 120}, // other lines come first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        const std::string commands = c.commands;
        for (size_t at = 0, end = 0; end != std::string::npos; at = end + 1) {
            end = commands.find('\n', at);
            ASSERT_TRUE(sim->Do(commands.substr(at, end - at)));
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Ask(request), c.first);
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.atLeastMs));
        EXPECT_EQ(Ask(request), c.second);
        for (const char* off : {"echo off", "pause 0", "spread 0", "turnaround 0", "late 0", "aim off"})
            ASSERT_TRUE(sim->Do(off));
    }
    for (const char* bad : {"echo maybe", "pause", "pause x", "pause 60 1 0", "pause 60 1 10", "spread -1"})
        EXPECT_FALSE(sim->Do(bad)) << bad;
}

// A scripted device: each of the next requests gets exactly its script's
// bytes, each not before its time after the request's end on the wire and
// ahead of what is queued for later; a request without a script left gets
// the device's own answer, an empty script none. "script off" drops what is
// left. Only lower bounds of time are checked: a busy machine delays the
// device, it never hurries it.
TEST_F(MarloSimDevice, PlaysAScriptedDeviceExactly)
{
    Start("Orvane", "pace 57600\necho on");
    const std::string request = "R 10000900 01", answer = "r 10000900 01 0A\r\n";
    ASSERT_TRUE(sim->Do("script 0 x 50.5 r\\x2010000900 150 \\x2001\\x200A\\r\\n 700 #late"));
    ASSERT_TRUE(sim->Do("script 20 second\\r\\n"));
    ASSERT_TRUE(sim->Do("script"));
    const auto start = std::chrono::steady_clock::now();
    line->Write(request + "\r");
    // Nothing of the device's own, not even its echo.
    EXPECT_EQ(line->Answer(), "xr 10000900 01 0A\r\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    // The repetition's script leaves ahead of the first one's late bytes.
    line->Write(request + "\r");
    EXPECT_EQ(line->Answer(), "second\r\n");
    EXPECT_EQ(line->Drain(800), "#late");
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(700));
    EXPECT_EQ(Ask(request), ""); // the empty script
    EXPECT_EQ(Ask(request), request + "\r\n" + answer);
    // What is left goes with "script off", queued bytes included.
    ASSERT_TRUE(sim->Do("script 100 left"));
    ASSERT_TRUE(sim->Do("script 0 unused"));
    const size_t before = sim->Received().size();
    line->Write(request + "\r");
    ASSERT_TRUE(Logged(before));
    ASSERT_TRUE(sim->Do("script off"));
    EXPECT_EQ(line->Drain(300), "");
    EXPECT_EQ(Ask(request), request + "\r\n" + answer);
    // Aimed, a script waits for its request.
    ASSERT_TRUE(sim->Do("echo off"));
    ASSERT_TRUE(sim->Do("aim R 10000800"));
    ASSERT_TRUE(sim->Do("script 0 aimed\\r\\n"));
    EXPECT_EQ(Ask(request), answer);
    EXPECT_EQ(Ask("R 10000800 01"), "aimed\r\n");
    for (const char* bad : {"script 10", "script x a", "script -5 a", "script 10 \\xZZ", "script 1 a 2"})
        EXPECT_FALSE(sim->Do(bad)) << bad;
}

// The stray characters of a noisy line may be any given ones, in turn.
TEST_F(MarloSimDevice, DribblesTheCharactersGiven)
{
    Start("Orvane", "dribble on r\\x21");
    const std::string noise = line->During(400);
    ASSERT_GE(noise.size(), 4u) << noise;
    EXPECT_EQ(noise.find_first_not_of("r!"), std::string::npos) << noise;
    EXPECT_NE(noise.find("r!"), std::string::npos) << noise;
    ASSERT_TRUE(sim->Do("dribble off"));
    line->Drain(100);
    ASSERT_TRUE(sim->Do("dribble on"));
    const std::string x = line->During(200);
    EXPECT_EQ(x.find_first_not_of('x'), std::string::npos) << x;
    EXPECT_FALSE(sim->Do("dribble on \\xZZ"));
}

// The simulator tells how long the machine kept it from its work: a stop
// shows, less the simulator's own round.
TEST_F(MarloSimDevice, TellsHowLongItWasHeldUp)
{
    Start("Orvane");
    ASSERT_GE(sim->Lag(), 0);
    ASSERT_EQ(::kill(sim->Pid(), SIGSTOP), 0);
    ::poll(nullptr, 0, 150);
    ASSERT_EQ(::kill(sim->Pid(), SIGCONT), 0);
    EXPECT_GE(sim->Lag(), 150 - 20);
}

TEST_F(MarloSimDevice, DropsAStalePartialLine)
{
    Start("Orvane");
    // Parts of one line that follow each other closely make one request.
    line->Write("R 1000");
    ::poll(nullptr, 0, 100);
    EXPECT_EQ(AskRaw("0900 01\r"), "r 10000900 01 0A\r\n");
    // A part followed by silence is dropped (and logged without line end);
    // the next whole request is answered.
    const size_t before = sim->Received().size();
    line->Write("W 10000600 01");
    ASSERT_TRUE(Logged(before));
    EXPECT_EQ(sim->Received().back(), "W 10000600 01");
    EXPECT_EQ(Ask("R 10000900 01"), "r 10000900 01 0A\r\n");
    EXPECT_EQ(sim->Requests(), (std::vector<std::string>{"R 10000900 01", "R 10000900 01"}));
}

TEST_F(MarloSimDevice, PressuresAtRestAreThoseOfTheAir)
{
    Start("Orvane");
    // P1 and P3 read absolute pressure, the air's 1013 hPa; P2, P4 and P5
    // read the difference to it.
    EXPECT_EQ(Ask("R 10000800 14"),
              "r 10000800 14 00 00 03 F5 00 00 00 00 00 00 03 F5 00 00 00 00 00 00 00 00\r\n");
    EXPECT_EQ(sim->Get("compartment"), "1.013");
    // The air pressure falls: the closed lines keep their pressure, which
    // now lies above the air's; the depot's bag follows the air.
    ASSERT_TRUE(sim->Do("set air 980"));
    for (int i = 0; i < 100 && sim->Get("p2") == "0.000"; ++i)
        ::poll(nullptr, 0, 10);
    EXPECT_EQ(sim->Get("p1"), "1.013");
    EXPECT_EQ(sim->Get("p2"), "0.033");
    EXPECT_EQ(sim->Get("p4"), "0.000");
    EXPECT_EQ(sim->Get("depot"), "10");
}

// The time zone of the processes started while it lives.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone)
    {
        const char* old = std::getenv("TZ");
        hadOld = old != nullptr;
        if (old)
            oldZone = old;
        ::setenv("TZ", zone, 1);
    }
    ~ScopedTimeZone()
    {
        if (hadOld)
            ::setenv("TZ", oldZone.c_str(), 1);
        else
            ::unsetenv("TZ");
    }

private:
    bool hadOld;
    std::string oldZone;
};

TEST_F(MarloSimDevice, ClockHoldsLocalTimeAcrossDaylightSaving)
{
    // Central European time: clocks go from 02:00 to 03:00 on 2024-03-31.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    Start("Orvane");
    // An hour that this zone skips: the device knows no zones and keeps it.
    EXPECT_EQ(Ask("W 10000200 07 07 E8 03 1F 02 1E 00"), "w 10000200 07\r\n");
    EXPECT_EQ(Ask("R 10000200 07").substr(0, 31), "r 10000200 07 07 E8 03 1F 02 1E");
    // Running across the change, it goes on to 02:00.
    EXPECT_EQ(Ask("W 10000200 07 07 E8 03 1F 01 3B 3B"), "w 10000200 07\r\n");
    for (int i = 0; i < 300 && sim->Get("rtc") == "2024-03-31T01:59:59"; ++i)
        ::poll(nullptr, 0, 10);
    EXPECT_EQ(sim->Get("rtc").substr(0, 17), "2024-03-31T02:00:");
}

TEST_F(MarloSimDevice, ValvesAndCompressorMoveThePressures)
{
    Start("Orvane", "set compartment 3\nset p4 1.0");
    EXPECT_EQ(Ask("W 10000600 01 01"), "w 10000600 01\r\n"); // V1 to the compartment
    EXPECT_EQ(Ask("W 10000603 01 01"), "w 10000603 01\r\n"); // V4 to the depot
    EXPECT_EQ(Ask("W 10000700 01 01"), "w 10000700 01\r\n"); // compressor pumps from the back line
    ::poll(nullptr, 0, 600);
    const double p1 = std::stod(sim->Get("p1"));
    const double p4 = std::stod(sim->Get("p4"));
    EXPECT_GT(p1, 2.5);
    EXPECT_LT(p4, 1.0);
}

TEST_F(MarloSimDevice, ScenarioAndControlSetTheReadings)
{
    Start("Orvane", "set p2 -0.25\nunplug 2\nset sensor.2.serial X1\n# a comment\nset voltage invalid");
    EXPECT_EQ(sim->Get("p2"), "-0.250");
    EXPECT_EQ(Ask("R 10001300 01"), "r 10001300 01 FF\r\n");
    ASSERT_TRUE(sim->Do("plug 2"));
    EXPECT_EQ(Ask("R 1000130C 03"), "r 1000130C 03 58 31 00\r\n");
    EXPECT_EQ(Ask("R 10000101 02"), "r 10000101 02 80 00\r\n");
    EXPECT_EQ(sim->Command("set nothing 1"), "error unknown key \"nothing\"");
    EXPECT_EQ(sim->Command("set depot 256"), "error bad value \"256\"");
    EXPECT_EQ(sim->Command("fly"), "error unknown command \"fly\"");
    ASSERT_TRUE(sim->Do("poke 10000600 07"));
    EXPECT_EQ(Ask("R 10000600 01"), "r 10000600 01 07\r\n");
    EXPECT_EQ(sim->Command("peek 10000600 2"), "ok 07 00");
}

TEST_F(MarloSimDevice, HumiditySensorPausesWithItsMarkers)
{
    Start("Pellix", "set sensor.2.value -41.5");
    ASSERT_TRUE(sim->Do("humpause long"));
    EXPECT_EQ(Ask("R 1000131C 04"), "r 1000131C 04 22 22 22 22\r\n");
    ASSERT_TRUE(sim->Do("humpause short 0.2")); // the other pause, cut short
    EXPECT_EQ(sim->Get("sensor.2.raw"), "0x11111111");
    for (int i = 0; i < 1000 && sim->Get("sensor.2.raw") == "0x11111111"; ++i)
        ::poll(nullptr, 0, 2);
    EXPECT_EQ(sim->Get("sensor.2.value"), "-41.500"); // back to the value from before
    ASSERT_TRUE(sim->Do("humpause short"));
    ASSERT_TRUE(sim->Do("humpause off"));
    EXPECT_EQ(Ask("R 1000131C 04"), "r 1000131C 04 FF FF 5D E4\r\n");
    EXPECT_EQ(sim->Command("humpause medium"), "error bad arguments");
}

// Waits up to ms real milliseconds for the value of key to satisfy ok;
// gives its last value.
template <class F> std::string Await(SimDevice& sim, const std::string& key, F ok, int ms = 5000)
{
    std::string v = sim.Get(key);
    for (int i = 0; i < ms / 10 && !ok(v); ++i) {
        ::poll(nullptr, 0, 10);
        v = sim.Get(key);
    }
    return v;
}

double Num(const std::string& v)
{
    return v.empty() || v == "invalid" ? -999 : std::stod(v);
}

// A measurement into the depot, on a clock twenty times as fast: the inlet
// takes the compartment's pressure, the gas passes the sensors into the bag
// at a back pressure of a few thousandths of a bar, the depot stays at
// ambient pressure while its level rises, and the SO2 sensor comes to read
// the compartment's content.
TEST_F(MarloSimDevice, MeasurementFlowFillsTheDepotPastTheSensors)
{
    Start("Orvane", "timescale 20\nset compartment 4\nset gas.1 50");
    EXPECT_EQ(sim->Get("gas.1"), "50.000");
    EXPECT_EQ(sim->Get("sensor.1.value"), "0.400"); // nothing flows yet
    EXPECT_EQ(Ask("W 10000600 01 01"), "w 10000600 01\r\n");
    EXPECT_EQ(Await(*sim, "p1", [](const std::string& v) { return v == "4.000"; }), "4.000");
    EXPECT_EQ(sim->Get("sensor.1.value"), "0.400");
    EXPECT_EQ(Ask("W 10000601 03 01 01 01"), "w 10000601 03\r\n");
    EXPECT_GT(Num(Await(*sim, "sensor.1.value", [](const std::string& v) { return Num(v) > 49; })), 49);
    EXPECT_GE(Num(Await(*sim, "depot", [](const std::string& v) { return Num(v) >= 12; })), 12);
    const double p2 = Num(sim->Get("p2"));
    EXPECT_GT(p2, 0);
    EXPECT_LT(p2, 0.01);
    EXPECT_EQ(sim->Get("p4"), "0.000");
    EXPECT_GT(Num(sim->Get("p1")), 3.99); // a little below the compartment's while gas flows
    // The valves close: the readings stand.
    EXPECT_EQ(Ask("W 10000600 04 00 00 00 00"), "w 10000600 04\r\n");
    const std::string level = sim->Get("depot");
    ::poll(nullptr, 0, 300);
    EXPECT_EQ(sim->Get("depot"), level);
    EXPECT_GT(Num(sim->Get("sensor.1.value")), 49);
}

// Pellix's Novec 4710 sensor answers to oxygen as well: while it follows a
// content, it reads that content plus novec.o2 times the O2 reading. The
// other products have no such sensor.
TEST_F(MarloSimDevice, NovecSensorReadsOxygenAsWell)
{
    Start("Pellix", "set sensor.5.value 20\nset gas.10 5");
    EXPECT_EQ(sim->Get("novec.o2"), "0.000");
    const auto is = [](const char* want) { return [want](const std::string& v) { return v == want; }; };
    EXPECT_EQ(Await(*sim, "sensor.10.value", is("5.000")), "5.000");
    struct Case
    {
        const char* command;
        const char* novec;
    } cases[] = {
        {"set novec.o2 0.05", "6.000"},     // 5 + 0.05 * 20
        {"set sensor.5.value 10", "5.500"}, // less oxygen
        {"set novec.o2 -0.1", "4.000"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sim->Do(c.command)) << c.command;
        EXPECT_EQ(Await(*sim, "sensor.10.value", is(c.novec)), c.novec) << c.command;
    }
    EXPECT_EQ(sim->Get("novec.o2"), "-0.100");
    EXPECT_FALSE(sim->Do("set novec.o2 x"));
    // No longer following a content, the sensor keeps its value.
    ASSERT_TRUE(sim->Do("set gas.10 none"));
    ASSERT_TRUE(sim->Do("set sensor.5.value 0"));
    ::poll(nullptr, 0, 300);
    EXPECT_EQ(sim->Get("sensor.10.value"), "4.000");

    for (const char* product : {"Orvane", "Tavrin"}) {
        Start(product);
        EXPECT_FALSE(sim->Do("set novec.o2 0.05")) << product;
    }
}

// The compartment-pressure sensor (record 7, bar) reads the absolute
// pressure at port 1: the compartment while one is connected, else the line
// behind the closed coupling; a value set for it becomes that pressure.
TEST_F(MarloSimDevice, CompartmentSensorReadsThePressureAtPort1)
{
    for (const char* product : {"Orvane", "Pellix", "Tavrin"}) {
        SCOPED_TRACE(product);
        Start(product, "set compartment 6.5");
        EXPECT_EQ(Await(*sim, "sensor.7.value", [](const std::string& v) { return v == "6.500"; }), "6.500");
        ASSERT_TRUE(sim->Do("set compartment 12"));
        EXPECT_EQ(Await(*sim, "sensor.7.value", [](const std::string& v) { return v == "12.000"; }),
                  "12.000");
        ASSERT_TRUE(sim->Do("set sensor.7.value 3.2"));
        EXPECT_EQ(Await(*sim, "compartment", [](const std::string& v) { return v == "3.200"; }), "3.200");
        ASSERT_TRUE(sim->Do("set compartment none"));
        EXPECT_EQ(Await(*sim, "sensor.7.value", [](const std::string& v) { return v == "1.013"; }), "1.013");
    }
}

// A full depot takes the gas as a rigid vessel: its own pressure rises,
// while the back pressure, the cell's against the depot, stays that of the
// flow. Where the gas cannot
// go, the back pressure rises: into a back line that ends at port 3 without
// a container (up to the relief into the depot).
TEST_F(MarloSimDevice, BackPressureRisesWhereTheGasCannotGo)
{
    Start("Orvane", "timescale 20\nset compartment 4\nset depot 100");
    EXPECT_EQ(Ask("W 10000600 04 01 01 01 01"), "w 10000600 04\r\n");
    EXPECT_GT(Num(Await(*sim, "p4", [](const std::string& v) { return Num(v) > 0.03; })), 0.03);
    EXPECT_GE(Num(sim->Get("p2")), 0);
    EXPECT_LT(Num(sim->Get("p2")), 0.01);
    EXPECT_EQ(sim->Get("depot"), "100");

    // V4 stays closed: the back line fills up until its check valve lets the
    // gas into the depot.
    Start("Orvane", "timescale 20\nset compartment 4");
    EXPECT_EQ(Ask("W 10000600 03 01 01 01"), "w 10000600 03\r\n");
    EXPECT_GT(Num(Await(*sim, "p2", [](const std::string& v) { return Num(v) > 0.09; })), 0.09);
    ::poll(nullptr, 0, 300);
    EXPECT_LT(Num(sim->Get("p2")), 0.15);

    Start("Orvane", "timescale 20\nset compartment 4\nset port3 1");
    EXPECT_EQ(Ask("W 10000600 03 01 01 01"), "w 10000600 03\r\n");
    ::poll(nullptr, 0, 500);
    EXPECT_LT(Num(sim->Get("p2")), 0.01);
    EXPECT_EQ(sim->Get("depot"), "10");
}

// A leaking sensor cell (leak.cell): what the capillary lets in from the
// inlet leaves the cell at once, so the cell holds no back pressure behind
// a closed V3 where a sound one fills up (self-test Q fails on it, P does
// not use the cell under pressure).
TEST_F(MarloSimDevice, ALeakingCellHoldsNoBackPressure)
{
    Start("Orvane", "timescale 20\nset compartment 4");
    EXPECT_EQ(Ask("W 10000600 02 01 01"), "w 10000600 02\r\n"); // V1 and V2 open
    EXPECT_GT(Num(Await(*sim, "p2", [](const std::string& v) { return Num(v) > 1; })), 1);

    Start("Orvane", "timescale 20\nset compartment 4\nset leak.cell 100");
    EXPECT_EQ(sim->Get("leak.cell"), "100.000");
    EXPECT_EQ(Ask("W 10000600 02 01 01"), "w 10000600 02\r\n");
    EXPECT_GT(Num(Await(*sim, "p1", [](const std::string& v) { return Num(v) > 3.9; })), 3.9);
    ::poll(nullptr, 0, 300); // six seconds of the device
    EXPECT_LT(Num(sim->Get("p2")), 0.15);
}

// A vacuum pump at port 1 empties the inlet line through V1; with V4 open
// the depot and the back line follow through the stopped compressor, which
// never lets a built-up inlet line back into the depot.
TEST_F(MarloSimDevice, AVacuumAtPort1EvacuatesThroughV1AndV4)
{
    Start("Orvane", "timescale 20\nset compartment 0");
    EXPECT_EQ(Ask("W 10000600 01 01"), "w 10000600 01\r\n");
    EXPECT_LT(Num(Await(*sim, "p1", [](const std::string& v) { return Num(v) < 0.01; })), 0.01);
    ::poll(nullptr, 0, 200);
    EXPECT_EQ(sim->Get("p4"), "0.000");
    EXPECT_EQ(sim->Get("p3"), "1.013");
    EXPECT_EQ(Ask("W 10000603 01 01"), "w 10000603 01\r\n");
    EXPECT_LT(Num(Await(*sim, "p4", [](const std::string& v) { return Num(v) <= -0.1; })), -0.099);
    EXPECT_LT(Num(Await(*sim, "p3", [](const std::string& v) { return Num(v) < 0.5; })), 0.5);
    EXPECT_EQ(sim->Get("depot"), "0");
    // V4 closed: the depot keeps its vacuum while the inlet line fills again.
    EXPECT_EQ(Ask("W 10000603 01 00"), "w 10000603 01\r\n");
    const double depot = Num(sim->Get("p4"));
    ASSERT_TRUE(sim->Do("set compartment 1.013"));
    EXPECT_EQ(Await(*sim, "p1", [](const std::string& v) { return v == "1.013"; }), "1.013");
    EXPECT_NEAR(Num(sim->Get("p4")), depot, 0.002);

    // An inlet line above the depot keeps its pressure with V4 open.
    Start("Orvane", "timescale 20\nset compartment none\nset p1 5");
    EXPECT_EQ(Ask("W 10000603 01 01"), "w 10000603 01\r\n");
    ::poll(nullptr, 0, 300);
    EXPECT_EQ(sim->Get("p1"), "5.000");
    EXPECT_EQ(sim->Get("p4"), "0.000");
}

// A stuck valve or compressor takes no command: the write goes unanswered
// and its state reads as failed from then on, the home positions included.
// A stuck clock takes no setting, a sensor held to its calibration gas no
// other gas.
TEST_F(MarloSimDevice, StuckPartsRefuseTheirCommands)
{
    Start("Orvane", "fail valve2 on");
    EXPECT_EQ(Ask("R 10000601 01"), "r 10000601 01 00\r\n");
    EXPECT_EQ(Ask("W 10000601 01 01"), "");
    EXPECT_EQ(Ask("R 10000601 01"), "r 10000601 01 07\r\n");
    EXPECT_EQ(Ask("W 10000300 01 5E"), "w 10000300 01\r\n");
    EXPECT_EQ(Ask("R 10000600 03"), "r 10000600 03 00 07 00\r\n");
    ASSERT_TRUE(sim->Do("fail valve2 off"));
    EXPECT_EQ(Ask("R 10000601 01"), "r 10000601 01 00\r\n");
    EXPECT_EQ(Ask("W 10000601 01 01"), "w 10000601 01\r\n");
    ASSERT_TRUE(sim->Do("fail compressor on"));
    EXPECT_EQ(Ask("W 10000700 01 01"), "");
    EXPECT_EQ(sim->Get("compressor"), "7");
    EXPECT_EQ(sim->Command("fail valve7 on"), "error no such part");

    // A stuck clock leaves its writes unanswered and keeps its time.
    ASSERT_TRUE(sim->Do("set rtc 2024-05-01T12:00:00"));
    ASSERT_TRUE(sim->Do("fail rtc on"));
    EXPECT_EQ(Ask("W 10000200 07 07 EE 01 01 00 00 00"), "");
    EXPECT_EQ(sim->Get("rtc").substr(0, 13), "2024-05-01T12");
    ASSERT_TRUE(sim->Do("fail rtc off"));
    EXPECT_EQ(Ask("W 10000200 07 07 EE 01 01 00 00 00"), "w 10000200 07\r\n");
    EXPECT_EQ(sim->Get("rtc").substr(0, 13), "2030-01-01T00");

    // A sensor held to its calibration gas takes its record but keeps the
    // gas; freed, it takes the next one.
    std::string cf4 = Ask("R 10001100 20");
    ASSERT_EQ(cf4.compare(0, 17, "r 10001100 20 00 "), 0) << cf4;
    cf4 = "W" + cf4.substr(1, cf4.size() - 3);
    cf4.replace(20, 2, "01"); // the tag
    cf4.replace(35, 2, "32"); // the range: 0 to 100, now 0 to 50
    ASSERT_TRUE(sim->Do("fail tag on"));
    EXPECT_EQ(Ask(cf4), "w 10001100 20\r\n");
    EXPECT_EQ(sim->Get("sensor.0.tag"), "0");
    EXPECT_EQ(sim->Get("sensor.0.max"), "50");
    ASSERT_TRUE(sim->Do("fail tag off"));
    EXPECT_EQ(Ask(cf4), "w 10001100 20\r\n");
    EXPECT_EQ(sim->Get("sensor.0.tag"), "1");
}

// On a scaled time the device's clock and counters run that much faster:
// as a start option or as a command.
TEST(MarloSim, TimeScaleRunsTheDeviceFaster)
{
    BoardRoot root;
    SimDevice sim("Orvane", root.Path(), "set rtc 2024-05-01T12:00:00\nset compressor 1", SIMDEVICE_PROGRAM,
                  {"--timescale", "50"});
    ASSERT_TRUE(sim.Started());
    ::poll(nullptr, 0, 600);
    const std::string rtc = sim.Get("rtc");
    EXPECT_GE(rtc, "2024-05-01T12:00:20");
    EXPECT_LE(rtc, "2024-05-01T12:01:30");
    EXPECT_GE(Num(sim.Get("comptime")), 7200 + 20);
    EXPECT_TRUE(sim.Do("timescale 1"));
    const std::string slow = sim.Get("rtc");
    ::poll(nullptr, 0, 300);
    EXPECT_LE(sim.Get("rtc"), slow.substr(0, 17) + "59");
    EXPECT_EQ(sim.Command("timescale 0"), "error bad arguments");

    BoardRoot other;
    SimDevice bad("Orvane", other.Path(), "", SIMDEVICE_PROGRAM, {"--timescale", "fast"});
    EXPECT_FALSE(bad.Started());
}

// On a fast clock an answer tells the state at its request: the gas that
// valves opened a moment ago let through has arrived by then, between the
// device's regular steps.
TEST(MarloSim, AnAnswerTellsTheStateAtItsRequest)
{
    BoardRoot root;
    SimDevice sim("Orvane", root.Path(), "set compartment 3", SIMDEVICE_PROGRAM, {"--timescale", "100"});
    ASSERT_TRUE(sim.Started());
    RawLine line(sim.LinkPath());
    ASSERT_TRUE(line.IsOpen());
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        line.Write("W 10000600 01 00\r"); // V1 closed
        EXPECT_EQ(line.Answer(), "w 10000600 01\r\n");
        ASSERT_TRUE(sim.Do("set p1 1.013"));
        line.Write("W 10000600 01 01\r"); // V1 to the compartment
        EXPECT_EQ(line.Answer(), "w 10000600 01\r\n");
        // P1 reads absolute hPa in its first four bytes.
        line.Write("R 10000800 04\r");
        const std::string answer = line.Answer();
        ASSERT_EQ(answer.size(), std::string("r 10000800 04 00 00 03 F5\r\n").size()) << answer;
        const long hPa = std::stol(answer.substr(14, 11).erase(8, 1).erase(5, 1).erase(2, 1), nullptr, 16);
        EXPECT_GT(hPa, 1500) << answer;
    }
}

TEST(MarloSim, RefusesToStartOnABadScenario)
{
    BoardRoot root;
    SimDevice sim("Orvane", root.Path(), "set p1 lots");
    EXPECT_FALSE(sim.Started());
    SimDevice other("Quorn", root.Path());
    EXPECT_FALSE(other.Started());
}

} // namespace
