// A process showing a box of the desktop's own, which runs in a child process, ends with that child
// when asked to stop; once the box is gone, the window's handling of the stop signals is back.
#include "platform/stop_signals.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace stop_signals_test {

namespace {

volatile sig_atomic_t g_caught = 0;

void catchStop(int) { g_caught = 1; }

// What the window does with a stop signal: remember it and carry on.
void catchLikeTheWindow(int signal) {
    struct sigaction caught = {};
    caught.sa_handler = catchStop;
    sigemptyset(&caught.sa_mask);
    sigaction(signal, &caught, nullptr);
}

// The game showing the desktop's box: it starts the box's process, which stands for the box until
// it is ended, and waits for it, as the desktop's box does. `box` learns the box's pid and is held
// open by it alone.
pid_t showBox(int signal, int box) {
    const pid_t game = fork();
    if (game != 0) return game;
    catchLikeTheWindow(signal);
    const platform::StopSignalsEndProcess whileTheBoxShows;
    const pid_t shown = fork();
    if (shown == 0)
        for (;;) pause();
    if (write(box, &shown, sizeof shown) != sizeof shown) _exit(1);
    close(box);
    while (waitpid(shown, nullptr, 0) < 0) {
    }
    _exit(0);
}

TEST(StopSignalsTest, aStopSignalEndsTheProcessAndItsBoxWhileTheBoxIsUp) {
    for (int signal : platform::StopSignalsEndProcess::kSignals) {
        SCOPED_TRACE(strsignal(signal));
        int box[2];
        ASSERT_EQ(pipe(box), 0);
        const pid_t game = showBox(signal, box[1]);
        close(box[1]);
        pid_t shown = 0;
        ASSERT_EQ(read(box[0], &shown, sizeof shown), ssize_t(sizeof shown));

        kill(game, signal);
        int status = 0;
        ASSERT_EQ(waitpid(game, &status, 0), game);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << "status " << status;
        // The box's end closes the last copy of the pipe; a box left behind holds it open.
        pollfd ended = {box[0], POLLIN, 0};
        const bool boxEnded = poll(&ended, 1, 10000) == 1;
        EXPECT_TRUE(boxEnded) << "the box's process " << shown << " outlived the game";
        if (!boxEnded) kill(shown, SIGKILL);
        close(box[0]);
    }
}

TEST(StopSignalsTest, theWindowCatchesStopSignalsAgainOnceTheBoxIsGone) {
    for (int signal : platform::StopSignalsEndProcess::kSignals) {
        EXPECT_EXIT(
            {
                catchLikeTheWindow(signal);
                { platform::StopSignalsEndProcess whileTheBoxShows; }
                raise(signal);
                _exit(g_caught ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << strsignal(signal);
    }
}

// Closing the terminal that started the game sends SIGHUP, which ended it without the auto-save.
TEST(StopSignalsTest, aHangUpReachesTheWindowAsAStop) {
    EXPECT_EXIT(
        {
            catchLikeTheWindow(SIGTERM);
            platform::StopOnHangUp();
            raise(SIGHUP);
            _exit(g_caught ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

}  // namespace stop_signals_test
