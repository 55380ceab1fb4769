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

// The receiver sleeps through the rest of an answer on its way for no
// longer than this at once: what comes meanwhile counts as come when it
// wakes, and the device's time after it runs from then.
constexpr std::chrono::milliseconds MAX_SLEEP_THROUGH{20};

// Characters of msg's answer in its usual form, line end included:
// "r LLLLLLLL NN" and " HH" for each byte read, then the line end.
int AnswerLength(const MDMsg& msg)
{
    return 13 + (msg.GetType() == MDMsg::READ ? 3 * msg.GetNum() : 0) + 1;
}

} // namespace

MDPort::Wait::Wait(Clock::time_point sent, Clock::time_point bound, Clock::time_point deadline)
    : heard(sent), until(std::min(sent + std::chrono::milliseconds(TIMEOUT), bound)), bound(bound),
      deadline(deadline)
{
}

void MDPort::Wait::Renew(bool answer)
{
    const Clock::time_point now = Clock::now();
    if (left >= 0) {
        // The wait was over: what came meanwhile is taken, and gives more
        // time only to an answer on its way, whose bytes a late turn of a
        // busy machine may have found after they came.
        if (!answer)
            return;
        heard = now;
    } else if (fresh) {
        heard = now;
    }
    fresh = false;
    until = std::min(heard + std::chrono::milliseconds(TIMEOUT), answer ? deadline : bound);
    if (until > now)
        left = -1;
}

// One received line, assembled in line, or null when the wait is over
// before a line end or a read fails. Bytes behind the line stay in the
// port's buffer for the next line of the same exchange. With awaited, the
// bytes renew the wait as the line's rule has it (see Transceive); without,
// the wait's time stands. Once a line has begun, the rest of the awaited
// answer cannot arrive sooner than its time on the wire, so the receiver
// sleeps through most of it instead of waking for every character; what
// came meanwhile counts as come when it wakes.
const char* MDPort::ReceiveLine(Wait& wait, const MDMsg* awaited) const
{
    line.Clear();
    for (;;) {
        while (rxNext < rxEnd) {
            if (line.Take(rxBuffer[rxNext++]))
                return line.Text();
        }
        if (awaited) {
            wait.Renew(BeginsMsgRsp(line.Text(), *awaited));
            const int rest = AnswerLength(*awaited) - int(std::strlen(line.Text()));
            if (line.Text()[0] != 0 && rest > 1 && wait.left < 0) {
                // Awake again just before the line's end is due, the receiver
                // meets it as it comes, and not a wake-up's delay after it.
                const Clock::duration through = std::min<Clock::duration>(
                    std::chrono::nanoseconds((rest - 1) * CHAR_NANOSECONDS), MAX_SLEEP_THROUGH);
                std::this_thread::sleep_until(std::min(Clock::now() + through, wait.until));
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
        else
            wait.fresh = true;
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
    const auto ns = std::max<long long>(std::chrono::nanoseconds(until - Clock::now()).count(), 0);
    const timespec timeout = {time_t(ns / 1000000000), long(ns % 1000000000)};
    pollfd p = {serFd, POLLIN, 0};
    const int r = ::ppoll(&p, 1, &timeout, nullptr);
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
    return Clock::now() +
           std::chrono::nanoseconds(static_cast<long long>(std::strlen(text) + 1) * CHAR_NANOSECONDS);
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
        GetResponse(msg, Wait(sent, bound, deadline));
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
    // As if a request had just gone whose answer takes a whole line's time
    // on the wire: the device's time after it, and no more.
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ANSWER_TIME);
    Wait wait(until - std::chrono::milliseconds(TIMEOUT), until, until);
    ReceiveLine(wait, nullptr);
}
