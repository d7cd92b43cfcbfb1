// A stop signal while a box of the desktop's own is up (the box runs in a child process) ended the
// game on the spot, without the auto-save. Now it ends the box, and once the box is gone the stop
// reaches the window's handling, which saves and leaves, as for a stop at any other moment.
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
// open by it alone. The game ends with 0 when the stop reached the window once the box was gone.
pid_t showBox(int signal, int box) {
    const pid_t game = fork();
    if (game != 0) return game;
    catchLikeTheWindow(signal);
    {
        const platform::StopSignalsDismissBox whileTheBoxShows;
        const pid_t shown = fork();
        if (shown == 0)
            for (;;) pause();
        if (write(box, &shown, sizeof shown) != sizeof shown) _exit(1);
        close(box);
        while (waitpid(shown, nullptr, 0) < 0) {
        }
        if (g_caught) _exit(2);  // the window heard of it while the box was still up
    }
    _exit(g_caught && platform::StopAsked() ? 0 : 3);
}

TEST(StopSignalsTest, aStopSignalEndsTheBoxAndThenReachesTheWindow) {
    for (int signal : platform::StopSignalsDismissBox::kSignals) {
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
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        // The box's end closes the last copy of the pipe; a box left behind holds it open.
        pollfd ended = {box[0], POLLIN, 0};
        const bool boxEnded = poll(&ended, 1, 10000) == 1;
        EXPECT_TRUE(boxEnded) << "the box's process " << shown << " outlived the game";
        if (!boxEnded) kill(shown, SIGKILL);
        close(box[0]);
    }
}

TEST(StopSignalsTest, theWindowCatchesStopSignalsAgainOnceTheBoxIsGone) {
    for (int signal : platform::StopSignalsDismissBox::kSignals) {
        EXPECT_EXIT(
            {
                catchLikeTheWindow(signal);
                { platform::StopSignalsDismissBox whileTheBoxShows; }
                raise(signal);
                _exit(g_caught ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << strsignal(signal);
    }
}

// Every stop signal reaches the window as its SIGTERM or SIGINT, and is noted, so that no box after
// it waits. Closing the terminal that started the game sends SIGHUP, which the window's library
// leaves to end the process at once, without the auto-save.
TEST(StopSignalsTest, everyStopReachesTheWindowAndIsNoted) {
    const struct { int sent, heard; } rows[] = {{SIGTERM, SIGTERM}, {SIGINT, SIGINT}, {SIGHUP, SIGTERM}};
    for (const auto& row : rows) {
        EXPECT_EXIT(
            {
                catchLikeTheWindow(row.heard);
                platform::CatchStopSignals();
                if (platform::StopAsked()) _exit(2);
                raise(row.sent);
                _exit(g_caught && platform::StopAsked() ? 0 : 1);
            },
            testing::ExitedWithCode(0), "")
            << strsignal(row.sent);
    }
}

}  // namespace

}  // namespace stop_signals_test
