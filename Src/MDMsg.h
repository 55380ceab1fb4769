#pragma once
// One message of the serial link to the Marlo device and its texts on the
// wire: the request line the program sends, the assembly of a received line
// and the matching of a response line against its request. Pure functions
// over text, without the port, so that they can be tested and fuzzed
// without a device.
//
// Request (program to device), upper case, single blanks, one CR after it:
//     R LLLLLLLL NN            read NN (hex) bytes at LLLLLLLL
//     W LLLLLLLL NN DD DD ...  write them
// Response (device to program), ended by CR, LF, VT, FF or NUL:
//     r L N D D ...            numbers in hex of any length and case
//     w L N
#include "VZTypeDefs.h"

// One request and, after the exchange, its response.
class MDMsg
{
public:
    enum Type
    {
        READ = 1,
        WRITE = 2
    };
    static constexpr VZ::SInt32 CAPACITY = 64; // most data bytes of one message
    typedef VZ::UInt08 Bytes[CAPACITY];

    // Discarded, READ, location 0xFFFFFFFF, no bytes; the data bytes stay
    // uninitialised.
    MDMsg() : discarded(true), type(READ), loc(0xFFFFFFFFu), num(0) {}
    MDMsg(const MDMsg& other);
    MDMsg& operator=(const MDMsg& other);

    // A read request of n bytes at loc.
    void Setup(VZ::UInt32 loc, VZ::SInt32 n);
    // A write request of n bytes at loc; the bytes are copied from data
    // unless it is null.
    void Setup(VZ::UInt32 loc, VZ::SInt32 n, const VZ::UInt08* data);

    bool IsDiscarded() const { return discarded; }
    void Discard() { discarded = true; }
    Type GetType() const { return type; }
    VZ::UInt32 GetLoc() const { return loc; }
    VZ::UInt08 GetNum() const { return num; }

    // The bound is the capacity, not the number of bytes in use.
    const VZ::UInt08& operator[](int index) const
    {
        VZ_ASSERT(index >= 0 && index < CAPACITY);
        return data[index];
    }
    VZ::UInt08& operator[](int index)
    {
        VZ_ASSERT(index >= 0 && index < CAPACITY);
        return data[index];
    }
    const Bytes& Data() const { return data; }
    Bytes& Data() { return data; }

private:
    bool discarded;
    Type type;
    VZ::UInt32 loc;
    VZ::UInt08 num;
    Bytes data;
};

// Characters of the longest request line without its CR (a write of 64
// bytes: "W", location, count and 64 data bytes, each after one blank).
constexpr int MD_REQUEST_CAPACITY = 1 + 9 + 3 + 3 * MDMsg::CAPACITY;

// The request line of msg, without line end, into text, which holds
// MD_REQUEST_CAPACITY + 1 characters.
void ExportMsgReq(const MDMsg& msg, char* text);

// Takes text as the answer to the request msg. msg is discarded first; on a
// match it is set up again: a read with the received bytes, a write with the
// bytes it was sent with. Characters before the answer letter are noise of
// the line and are passed over. False for a missing text and for every line
// that does not answer this request (no such letter, wrong location or
// count, a byte above FF, too few or too many bytes, trailing text).
bool ImportMsgRsp(const char* text, MDMsg& msg);

// Whether text, a line still being received (without its line end), is the
// answer to the request msg so far: it holds the answer's letter, then the
// request's whole location (ended by a blank), and what has come after it
// agrees with the answer's count and number of bytes, so that more
// characters can still make the whole answer. Characters before the letter
// are passed over as ImportMsgRsp passes them over. A letter alone, or
// followed by only a beginning of the location, is no answer yet: stray
// characters of a noisy line, a status text or garbage would pass for one.
bool BeginsMsgRsp(const char* text, const MDMsg& msg);

// Assembles the received characters of one response line: leading blanks
// and empty lines vanish, TAB counts as a blank, blank runs become one blank
// and a trailing blank is dropped. A line longer than CAPACITY characters
// comes back empty, so that no request takes it as its answer.
class MDLine
{
public:
    static constexpr int CAPACITY = 240;

    MDLine() { Clear(); }
    // Starts a new line; what was collected is dropped.
    void Clear()
    {
        count = 0;
        ended = false;
        text[0] = 0;
    }
    // Takes one received character; true when it ended a line, which Text()
    // then holds until the next Take.
    bool Take(char c);
    // The line, or while it is received what has come of it so far.
    const char* Text() const { return text; }

private:
    VZ::UInt08 count;
    bool ended; // the last character ended a line: the next one starts anew
    char text[CAPACITY + 1];
};
