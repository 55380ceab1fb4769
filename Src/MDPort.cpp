#include "MDPort.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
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

// Characters of msg's answer in its usual form, line end included:
// "r LLLLLLLL NN" and " HH" for each byte read, then the line end.
int AnswerLength(const MDMsg& msg)
{
    return 13 + (msg.GetType() == MDMsg::READ ? 3 * msg.GetNum() : 0) + 1;
}

} // namespace

void MDPort::Wait::Extend(Clock::time_point to, Clock::time_point limit)
{
    to = std::min(to, limit);
    if (to <= until)
        return;
    until = to;
    // Time to wait again: what comes from now on is awaited anew.
    if (to > Clock::now())
        left = -1;
}

// One received line, assembled in line, or null when the wait is over
// before a line end or a read fails. Bytes behind the line stay in the
// port's buffer for the next line of the same exchange. With awaited, a line
// on its way that has begun its answer or its echo has the device's time
// after each of its bytes (see Transceive). Once the answer has begun, its
// rest cannot arrive sooner than its time on the wire, so the receiver waits
// that long once instead of waking for every character.
const char* MDPort::ReceiveLine(Wait& wait, const MDMsg* awaited) const
{
    line.Clear();
    bool restAwaited = false;
    for (;;) {
        while (rxNext < rxEnd) {
            if (line.Take(rxBuffer[rxNext++]))
                return line.Text();
        }
        if (awaited && line.Text()[0] != 0) {
            const Clock::time_point now = Clock::now();
            const Clock::time_point next = now + std::chrono::milliseconds(TIMEOUT);
            if (BeginsMsgRsp(line.Text(), *awaited)) {
                wait.Extend(next, wait.deadline);
                const int rest = AnswerLength(*awaited) - int(std::strlen(line.Text()));
                if (!restAwaited && rest > 1) {
                    restAwaited = true;
                    std::this_thread::sleep_until(
                        std::min(now + std::chrono::microseconds(rest * CHAR_MICROSECONDS), wait.until));
                }
            } else if (BeginsMsgEcho(line.Text(), *awaited)) {
                wait.Extend(next, wait.bound);
            }
        }
        if (!Fill(wait))
            return nullptr;
    }
}

// Reads the bytes that have come into the port's buffer, waiting for them
// until the wait's time; once that has passed, only those that had come by
// then are taken, so that a late turn of a busy machine does not lose an
// answer that came in time, but nothing after them. False when there are
// none or the read fails.
bool MDPort::Fill(Wait& wait) const
{
    for (;;) {
        if (wait.left < 0 && Clock::now() >= wait.until)
            wait.left = Waiting();
        if (wait.left == 0)
            return false;
        if (wait.left < 0 && !Ready(wait.until))
            continue;
        const size_t room = sizeof rxBuffer;
        const ssize_t n = ::read(serFd, rxBuffer, wait.left < 0 ? room : std::min(room, size_t(wait.left)));
        // A signal (a child process ending) interrupts the wait, not the
        // exchange.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        if (wait.left > 0)
            wait.left -= int(n);
        rxNext = 0;
        rxEnd = int(n);
        return true;
    }
}

// Whether the line has something for a read before until: bytes, or a
// failure that the read then reports. False when the time has come or a
// signal interrupted the wait.
bool MDPort::Ready(Clock::time_point until) const
{
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd p = {serFd, POLLIN, 0};
    const int r = ::poll(&p, 1, int(std::max<decltype(ms)>(ms, 0)));
    return r > 0 || (r < 0 && errno != EINTR);
}

// The bytes received and not yet read.
int MDPort::Waiting() const
{
    int n = 0;
    return ::ioctl(serFd, FIONREAD, &n) == 0 && n > 0 ? n : 0;
}

// Sends msg's request; returns when its last character has left on the
// wire, from where the device counts its time.
Clock::time_point MDPort::PutRequest(const MDMsg& msg) const
{
    if (msg.IsDiscarded())
        return Clock::now();
    char text[MD_REQUEST_CAPACITY + 1];
    ExportMsgReq(msg, text);
    // Whatever is still waiting was meant for an earlier exchange (an answer
    // that came after its time-out, noise): taken now, it could pass for the
    // answer of this request when letter, location and count agree.
    tcflush(serFd, TCIFLUSH);
    rxNext = rxEnd = 0;
    SendLine(serFd, text);
    return Clock::now() + std::chrono::microseconds((std::strlen(text) + 1) * CHAR_MICROSECONDS);
}

void MDPort::GetResponse(MDMsg& msg, Wait wait) const
{
    for (;;) {
        const char* text = ReceiveLine(wait, &msg);
        msg.Discard();
        if (!text || ImportMsgRsp(text, msg))
            return;
        if (std::strncmp(text, DeviceStartLine, sizeof DeviceStartLine - 1) == 0)
            startLine = true;
        // A line that does not answer has ended: the device has its time
        // again.
        wait.Extend(Clock::now() + std::chrono::milliseconds(TIMEOUT), wait.bound);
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
        const Clock::time_point sent = PutRequest(msg);
        // An attempt that may be repeated leaves the repetition as much time
        // as it takes itself.
        const Clock::time_point bound =
            attempts > 1 && !request.IsDiscarded() ? sent + (deadline - sent) / attempts : deadline;
        GetResponse(msg, Wait(std::min(sent + std::chrono::milliseconds(TIMEOUT), bound), bound, deadline));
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
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ANSWER_TIME);
    Wait wait(until, until, until);
    ReceiveLine(wait, nullptr);
}
