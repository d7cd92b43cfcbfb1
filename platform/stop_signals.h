#pragma once
// The window turns a request to stop (SIGTERM from the session, Ctrl+C in a terminal, SIGHUP when the
// terminal closes or the session ends) into a close message, which its message loop answers by
// saving and leaving. While a box of the desktop's own is
// up, nothing reads those messages, and the desktop's box runs in a child process that shares the
// single-instance lock: ended alone, the process would leave the box behind holding the lock, and
// every later start would end at once. For as long as one of these lives, a stop signal ends the
// processes the creating thread started and then the process itself; the window's handling comes
// back after.
#include <signal.h>

#include <iterator>

namespace platform {

class StopSignalsEndProcess {
public:
    StopSignalsEndProcess();
    ~StopSignalsEndProcess();
    StopSignalsEndProcess(const StopSignalsEndProcess&) = delete;
    StopSignalsEndProcess& operator=(const StopSignalsEndProcess&) = delete;

    static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

private:
    struct sigaction m_previous[std::size(kSignals)];
};

// The window's desktop library turns SIGTERM and SIGINT into a close message but leaves SIGHUP to end
// the process on the spot, losing the game since the last save: from this call on, SIGHUP is a
// SIGTERM.
void StopOnHangUp();

}  // namespace platform
