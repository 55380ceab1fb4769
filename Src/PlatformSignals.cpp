#include "PlatformSignals.h"

#ifndef ORV_BOARD

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler only writes a byte; the event loop reads the other end
// and runs the handler.
int wakeFds[2] = {-1, -1};
std::function<void()> termination;

void OnSignal(int)
{
    const char byte = 1;
    const ssize_t n = ::write(wakeFds[0], &byte, 1);
    (void)n; // a full socket already holds a wake-up
}

} // namespace

void Platform::OnTermination(std::function<void()> handler)
{
    termination = std::move(handler);
    if (wakeFds[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0)
        return;
    auto* notifier = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, []() {
        char bytes[16];
        while (::read(wakeFds[1], bytes, sizeof bytes) > 0) {
        }
        if (termination)
            termination();
    });
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

#else

void Platform::OnTermination(std::function<void()>) {}

#endif
