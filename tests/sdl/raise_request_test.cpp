// A second start reaches the running game over the socket in the runtime folder, once per start,
// and finds nothing to ask once the running game has gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/sdl/sdl_raise_request.h"

namespace raise_request_test {

namespace {

std::string socketPath() { return "/tmp/brimvale-raise-test-" + std::to_string(getpid()) + ".sock"; }

TEST(RaiseRequestTest, eachSecondStartAsksOnceWhileTheGameListens) {
    const std::string path = socketPath();
    EXPECT_FALSE(platform::sdl::SendRaiseRequest(path)) << "no game runs yet";
    platform::sdl::ListenForRaiseRequests(path);
    EXPECT_FALSE(platform::sdl::TakeRaiseRequest());
    EXPECT_TRUE(platform::sdl::SendRaiseRequest(path));
    EXPECT_TRUE(platform::sdl::TakeRaiseRequest());
    EXPECT_FALSE(platform::sdl::TakeRaiseRequest()) << "one request raises once";
    platform::sdl::StopListeningForRaiseRequests();
    EXPECT_FALSE(platform::sdl::SendRaiseRequest(path)) << "the game has gone";
    EXPECT_NE(access(path.c_str(), F_OK), 0) << "its socket file with it";
}

TEST(RaiseRequestTest, aSocketFileLeftByARunThatEndedIsReplaced) {
    const std::string path = socketPath();
    platform::sdl::ListenForRaiseRequests(path);
    // The run ends without tidying up: the file stays, nothing listens.
    const std::string kept = path + ".kept";
    ASSERT_EQ(link(path.c_str(), kept.c_str()), 0);
    platform::sdl::StopListeningForRaiseRequests();
    ASSERT_EQ(rename(kept.c_str(), path.c_str()), 0);
    platform::sdl::ListenForRaiseRequests(path);
    EXPECT_TRUE(platform::sdl::SendRaiseRequest(path));
    EXPECT_TRUE(platform::sdl::TakeRaiseRequest());
    platform::sdl::StopListeningForRaiseRequests();
}

}  // namespace

}  // namespace raise_request_test
