#include "platform/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <utility>

namespace platform {

namespace {

volatile sig_atomic_t g_stopAsked = 0;
// The stop that came while a box was up, handed to the window's handling once the box is gone.
volatile sig_atomic_t g_stopDuringBox = 0;
// The process that showed the box: the box's own process inherits the handler, and ends as it
// would have without it.
volatile pid_t g_boxOwner = 0;
// Where the system lists the creating thread's children. Made before any signal can come: the
// handler may only make calls that are safe in a signal handler, which formatting is not.
char g_childrenList[64] = "";

struct sigaction g_windowTerminate = {}, g_windowInterrupt = {};

void endAsByDefault(int signal) {
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

void endChildren(int signal) {
    const int list = open(g_childrenList, O_RDONLY | O_CLOEXEC);
    if (list < 0) return;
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

void dismissBox(int signal) {
    if (getpid() != g_boxOwner) return endAsByDefault(signal);
    g_stopAsked = 1;
    g_stopDuringBox = signal;
    endChildren(signal);
}

void handOn(const struct sigaction& window, int signal) {
    if (window.sa_handler == SIG_DFL) return endAsByDefault(signal);
    if (window.sa_handler == SIG_IGN) return;
    if ((window.sa_flags & SA_SIGINFO) != 0)
        window.sa_sigaction(signal, nullptr, nullptr);
    else
        window.sa_handler(signal);
}

void noteStop(int signal) {
    g_stopAsked = 1;
    handOn(signal == SIGINT ? g_windowInterrupt : g_windowTerminate, signal == SIGINT ? SIGINT : SIGTERM);
}

}  // namespace

void CatchStopSignals() {
    struct sigaction noting = {};
    noting.sa_handler = noteStop;
    sigemptyset(&noting.sa_mask);
    // A second call (a second window class) finds its own handler in place, which is not the
    // window's to hand on to.
    for (auto [signal, window] : {std::pair{SIGTERM, &g_windowTerminate}, std::pair{SIGINT, &g_windowInterrupt}}) {
        struct sigaction previous = {};
        sigaction(signal, &noting, &previous);
        if (previous.sa_handler != noteStop) *window = previous;
    }
    sigaction(SIGHUP, &noting, nullptr);
}

bool StopAsked() { return g_stopAsked != 0; }

StopSignalsDismissBox::StopSignalsDismissBox() {
    // In a child that inherits the handler, the thread is not its own and nothing is listed.
    const std::string list = "/proc/self/task/" + std::to_string(gettid()) + "/children";
    list.copy(g_childrenList, sizeof g_childrenList - 1);
    g_childrenList[std::min(list.size(), sizeof g_childrenList - 1)] = '\0';
    g_boxOwner = getpid();
    g_stopDuringBox = 0;
    struct sigaction dismissing = {};
    dismissing.sa_handler = dismissBox;
    sigemptyset(&dismissing.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &dismissing, &m_previous[i]);
}

StopSignalsDismissBox::~StopSignalsDismissBox() {
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
    if (const int signal = g_stopDuringBox; signal != 0) {
        g_stopDuringBox = 0;
        raise(signal);
    }
}

}  // namespace platform
