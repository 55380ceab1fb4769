#include "Link.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace MarloSim {

Link::~Link()
{
    // Only our own link: another device may have taken the place since.
    char target[256];
    const ssize_t n = link.empty() ? -1 : ::readlink(link.c_str(), target, sizeof target - 1);
    if (n > 0 && master >= 0 && std::string(target, size_t(n)) == ::ptsname(master))
        ::unlink(link.c_str());
    if (slave >= 0)
        ::close(slave);
    if (master >= 0)
        ::close(master);
}

bool Link::Open(const std::string& linkPath, std::string& error)
{
    master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        error = "no pseudo-terminal";
        return false;
    }
    const char* name = ::ptsname(master);
    if (!name) {
        error = "no pseudo-terminal name";
        return false;
    }
    slave = ::open(name, O_RDWR | O_NOCTTY);
    if (slave < 0) {
        error = std::string("cannot open ") + name;
        return false;
    }
    // Raw until the program sets its own attributes: no echo of what the
    // device sends back into its own input.
    termios tio;
    if (::tcgetattr(slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(slave, TCSANOW, &tio);
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    ::unlink(linkPath.c_str());
    if (::symlink(name, linkPath.c_str()) != 0) {
        error = "cannot link " + linkPath;
        return false;
    }
    link = linkPath;
    return true;
}

void Link::Pace(long b)
{
    baud = b > 0 ? b : 0;
}

void Link::Spread(Clock::duration apart)
{
    spread = std::max(apart, Clock::duration(0));
}

Clock::duration Link::CharTime() const
{
    return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(10 * 1000000000LL / baud));
}

Clock::duration Link::OutCharTime() const
{
    return std::max(baud > 0 ? CharTime() : Clock::duration(0), spread);
}

void Link::Receive(const LineHandler& onLine)
{
    // Hands the line over with what has come of its end; on a paced line a
    // line is complete only when its last character could have arrived.
    auto handOver = [&](Clock::time_point now) {
        if (ending.size() == handed)
            return;
        Clock::time_point end = now;
        if (baud > 0)
            end = std::max(now, pendingStart + CharTime() * long(pending.size() + ending.size()));
        const bool grown = handed > 0;
        handed = ending.size();
        onLine(pending, ending, end, grown);
    };
    char buf[4096];
    Clock::time_point now = Clock::now();
    for (;;) {
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0)
            break;
        now = Clock::now();
        lastByte = now;
        for (ssize_t i = 0; i < n; ++i) {
            const bool end = buf[i] == '\r' || buf[i] == '\n';
            if (!end && !ending.empty()) {
                // The line's end is complete: a new line begins.
                handOver(now);
                pending.clear();
                ending.clear();
                handed = 0;
            }
            if (pending.empty() && ending.empty())
                pendingStart = now;
            if (end)
                ending += buf[i];
            else if (pending.size() < 4096)
                pending += buf[i];
        }
    }
    // A line end is handed over at once: the device answers a request at
    // its CR, whatever may follow.
    handOver(now);
}

void Link::DropStale(Clock::time_point now, const LineHandler& onLine)
{
    if ((pending.empty() && ending.empty()) || now - lastByte < STALE_AFTER)
        return;
    std::string text;
    text.swap(pending);
    const bool partial = ending.empty();
    ending.clear();
    handed = 0;
    if (partial)
        onLine(text, "", now, false);
}

Clock::time_point Link::Send(const std::string& bytes, Clock::time_point notBefore)
{
    if (!queuedFreeKnown) {
        // Bytes sent for a time may stand anywhere in the queue.
        Clock::time_point free = lineFree;
        for (const Output& q : queue)
            free = (q.started ? q.start : std::max(q.due, free)) + OutCharTime() * long(q.bytes.size());
        queuedFree = free;
        queuedFreeKnown = true;
    }
    const Clock::time_point start = std::max(notBefore, queue.empty() ? lineFree : queuedFree);
    if (bytes.empty())
        return start;
    Output o;
    o.bytes = bytes;
    o.due = notBefore;
    queue.push_back(o);
    queuedFree = start + OutCharTime() * long(bytes.size());
    return queuedFree;
}

void Link::SendAt(const std::string& bytes, Clock::time_point at)
{
    if (bytes.empty())
        return;
    Output o;
    o.bytes = bytes;
    o.due = at;
    // From the back: the bytes of a script come in the order of their times.
    auto place = queue.end();
    while (place != queue.begin() && !std::prev(place)->started && std::prev(place)->due > at)
        --place;
    queue.insert(place, o);
    queuedFreeKnown = false;
}

void Link::Clear()
{
    queue.clear();
    blocked = false;
}

Clock::time_point Link::Transmit(Clock::time_point now)
{
    blocked = false;
    while (!queue.empty()) {
        Output& o = queue.front();
        if (!o.started) {
            const Clock::time_point start = std::max(o.due, lineFree);
            if (now < start)
                return start;
            o.started = true;
            o.start = start;
        }
        size_t target = o.bytes.size();
        const Clock::duration charTime = OutCharTime();
        if (charTime > Clock::duration(0)) {
            // A character is handed over once its stop bit is through.
            const long done = long((now - o.start) / charTime);
            target = std::min(target, size_t(std::max(0L, done)));
        }
        if (target > o.sent) {
            const ssize_t w = ::write(master, o.bytes.data() + o.sent, target - o.sent);
            if (w > 0)
                o.sent += size_t(w);
            else if (w < 0 && errno != EAGAIN && errno != EINTR)
                o.sent = o.bytes.size(); // nobody listens: drop it
        }
        if (o.sent < target) {
            blocked = true;
            return Clock::time_point::max();
        }
        if (o.sent < o.bytes.size())
            return o.start + charTime * long(o.sent + 1);
        lineFree = charTime > Clock::duration(0) ? o.start + charTime * long(o.bytes.size()) : now;
        queue.pop_front();
    }
    return Clock::time_point::max();
}

} // namespace MarloSim
