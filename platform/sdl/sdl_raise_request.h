#pragma once
// A second start of the game asks the running one to bring its window forward: the first game
// listens on a unix socket in the runtime folder, beside its single-instance lock file, and the
// second connects and says so. The window itself is raised by the first game's own message pump.
#include <string>

namespace platform::sdl {

// The game that holds the lock listens at the path; a socket file left by a run that ended is
// replaced. Nothing listens when the socket cannot be made: the game runs all the same.
void ListenForRaiseRequests(const std::string& socketPath);
// Whether a second start asked since the last call; never waits.
bool TakeRaiseRequest();
// Asks the game listening at the path; false when none answers.
bool SendRaiseRequest(const std::string& socketPath);
// Stops listening and removes the socket file.
void StopListeningForRaiseRequests();

}  // namespace platform::sdl
