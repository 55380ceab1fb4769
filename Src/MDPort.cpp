#include "MDPort.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <termios.h>
#include <unistd.h>

using namespace VZ;

namespace {

typedef std::chrono::steady_clock Clock;

// The one receive buffer of the unit; only one exchange runs at a time.
char lineBuf[MDPort::LINE_CAPACITY + 1];

bool OpenSerial(const char* name, int& fd)
{
    fd = ::open(name, O_RDWR | O_NOCTTY);
    if (fd < 0)
        return false;
    termios tio;
    std::memset(&tio, 0, sizeof tio);
    tio.c_cflag = CS8 | CLOCAL | CREAD;
    tio.c_iflag = IGNPAR;
    tio.c_oflag = 0;
    tio.c_lflag = 0;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = MDPort::TIMEOUT / 100; // tenths of a second per byte
    cfsetispeed(&tio, B57600);
    cfsetospeed(&tio, B57600);
    tcflush(fd, TCIFLUSH);
    tcsetattr(fd, TCSAFLUSH, &tio);
    fcntl(fd, F_SETOWN, getpid());
    return true;
}

void CloseSerial(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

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

// "R LLLLLLLL NN" or "W LLLLLLLL NN DD DD ...", upper case, without line end.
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

// The text and its CR in one system call. A failed write shows as a missing
// answer, so its result is not looked at.
void SendLine(int fd, const char* text)
{
    char cr = '\r';
    iovec parts[2] = {{const_cast<char*>(text), std::strlen(text)}, {&cr, 1}};
    if (::writev(fd, parts, 2) < 0) {
        // nothing to do: the exchange fails for want of an answer
    }
}

// One received line with leading blanks, empty lines and blank runs removed,
// or null when the line falls silent for a receive time-out, a read fails or
// the deadline of the exchange has passed.
const char* ReceiveLine(int fd, Clock::time_point deadline)
{
    UInt08 count = 0;
    lineBuf[0] = 0;
    for (;;) {
        char c;
        if (::read(fd, &c, 1) != 1)
            return nullptr;
        if (Clock::now() > deadline)
            return nullptr;
        const bool end = c == '\r' || c == '\n' || c == '\v' || c == '\f' || c == 0;
        if (c == '\t')
            c = ' ';
        if (count == 0 && (end || c == ' '))
            continue;
        if (c == ' ' && lineBuf[count - 1] == ' ')
            continue;
        if (end) {
            if (lineBuf[count - 1] == ' ')
                --count;
            lineBuf[count] = 0;
            return lineBuf;
        }
        if (count < MDPort::LINE_CAPACITY)
            lineBuf[count++] = c;
        else
            lineBuf[0] = 0; // too long: the line ends up empty and is skipped
    }
}

bool ImportMsgRsp(const char* text, MDMsg& msg)
{
    msg.Discard();
    if (!text)
        return false;
    const char* p = text;
    while (*p == ' ')
        ++p;
    if (*p != (msg.GetType() == MDMsg::READ ? 'r' : 'w'))
        return false;
    ++p;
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

void PutRequest(int fd, const MDMsg& msg)
{
    if (msg.IsDiscarded())
        return;
    char text[MDPort::LINE_CAPACITY + 1];
    ExportMsgReq(msg, text);
    // Whatever is still waiting was meant for an earlier exchange (an answer
    // that came after its time-out, noise): taken now, it could pass for the
    // answer of this request when letter, location and count agree.
    tcflush(fd, TCIFLUSH);
    SendLine(fd, text);
}

void GetResponse(int fd, MDMsg& msg, Clock::time_point deadline)
{
    for (;;) {
        const char* line = ReceiveLine(fd, deadline);
        msg.Discard();
        if (!line || ImportMsgRsp(line, msg))
            return;
    }
}

Clock::time_point ExchangeDeadline()
{
    return Clock::now() + std::chrono::milliseconds(MDPort::MAX_EXCHANGE_TIME);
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

MDPort::~MDPort()
{
    CloseSerial(serFd);
}

bool MDPort::Open(const char* name)
{
    CloseSerial(serFd);
    return OpenSerial(name, serFd);
}

void MDPort::Close()
{
    CloseSerial(serFd);
}

bool MDPort::Transceive(MDMsg& msg) const
{
    if (!IsOpen()) {
        msg.Discard();
        return false;
    }
    const Clock::time_point deadline = ExchangeDeadline();
    PutRequest(serFd, msg);
    GetResponse(serFd, msg, deadline);
    return !msg.IsDiscarded();
}

void MDPort::Flush() const
{
    if (IsOpen())
        ReceiveLine(serFd, ExchangeDeadline());
}
