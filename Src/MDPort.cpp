#include "MDPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/uio.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

typedef MDPort::Clock Clock;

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
    // A signal before the first byte (a child process ending) is no failure.
    while (::writev(fd, parts, 2) < 0 && errno == EINTR) {
    }
}

// How the device's line begins that announces a start of its application or
// its program loader.
const char DeviceStartLine[] = "Marlo ";

Clock::time_point ExchangeDeadline()
{
    return Clock::now() + std::chrono::milliseconds(MDPort::MAX_EXCHANGE_TIME);
}

} // namespace

// One received line, assembled in line, or null when the line falls silent
// for a receive time-out, a read fails or the wait is over. Every read takes
// all the bytes that are waiting into the port's buffer; bytes behind the
// line stay there for the next line of the same exchange. Once the wait's
// time has passed, the bytes that had come by then are still taken, so that
// a late turn of a busy machine does not lose an answer that came in time,
// but nothing after them. expected, when known, is the length of the awaited
// line: once its first bytes are in, the rest cannot arrive sooner than its
// time on the wire, so the receiver waits that long once instead of waking
// for every character.
const char* MDPort::ReceiveLine(Wait& wait, int expected) const
{
    line.Clear();
    int taken = 0;
    for (;;) {
        if (rxNext == rxEnd) {
            if (wait.left < 0 && Clock::now() > wait.until)
                wait.left = Waiting();
            if (wait.left == 0)
                return nullptr;
            if (wait.left < 0 && taken > 0 && expected > taken + 1) {
                const Clock::time_point rest =
                    Clock::now() + std::chrono::microseconds((expected - taken) * CHAR_MICROSECONDS);
                std::this_thread::sleep_until(std::min(rest, wait.until));
                expected = 0; // once: what follows is not what was awaited
                continue;
            }
            const size_t room = sizeof rxBuffer;
            const ssize_t n =
                ::read(serFd, rxBuffer, wait.left < 0 ? room : std::min(room, size_t(wait.left)));
            // A signal (a child process ending) interrupts the wait, not the
            // exchange.
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return nullptr;
            if (wait.left > 0)
                wait.left -= int(n);
            rxNext = 0;
            rxEnd = int(n);
        }
        while (rxNext < rxEnd) {
            ++taken;
            if (line.Take(rxBuffer[rxNext++]))
                return line.Text();
        }
    }
}

// The bytes received and not yet read.
int MDPort::Waiting() const
{
    int n = 0;
    return ::ioctl(serFd, FIONREAD, &n) == 0 && n > 0 ? n : 0;
}

void MDPort::PutRequest(const MDMsg& msg) const
{
    if (msg.IsDiscarded())
        return;
    char text[MD_REQUEST_CAPACITY + 1];
    ExportMsgReq(msg, text);
    // Whatever is still waiting was meant for an earlier exchange (an answer
    // that came after its time-out, noise): taken now, it could pass for the
    // answer of this request when letter, location and count agree.
    tcflush(serFd, TCIFLUSH);
    rxNext = rxEnd = 0;
    SendLine(serFd, text);
}

void MDPort::GetResponse(MDMsg& msg, Clock::time_point deadline) const
{
    // "r LLLLLLLL NN" and " HH" for each byte read, then the line end.
    const int expected = 13 + (msg.GetType() == MDMsg::READ ? 3 * msg.GetNum() : 0) + 1;
    // Lines that do not answer (a garbled answer, an echo, a late answer to
    // an earlier request) do not extend the wait, nor do stray characters.
    Wait wait(std::min(deadline, Clock::now() + std::chrono::milliseconds(ANSWER_TIME)));
    for (bool first = true;; first = false) {
        const char* text = ReceiveLine(wait, first ? expected : 0);
        msg.Discard();
        if (!text || ImportMsgRsp(text, msg))
            return;
        if (std::strncmp(text, DeviceStartLine, sizeof DeviceStartLine - 1) == 0)
            startLine = true;
    }
}

MDPort::~MDPort()
{
    CloseSerial(serFd);
}

bool MDPort::Open(const char* name)
{
    CloseSerial(serFd);
    rxNext = rxEnd = 0;
    return OpenSerial(name, serFd);
}

void MDPort::Close()
{
    CloseSerial(serFd);
}

bool MDPort::RoomForAnother(Clock::time_point deadline)
{
    return Clock::now() + std::chrono::milliseconds(TIMEOUT) < deadline;
}

bool MDPort::Transceive(MDMsg& msg, int attempts) const
{
    if (!IsOpen()) {
        msg.Discard();
        return false;
    }
    const Clock::time_point deadline = ExchangeDeadline();
    // A failed receive leaves msg discarded (and a read's bytes overwritten):
    // a repetition starts from the request as it was.
    MDMsg request;
    if (attempts > 1)
        request = msg;
    for (;;) {
        PutRequest(msg);
        GetResponse(msg, deadline);
        if (!msg.IsDiscarded() || request.IsDiscarded() || --attempts <= 0 || !RoomForAnother(deadline))
            return !msg.IsDiscarded();
        msg = request;
    }
}

bool MDPort::TakeStartLine() const
{
    const bool seen = startLine;
    startLine = false;
    return seen;
}

void MDPort::Flush() const
{
    if (!IsOpen())
        return;
    Wait wait(Clock::now() + std::chrono::milliseconds(ANSWER_TIME));
    ReceiveLine(wait, 0);
}
