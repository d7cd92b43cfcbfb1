// Files on Linux, shared by both back ends: tests run against a temporary program folder.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/files.h"

namespace platform {

struct File {
    int fd;
};

namespace {

std::string dataHome() {
    if (const char* home = std::getenv("BRIMVALE_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/brimvale";
    return UserHome() + "/.local/share/brimvale";
}

thread_local std::string g_lastFault;

// Notes why a call failed, from the system's error number, and answers false.
bool failed(int error) {
    switch (error) {
        case ENOENT: g_lastFault = "not found"; break;
        case ENOTDIR: g_lastFault = "a part of its path is not a folder"; break;
        case EACCES:
        case EPERM: g_lastFault = "no permission"; break;
        case EISDIR: g_lastFault = "a folder, not a file"; break;
        case ELOOP: g_lastFault = "a link that leads round in a loop"; break;
        case ENOSPC: g_lastFault = "the disk is full"; break;
        case EDQUOT: g_lastFault = "the disk quota is used up"; break;
        case EROFS: g_lastFault = "the disk is read-only"; break;
        default: g_lastFault = std::strerror(error); break;
    }
    return false;
}

File* wrap(int fd) {
    if (fd < 0) {
        failed(errno);
        return nullptr;
    }
    return new File{fd};
}

// What a replacement's temporary file adds to the name of the file it replaces.
constexpr std::string_view kReplacementSuffix = ".new";

}  // namespace

std::string UserHome() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
    return ".";
}

std::string ProgramFolder() {
    std::string folder = dataHome();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string ProgramFolderFault() {
    const std::string folder = dataHome();
    struct stat info;
    if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? "" : "is a file, not a folder";
    // ProgramFolder tried to create it already; the second try says why it could not.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) return "";
    failed(error.value());
    return "cannot be created: " + g_lastFault;
}

File* OpenFileForReading(const std::string& path) {
    File* file = wrap(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info;
    // A folder opens for reading as a file would, and then reads as nothing.
    if (file != nullptr && fstat(file->fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        CloseFile(file);
        g_lastFault = S_ISDIR(info.st_mode) ? "a folder, not a file" : "not a file";
        return nullptr;
    }
    return file;
}

File* CreateFileForWriting(const std::string& path) {
    return wrap(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
}

bool ReadFileAt(File* file, uint64_t offset, void* buffer, size_t size) {
    if (file == nullptr) return false;
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        ssize_t got = pread(file->fd, out, size, off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        out += got;
        offset += uint64_t(got);
        size -= size_t(got);
    }
    return true;
}

bool WriteToFile(File* file, const void* bytes, size_t size) {
    if (file == nullptr) return false;
    auto* in = static_cast<const char*>(bytes);
    while (size > 0) {
        ssize_t put = write(file->fd, in, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        in += put;
        size -= size_t(put);
    }
    return true;
}

uint64_t FileSizeOf(File* file) {
    struct stat info;
    if (file == nullptr || fstat(file->fd, &info) != 0) return 0;
    return uint64_t(info.st_size);
}

bool CloseFile(File* file) {
    if (file == nullptr) return false;
    bool ok = close(file->fd) == 0;
    delete file;
    return ok;
}

bool DeleteFile(const std::string& path) { return unlink(path.c_str()) == 0; }

std::vector<std::string> FilesInFolder(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error)) continue;
        std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool PathIsTaken(const std::string& path) {
    struct stat info;
    return lstat(path.c_str(), &info) == 0;
}

bool ReplaceFileContents(const std::string& path, const void* bytes, size_t size) {
    const std::string temporary = path + std::string(kReplacementSuffix);
    File* file = CreateFileForWriting(temporary);
    if (file == nullptr) return false;
    // The first step that fails says why: a full disk shows in the write, the flush or the close.
    errno = 0;
    bool done = WriteToFile(file, bytes, size) && fsync(file->fd) == 0;
    int error = errno;
    const bool closed = CloseFile(file);
    if (done && !closed) error = errno;
    done = done && closed && std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!done) {
        if (error == 0) error = errno;
        unlink(temporary.c_str());
        return failed(error != 0 ? error : EIO);
    }
    // The rename itself reaches the disk with the folder. The new file is in place either way, so a
    // folder that cannot be flushed does not make the write a failure.
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}

void RemoveUnfinishedReplacements(const std::string& folder) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > kReplacementSuffix.size() && name.ends_with(kReplacementSuffix) &&
            entry.is_regular_file(error))
            unlink(entry.path().c_str());
    }
}

std::string LastFileFault() { return g_lastFault; }

}  // namespace platform
