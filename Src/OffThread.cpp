#include "OffThread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <thread>

void RunOffThread(const std::function<void()>& work)
{
    QEventLoop loop;
    std::thread worker([&work, &loop] {
        work();
        // Posted after every event that the work posted to the calling
        // thread (its queued signals), and so delivered after them.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    loop.exec();
    // The loop ends early only when the application quits.
    worker.join();
}
