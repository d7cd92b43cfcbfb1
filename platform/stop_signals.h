#pragma once
// A request to stop (SIGTERM from the session, Ctrl+C in a terminal, SIGHUP when the terminal closes
// or the session ends) reaches the window as a close message, which its message loop answers by
// saving and leaving, as closing the window does. Once one came, no box of the desktop's own waits
// for an OK: what it would say goes to the standard error only, so that a stop is never held up.
//
// While a box of the desktop's own is up, nothing reads the close message, and the box runs in a
// child process that shares the single-instance lock. For as long as one of these lives, a stop
// signal ends the processes the creating thread started (the box), and once the box is gone the
// stop reaches the window's handling as if it came then, so the game still saves and leaves.
#include <signal.h>

#include <iterator>

namespace platform {

class StopSignalsDismissBox {
public:
    StopSignalsDismissBox();
    ~StopSignalsDismissBox();
    StopSignalsDismissBox(const StopSignalsDismissBox&) = delete;
    StopSignalsDismissBox& operator=(const StopSignalsDismissBox&) = delete;

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

private:
    struct sigaction m_previous[std::size(kSignals)];
};

// Called once the window's desktop library has set its own handling of SIGTERM and SIGINT (a close
// message): from this call on, a stop signal is also noted for StopAsked(), and SIGHUP, which the
// library leaves to end the process on the spot, losing the game since the last save, is a SIGTERM.
void CatchStopSignals();

// Whether a stop signal came since CatchStopSignals, or while a box was up.
bool StopAsked();

}  // namespace platform
