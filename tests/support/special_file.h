#pragma once
// Things that stand under a file's name without being a regular file, made where a game file
// belongs: opening one for reading or writing can wait for ever (a named pipe), fail oddly (a
// socket) or reach a device.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

enum class SpecialFile { kNamedPipe, kSocket, kDevice, kFolder };

inline const char* SpecialFileName(SpecialFile kind) {
    switch (kind) {
        case SpecialFile::kNamedPipe: return "aNamedPipe";
        case SpecialFile::kSocket: return "aSocket";
        case SpecialFile::kDevice: return "aDevice";
        case SpecialFile::kFolder: return "aFolder";
    }
    return "";
}

// The socket's file stays once the socket is closed. A device cannot be made without privileges, so
// a link to /dev/null stands for one.
inline void MakeSpecialFile(const std::filesystem::path& path, SpecialFile kind) {
    switch (kind) {
        case SpecialFile::kNamedPipe: ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path; return;
        case SpecialFile::kSocket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(path.string().size(), sizeof address.sun_path) << path;
            std::strcpy(address.sun_path, path.c_str());
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            ASSERT_GE(fd, 0);
            EXPECT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
            close(fd);
            return;
        }
        case SpecialFile::kDevice: std::filesystem::create_symlink("/dev/null", path); return;
        case SpecialFile::kFolder: std::filesystem::create_directory(path); return;
    }
}
