#include "MDMsg.h"

#include <cstring>

using namespace VZ;

namespace {

const char HEX[] = "0123456789ABCDEF";

void Print(char c, char*& p)
{
    *p++ = c;
    *p = 0;
}

void Print(UInt08 b, char*& p)
{
    Print(HEX[HiNibble(b)], p);
    Print(HEX[LoNibble(b)], p);
}

void Print(UInt32 v, char*& p)
{
    for (int shift = 28; shift >= 0; shift -= 4)
        Print(HEX[(v >> shift) & 0x0F], p);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        c = char(c - 'a' + 'A');
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A run of hexadecimal digits of any length after optional blanks, ended by a
// blank or the end of the text. The position moves only on success.
bool Parse(const char*& text, UInt32& value)
{
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p == 0)
        return false;
    UInt64 v = 0;
    for (; *p != ' ' && *p != 0; ++p) {
        const int d = HexValue(*p);
        if (d < 0)
            return false;
        v = v * 16u + UInt64(d);
        if (v > 0xFFFFFFFFu)
            return false;
    }
    value = UInt32(v);
    text = p;
    return true;
}

bool Parse(const char*& text, UInt08& value)
{
    const char* p = text;
    UInt32 v;
    if (!Parse(p, v) || v > 0xFF)
        return false;
    value = UInt08(v);
    text = p;
    return true;
}

// The fields of a response after its letter: location, count and, for a
// read, the bytes, into msg, then the end of the text. msg's type, location
// and count are not changed when they do not match.
bool ImportFields(const char* p, MDMsg& msg)
{
    UInt32 loc;
    UInt08 num;
    if (!Parse(p, loc) || loc != msg.GetLoc())
        return false;
    if (!Parse(p, num) || num != msg.GetNum())
        return false;
    if (msg.GetType() == MDMsg::READ) {
        for (int i = 0; i < num; ++i)
            if (!Parse(p, msg[i]))
                return false;
    }
    while (*p == ' ')
        ++p;
    if (*p != 0)
        return false;
    if (msg.GetType() == MDMsg::READ)
        msg.Setup(loc, num);
    else
        msg.Setup(loc, num, nullptr);
    return true;
}

// How a number of a line still being received stands against the one it
// must become.
enum class Growing
{
    BROKEN, // it can no longer become it
    OPEN,   // the text ends before the number has ended: more digits may come
    ENDED   // ended by a blank, and it is the one
};

// A number at text as Parse reads it, of a line that may still grow: it must
// come to want, or with anyByte be any value up to FF. The position moves
// past the number when it has ended.
Growing Grow(const char*& text, UInt32 want, bool anyByte)
{
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p == 0)
        return Growing::OPEN;
    UInt64 v = 0;
    for (; *p != ' ' && *p != 0; ++p) {
        const int d = HexValue(*p);
        if (d < 0)
            return Growing::BROKEN;
        v = v * 16u + UInt64(d);
        if (v > (anyByte ? 0xFFu : 0xFFFFFFFFu))
            return Growing::BROKEN;
    }
    if (*p == 0 && anyByte)
        return Growing::OPEN;
    if (*p == 0) {
        // More digits append to the value: it can become want only while it
        // is one of want's leading parts (0 before any).
        for (UInt64 w = want;; w >>= 4) {
            if (w == v)
                return Growing::OPEN;
            if (w == 0)
                return Growing::BROKEN;
        }
    }
    if (!anyByte && v != want)
        return Growing::BROKEN;
    text = p;
    return Growing::ENDED;
}

// Whether the fields of a line still being received, after its letter, are
// the answer to msg so far: the location has come whole (a blank ends it)
// and is msg's, and what has come of the count and the bytes agrees with
// them, with nothing after the last one. A letter alone, or with a beginning
// of the location, is not enough: a stray character of a noisy line, or a
// letter that a status text or garbage holds, would pass.
bool FieldsCanAnswer(const char* p, const MDMsg& msg)
{
    if (Grow(p, msg.GetLoc(), false) != Growing::ENDED)
        return false;
    Growing g = Grow(p, msg.GetNum(), false);
    for (int i = 0; g == Growing::ENDED && msg.GetType() == MDMsg::READ && i < msg.GetNum(); ++i)
        g = Grow(p, 0, true);
    if (g != Growing::ENDED)
        return g == Growing::OPEN;
    while (*p == ' ')
        ++p;
    return *p == 0;
}

// Whether fields holds for what follows some occurrence of the answer letter
// of type in text. A noisy line may put stray characters before the answer
// on its line, with no line end of their own. The answer begins at its
// letter, which never stands inside a well-formed answer (its numbers are
// hexadecimal): each occurrence is tried, from the first.
template <typename Fields> bool AfterALetter(const char* text, MDMsg::Type type, Fields fields)
{
    if (!text)
        return false;
    const char letter = type == MDMsg::READ ? 'r' : 'w';
    for (const char* at = std::strchr(text, letter); at; at = std::strchr(at + 1, letter)) {
        if (fields(at + 1))
            return true;
    }
    return false;
}

} // namespace

MDMsg::MDMsg(const MDMsg& other)
    : discarded(other.discarded), type(other.type), loc(other.loc), num(other.num)
{
    std::memcpy(data, other.data, num);
}

MDMsg& MDMsg::operator=(const MDMsg& other)
{
    discarded = other.discarded;
    type = other.type;
    loc = other.loc;
    num = other.num;
    std::memmove(data, other.data, num);
    return *this;
}

void MDMsg::Setup(UInt32 l, SInt32 n)
{
    VZ_ASSERT(n >= 0 && n <= CAPACITY);
    discarded = false;
    type = READ;
    loc = l;
    num = UInt08(n);
}

void MDMsg::Setup(UInt32 l, SInt32 n, const UInt08* bytes)
{
    VZ_ASSERT(n >= 0 && n <= CAPACITY);
    discarded = false;
    type = WRITE;
    loc = l;
    num = UInt08(n);
    if (bytes)
        std::memmove(data, bytes, size_t(n));
}

void ExportMsgReq(const MDMsg& msg, char* text)
{
    char* p = text;
    *p = 0;
    Print(msg.GetType() == MDMsg::WRITE ? 'W' : 'R', p);
    Print(' ', p);
    Print(msg.GetLoc(), p);
    Print(' ', p);
    Print(msg.GetNum(), p);
    if (msg.GetType() == MDMsg::WRITE) {
        for (int i = 0; i < msg.GetNum(); ++i) {
            Print(' ', p);
            Print(msg[i], p);
        }
    }
}

bool ImportMsgRsp(const char* text, MDMsg& msg)
{
    msg.Discard();
    // What follows the letter must still be the whole answer, so that noise
    // inside an answer or behind it still rejects the line.
    return AfterALetter(text, msg.GetType(),
                        [&msg](const char* fields) { return ImportFields(fields, msg); });
}

bool BeginsMsgRsp(const char* text, const MDMsg& msg)
{
    return AfterALetter(text, msg.GetType(),
                        [&msg](const char* fields) { return FieldsCanAnswer(fields, msg); });
}

bool MDLine::Take(char c)
{
    if (ended)
        Clear();
    const bool end = c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0;
    if (c == '\t')
        c = ' ';
    if (count == 0 && (end || c == ' '))
        return false;
    if (c == ' ' && text[count - 1] == ' ')
        return false;
    if (end) {
        if (text[count - 1] == ' ')
            --count;
        text[count] = 0;
        ended = true;
        return true;
    }
    if (count < CAPACITY) {
        text[count++] = c;
        text[count] = 0;
    } else
        text[0] = 0; // too long: the line ends up empty and is skipped
    return false;
}
