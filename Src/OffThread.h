#pragma once
// Blocking work kept off the GUI thread: the work runs on a thread of its
// own while the calling thread goes on running its event loop (timers, input,
// queued signals), and the call returns once the work has ended.
//
//     bool connected = false;
//     RunOffThread([&] { connected = marloDev.Connect(MarloDev::MODE_APPL); });
//
// Signals that the work emits to receivers on the calling thread (connected
// queued) have reached them when the call returns. The call runs a nested
// event loop: whatever the caller relies on may have changed meanwhile (the
// window may have been closed). Should the application quit while the work
// runs, the call waits for the work without its loop.
#include <functional>

void RunOffThread(const std::function<void()>& work);
