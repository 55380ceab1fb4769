// The message value and its texts on the wire, without a line: request
// lines, the assembly of received characters into lines, and which response
// lines answer which request. MDPortDeviceTest checks the same exchange over
// a pseudo-terminal against the simulated device.
#include "MDMsg.h"

#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace std::string_literals;
using VZ::UInt08;
using VZ::UInt32;

namespace {

TEST(MDMsg, DefaultIsADiscardedEmptyRead)
{
    const MDMsg m;
    EXPECT_TRUE(m.IsDiscarded());
    EXPECT_EQ(m.GetType(), MDMsg::READ);
    EXPECT_EQ(m.GetLoc(), 0xFFFFFFFFu);
    EXPECT_EQ(m.GetNum(), 0);
}

TEST(MDMsg, SetupBuildsReadAndWriteRequests)
{
    MDMsg m;
    m.Setup(0x10000800, 20);
    EXPECT_FALSE(m.IsDiscarded());
    EXPECT_EQ(m.GetType(), MDMsg::READ);
    EXPECT_EQ(m.GetLoc(), 0x10000800u);
    EXPECT_EQ(m.GetNum(), 20);

    const UInt08 bytes[3] = {0x01, 0x7F, 0xFF};
    m.Setup(0x10000600, 3, bytes);
    EXPECT_EQ(m.GetType(), MDMsg::WRITE);
    EXPECT_EQ(m[0], 0x01);
    EXPECT_EQ(m[2], 0xFF);
    // A null source keeps the bytes: a write answer leaves the written data.
    m.Discard();
    m.Setup(0x10000600, 3, nullptr);
    EXPECT_FALSE(m.IsDiscarded());
    EXPECT_EQ(m[1], 0x7F);
}

TEST(MDMsg, CopiesCarryTheBytesInUse)
{
    MDMsg a;
    const UInt08 bytes[2] = {0xA1, 0xA2};
    a.Setup(0x10002000, 2, bytes);
    MDMsg b;
    b.Setup(0, 4);
    b[2] = 0x55;
    b = a;
    EXPECT_EQ(b.GetType(), MDMsg::WRITE);
    EXPECT_EQ(b.GetLoc(), 0x10002000u);
    EXPECT_EQ(b.GetNum(), 2);
    EXPECT_EQ(b[0], 0xA1);
    EXPECT_EQ(b[1], 0xA2);
    const MDMsg c(b);
    EXPECT_FALSE(c.IsDiscarded());
    EXPECT_EQ(c[1], 0xA2);
}

TEST(MDMsgDeathTest, SizesBeyondTheCapacityAreProgrammingErrors)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    MDMsg m;
    EXPECT_DEATH(m.Setup(0, MDMsg::CAPACITY + 1), "n >= 0 && n <= CAPACITY");
    EXPECT_DEATH(m.Setup(0, -1, nullptr), "n >= 0 && n <= CAPACITY");
    EXPECT_DEATH(m[MDMsg::CAPACITY], "index >= 0 && index < CAPACITY");
}

TEST(MDMsgText, RequestLinesCarryHexadecimalFields)
{
    std::vector<UInt08> longest(MDMsg::CAPACITY);
    std::string longestText = "W 00001FC0 40";
    for (int i = 0; i < MDMsg::CAPACITY; ++i) {
        longest[size_t(i)] = UInt08(0xC0 ^ i);
        char hex[4];
        std::snprintf(hex, sizeof hex, " %02X", 0xC0 ^ i);
        longestText += hex;
    }
    struct Case
    {
        bool write;
        UInt32 loc;
        std::vector<UInt08> bytes;
        int readCount;
        std::string line;
    };
    const Case cases[] = {
        {false, 0x10000800, {}, 20, "R 10000800 14"}, // the count is hexadecimal
        {false, 0xFFFFFFF0, {}, 4, "R FFFFFFF0 04"},
        {false, 0x00000040, {}, 64, "R 00000040 40"}, // leading zeros written
        {true, 0x10000600, {0x01}, 0, "W 10000600 01 01"},
        {true,
         0x10000200,
         {0x07, 0xE8, 0x0C, 0x1F, 0x17, 0x3B, 0x3A},
         0,
         "W 10000200 07 07 E8 0C 1F 17 3B 3A"},
        {true, 0x00001FC0, longest, 0, longestText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MDMsg msg;
        if (c.write)
            msg.Setup(c.loc, VZ::SInt32(c.bytes.size()), c.bytes.data());
        else
            msg.Setup(c.loc, c.readCount);
        char text[MD_REQUEST_CAPACITY + 1];
        std::memset(text, 'x', sizeof text);
        ExportMsgReq(msg, text);
        EXPECT_EQ(text, c.line);
    }
    EXPECT_EQ(longestText.size(), size_t(MD_REQUEST_CAPACITY)); // 205 characters
}

// The lines that the characters of received give, in order.
std::vector<std::string> Lines(const std::string& received)
{
    MDLine line;
    std::vector<std::string> lines;
    for (char c : received)
        if (line.Take(c))
            lines.push_back(line.Text());
    return lines;
}

TEST(MDMsgText, ReceivedLinesAreNormalised)
{
    const std::string digits238(238, '7');
    struct Case
    {
        std::string received;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"r 10000800 04 01 02 03 04\r", {"r 10000800 04 01 02 03 04"}},
        {"  \t r \t10000800   04\t\t01  02 \t \r", {"r 10000800 04 01 02"}},
        {"a\nb\vc\fd\0e\r"s, {"a", "b", "c", "d", "e"}},
        {"\r\n\n\v\r  \r\0\tr 1 1\r\n"s, {"r 1 1"}},          // empty lines vanish
        {"r 1 1", {}},                                        // no line end, no line
        {"x " + digits238 + "\r", {"x " + digits238}},        // 240 characters
        {"xy " + digits238 + "\rr 2 1\r", {"", "r 2 1"}},     // 241: empty, then on
        {"x \t  \t " + digits238 + "\r", {"x " + digits238}}, // blank runs count once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.received));
        EXPECT_EQ(Lines(c.received), c.lines);
    }
}

TEST(MDMsgText, AcceptsOnlyMatchingResponseLines)
{
    enum Req
    {
        READ4,
        READ20,
        WRITE1
    };
    const std::string n20 = " 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7";
    struct Case
    {
        Req req;
        std::string line;
        bool accepted;
        UInt08 first;
    };
    const Case cases[] = {
        {READ4, "r 10000800 04 01 02 03 04", true, 0x01},
        {READ4, "r10000800 04 01 02 03 04", true, 0x01}, // no blank after the letter
        {READ4, "r 0010000800 0004 001 2 3 4", true, 0x01},
        {READ4, "r 10000800 04 ab Cd ef 00", true, 0xAB},
        {READ4, " r 10000800 04 01 02 03 04 ", true, 0x01},
        {READ4, "R 10000800 04 01 02 03 04", false, 0},
        {READ4, "r 10000801 04 01 02 03 04", false, 0},
        {READ4, "r 110000800 04 01 02 03 04", false, 0}, // beyond 32 bits, 10000800 when cut
        {READ4, "r 10000800 104 01 02 03 04", false, 0}, // a count above FF, 04 when cut
        {READ4, "r 10000800 05 01 02 03 04", false, 0},
        {READ4, "r 10000800 04 01 02 03", false, 0},
        {READ4, "r 10000800 04 01 02 03 04 05", false, 0},
        {READ4, "r 10000800 04 01 02 03 100", false, 0},
        {READ4, "r 10000800 04 01 02 0G 04", false, 0},
        {READ4, "r 10000800 04 01 02 03 04 x", false, 0},
        {READ4, "r 10000800 04 01 02 03 04x", false, 0},
        {READ4, "r 10000800", false, 0},
        {READ4, "r", false, 0},
        {READ4, "", false, 0},
        {READ4, "w 10000800 04", false, 0},
        {READ20, "r 10000800 14" + n20 + " 7", true, 0x07},
        {READ20, "r 10000800 14" + n20, false, 0},
        {READ20, "r 10000800 14" + n20 + " 7 7", false, 0},
        {WRITE1, "w 10000600 01", true, 0x01},
        {WRITE1, "w10000600 1", true, 0x01},
        {WRITE1, "w 10000600 01 01", false, 0}, // a write answer carries no data
        {WRITE1, "W 10000600 01", false, 0},
        {WRITE1, "r 10000600 01", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        MDMsg msg;
        const UInt08 on = 0x01;
        if (c.req == WRITE1)
            msg.Setup(0x10000600, 1, &on);
        else
            msg.Setup(0x10000800, c.req == READ4 ? 4 : 20);
        const UInt08 num = msg.GetNum();
        const MDMsg::Type type = msg.GetType();
        EXPECT_EQ(ImportMsgRsp(c.line.c_str(), msg), c.accepted);
        EXPECT_EQ(msg.IsDiscarded(), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(msg.GetType(), type);
            EXPECT_EQ(msg.GetLoc(), c.req == WRITE1 ? 0x10000600u : 0x10000800u);
            EXPECT_EQ(msg.GetNum(), num);
            EXPECT_EQ(msg[0], c.first); // a write keeps the byte it sent
        }
    }
    MDMsg msg;
    msg.Setup(0x10000800, 4);
    EXPECT_FALSE(ImportMsgRsp(nullptr, msg));
    EXPECT_TRUE(msg.IsDiscarded());
}

// A noisy line puts stray characters between the device's lines, with no
// line end of their own: those that come just before an answer end up on its
// line. The answer behind them is read; noise that replaced or split part of
// an answer still rejects it.
TEST(MDMsgText, StrayCharactersBeforeAnAnswerAreNoise)
{
    const std::string read4 = "r 10000800 04 01 02 03 04";
    const std::string write1 = "w 10000600 01";
    struct Case
    {
        bool write;
        std::string received; // without its line end
        bool accepted;
    };
    const Case cases[] = {
        {false, "x" + read4, true},
        {false, "xxxx" + read4, true},
        {false, "x \t x " + read4, true},
        {false, "r" + read4, true}, // noise that is the answer letter
        {false, "rx" + read4, true},
        {false, "w" + read4, true},
        {false, "7" + read4, true}, // a hexadecimal digit
        {false, "\x01\x7F\xFF" + read4, true},
        {false, "# Marlo: status 3 " + read4, true}, // a line cut before its end
        {true, "x" + write1, true},
        {true, "ww" + write1, true},
        {true, "r" + write1, true},
        {false, "x 10000800 04 01 02 03 04", false}, // the letter replaced
        {false, "rx 10000800 04 01 02 03 04", false},
        {false, "xr 10000800 04 01 x02 03 04", false},
        {false, "xr 10000800 04 01 02 03 04x", false},
        {false, "xr 10000800 04 01 02 03 04 x", false},
        {false, "xr 10000800 04 01 02 0r 03 04", false},
        {false, "xr 100x00800 04 01 02 03 04", false},
        {false, "xR 10000800 04 01 02 03 04", false},
        {false, "xr 10000800 04 01 02 03", false},
        {false, "x" + write1 + " 01", false},
        {true, "x" + read4, false}, // a read answer to a write
        {false, "x" + write1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.received));
        const std::vector<std::string> lines = Lines(c.received + "\r\n");
        ASSERT_EQ(lines.size(), 1u);
        MDMsg msg;
        const UInt08 on = 0x01;
        if (c.write)
            msg.Setup(0x10000600, 1, &on);
        else
            msg.Setup(0x10000800, 4);
        EXPECT_EQ(ImportMsgRsp(lines[0].c_str(), msg), c.accepted);
        EXPECT_EQ(msg.IsDiscarded(), !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(msg.GetLoc(), c.write ? 0x10000600u : 0x10000800u);
            EXPECT_EQ(msg.GetNum(), c.write ? 1 : 4);
            EXPECT_EQ(msg[0], 0x01);
            EXPECT_EQ(msg[msg.GetNum() - 1], c.write ? 0x01 : 0x04);
        }
    }
}

// While a line is received, the port must tell a line that is its answer
// so far (read under the line's rule to its end, past the first try's
// bound) from stray characters and lines that are no answer or can no
// longer become it (which get no more than the first try's time). Its
// letter alone, or with only a beginning of the location, is no answer yet:
// a noisy line's stray letters and the letters of status texts and garbage
// would pass for one.
TEST(MDMsgText, TellsALineOnItsWayThatIsTheAnswerSoFar)
{
    enum Req
    {
        READ4,
        WRITE1,
        LOADER // a read at location 0
    };
    struct Case
    {
        Req req;
        std::string partial; // as the line assembly leaves it so far
        bool begun;
    };
    const Case cases[] = {
        {READ4, "", false},
        {READ4, "xxxx", false},            // stray characters begin nothing
        {READ4, "R 10000800 04", false},   // the echo of the request
        {READ4, "# Marlo: status", false}, // a letter in a word
        {READ4, "Marlo application V6.3", false},
        {READ4, "r", false}, // a stray letter
        {READ4, "rrr", false},
        {READ4, "xxr", false},
        {READ4, "r ", false},
        {READ4, "r 1", false}, // a beginning of the location
        {READ4, "r1000", false},
        {READ4, "r 000010", false},
        {READ4, "r 10000800", false}, // more digits may still follow
        {READ4, "r 10000800 ", true}, // the whole location
        {READ4, "r10000800 ", true},
        {READ4, "r 0010000800 ", true}, // leading zeros
        {READ4, "r 10000800 0", true},
        {READ4, "r 10000800 04 01 02 1", true}, // a byte may still grow
        {READ4, "r 10000800 04 01 02 03 04", true},
        {READ4, "r 10000800 04 01 02 03 04 ", true},
        {READ4, "# Marlo: status 3 r 1000", false},
        {READ4, "# Marlo: status 3 r 10000800 04", true}, // noise before the answer on its line
        {READ4, "rx r 10000800 04", true},
        {READ4, "r 10000800 r", false},
        {READ4, "r 2", false},
        {READ4, "r 10000801 ", false},
        {READ4, "r 100008000", false},      // beyond 32 bits
        {READ4, "r 0000FFF0 01 00", false}, // the answer to another request
        {READ4, "r 10000800 1", false},
        {READ4, "r 10000800 05", false},
        {READ4, "r 10000800 04 01 100", false},
        {READ4, "r 10000800 04 01 0G", false},
        {READ4, "r 10000800 04 01 #2", false}, // garbled
        {READ4, "r 10000800 04 01 02 03 04 0", false},
        {READ4, "r 10000800 04 01 02 03 04x", false},
        {READ4, "w 10000800 04", false},
        {WRITE1, "w", false},
        {WRITE1, "xw 10000600", false},
        {WRITE1, "xw 10000600 0", true},
        {WRITE1, "w 10000600 01", true},
        {WRITE1, "w 10000600 01 ", true},
        {WRITE1, "w 10000600 01 0", false}, // a write answer carries no data
        {WRITE1, "w 10000600 02", false},
        {WRITE1, "W 10000600 01 01", false},
        {WRITE1, "r 10000600 01", false},
        {LOADER, "r 0", false},
        {LOADER, "r 0 ", true},
        {LOADER, "r 00000000 40 ", true},
        {LOADER, "r 00001FC0 ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partial);
        MDMsg msg;
        const UInt08 on = 0x01;
        if (c.req == WRITE1)
            msg.Setup(0x10000600, 1, &on);
        else if (c.req == LOADER)
            msg.Setup(0x0000, MDMsg::CAPACITY);
        else
            msg.Setup(0x10000800, 4);
        EXPECT_EQ(BeginsMsgRsp(c.partial.c_str(), msg), c.begun);
    }
    MDMsg msg;
    msg.Setup(0x10000800, 4);
    EXPECT_FALSE(BeginsMsgRsp(nullptr, msg));
}

// The line on its way as the assembly holds it after each character that
// does not end it.
std::vector<std::string> Partials(const std::string& received)
{
    MDLine line;
    std::vector<std::string> partials;
    for (char c : received)
        if (!line.Take(c))
            partials.push_back(line.Text());
    return partials;
}

// An answer that arrives character by character is seen as the answer from
// the blank after its location on, however its blanks come, and stays so to
// its end; the echo of the request never is.
TEST(MDMsgText, AnAnswerOnItsWayIsSeenAsSuchFromItsWholeLocationOn)
{
    MDMsg read;
    read.Setup(0x10000800, 4);
    MDMsg write;
    const UInt08 on = 0x01;
    write.Setup(0x10000600, 1, &on);
    const struct
    {
        const MDMsg& msg;
        std::string received;
        size_t located; // characters before the blank after the location
    } cases[] = {
        {read, "r 10000800 04 01 02 03 04", 10},
        {read, "x\t r\t10000800  4 1   2 3 4", 13},
        {write, "xxw10000600 1", 11},
        {read, "R 10000800 04", std::string::npos}, // its echo
        {write, "xW 10000600 01 01", std::string::npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.received);
        const std::vector<std::string> partials = Partials(c.received);
        for (size_t i = 0; i < partials.size(); ++i) {
            SCOPED_TRACE(partials[i]);
            EXPECT_EQ(BeginsMsgRsp(partials[i].c_str(), c.msg),
                      c.located != std::string::npos && i >= c.located);
        }
    }
}

} // namespace
