#include "MDPort.h"

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/uio.h>
#include <termios.h>
#include <unistd.h>

namespace {

typedef std::chrono::steady_clock Clock;

bool OpenSerial(const char* name, int& fd)
{
    // Close-on-exec: the line must not stay open in the commands the program
    // runs, or a child could hold or talk to the device.
    fd = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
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

// One received line, assembled in line, or null when the line falls silent
// for a receive time-out, a read fails or the deadline of the exchange has
// passed.
const char* ReceiveLine(int fd, MDLine& line, Clock::time_point deadline)
{
    line.Clear();
    for (;;) {
        char c;
        if (::read(fd, &c, 1) != 1)
            return nullptr;
        if (Clock::now() > deadline)
            return nullptr;
        if (line.Take(c))
            return line.Text();
    }
}

void PutRequest(int fd, const MDMsg& msg)
{
    if (msg.IsDiscarded())
        return;
    char text[MD_REQUEST_CAPACITY + 1];
    ExportMsgReq(msg, text);
    // Whatever is still waiting was meant for an earlier exchange (an answer
    // that came after its time-out, noise): taken now, it could pass for the
    // answer of this request when letter, location and count agree.
    tcflush(fd, TCIFLUSH);
    SendLine(fd, text);
}

void GetResponse(int fd, MDLine& line, MDMsg& msg, Clock::time_point deadline)
{
    for (;;) {
        const char* text = ReceiveLine(fd, line, deadline);
        msg.Discard();
        if (!text || ImportMsgRsp(text, msg))
            return;
    }
}

Clock::time_point ExchangeDeadline()
{
    return Clock::now() + std::chrono::milliseconds(MDPort::MAX_EXCHANGE_TIME);
}

} // namespace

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
    GetResponse(serFd, line, msg, deadline);
    return !msg.IsDiscarded();
}

void MDPort::Flush() const
{
    if (IsOpen())
        ReceiveLine(serFd, line, ExchangeDeadline());
}
