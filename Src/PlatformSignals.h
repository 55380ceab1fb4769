#pragma once
// The host build's way to end the program in order from outside: SIGINT (a
// Ctrl-C in the terminal) and SIGTERM run a handler on the GUI thread, which
// closes the main window as the shutdown button would. The board build leaves
// both signals as the system has them.
#include <functional>

namespace Platform {

// From now on SIGINT and SIGTERM call handler from the event loop (host
// build; nothing on the board). A second signal while the first is being
// handled calls it again. Needs the Qt application object.
void OnTermination(std::function<void()> handler);

} // namespace Platform
