/*
 * Keeps one nonblocking listening socket and its path in file-scope state shared by these
 * functions. Listening first closes any earlier listener, so there is never more than one. A raise
 * request carries no data: the connection alone is the request, so the sender only connects and
 * closes, and the listener accepts and closes. Stopping is what removes the socket file.
 */
#include "platform/sdl/sdl_raise_request.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace platform::sdl {

namespace {

int g_listener = -1;
std::string g_listenPath;

bool addressOf(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    // A path with no room left in sun_path for its terminating zero is refused, so the copy below,
    // terminator included, always fits.
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

void ListenForRaiseRequests(const std::string& socketPath) {
    StopListeningForRaiseRequests();
    sockaddr_un address;
    if (!addressOf(socketPath, address)) return;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    // Only the game holding the lock gets here, so a socket file already there is a dead run's.
    unlink(socketPath.c_str());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    g_listener = fd;
    g_listenPath = socketPath;
}

bool TakeRaiseRequest() {
    if (g_listener < 0) return false;
    bool asked = false;
    // The listener never blocks, so accept4 fails once no caller is waiting; any number of starts
    // since the last call count as one request.
    for (;;) {
        const int caller = accept4(g_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (caller < 0) break;
        asked = true;
        close(caller);
    }
    return asked;
}

bool SendRaiseRequest(const std::string& socketPath) {
    sockaddr_un address;
    if (!addressOf(socketPath, address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool reached = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return reached;
}

void StopListeningForRaiseRequests() {
    if (g_listener < 0) return;
    close(g_listener);
    unlink(g_listenPath.c_str());
    g_listener = -1;
    g_listenPath.clear();
}

}  // namespace platform::sdl
