#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {

// Where the system lists the creating thread's children. Made before any signal can come: the
// handler may only make calls that are safe in a signal handler, which formatting is not.
char g_childrenList[64] = "";

void endWithChildren(int signal) {
    const int list = open(g_childrenList, O_RDONLY | O_CLOEXEC);
    if (list >= 0) {
        char pids[512];
        const ssize_t length = read(list, pids, sizeof pids);
        close(list);
        pid_t pid = 0;
        for (ssize_t i = 0; i <= length; ++i) {
            if (i < length && pids[i] >= '0' && pids[i] <= '9') {
                pid = pid * 10 + (pids[i] - '0');
                continue;
            }
            if (pid > 0) kill(pid, signal);
            pid = 0;
        }
    }
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

void stopAsTerminated(int) { raise(SIGTERM); }

}  // namespace

void StopOnHangUp() {
    struct sigaction hangUp = {};
    hangUp.sa_handler = stopAsTerminated;
    sigemptyset(&hangUp.sa_mask);
    sigaction(SIGHUP, &hangUp, nullptr);
}

StopSignalsEndProcess::StopSignalsEndProcess() {
    // In a child that inherits the handler, the thread is not its own and nothing is listed.
    const std::string list = "/proc/self/task/" + std::to_string(gettid()) + "/children";
    list.copy(g_childrenList, sizeof g_childrenList - 1);
    g_childrenList[std::min(list.size(), sizeof g_childrenList - 1)] = '\0';
    struct sigaction ending = {};
    ending.sa_handler = endWithChildren;
    sigemptyset(&ending.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &ending, &m_previous[i]);
}

StopSignalsEndProcess::~StopSignalsEndProcess() {
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
}

}  // namespace platform
