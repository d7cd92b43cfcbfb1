// Files on Linux, shared by both back ends: tests run against a temporary program folder.
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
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

// What stands under a name that is not a plain file, for a message.
void notAFile(mode_t mode) { g_lastFault = S_ISDIR(mode) ? "a folder, not a file" : "not a regular file"; }

// Opens `path` only when it is a regular file (or, with O_CREAT, when nothing stands there). A named
// pipe, a device or a socket under a game file's name is refused before it can be read from or
// written to: opening a pipe waits for its other end for ever, and a device is not the game's to
// fill. The type is looked at before opening, and again on what was opened, with O_NONBLOCK so that
// even a pipe that appears in between answers at once. -1, with the fault noted, when refused.
int openRegularFile(const std::string& path, int flags) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        notAFile(info.st_mode);
        return -1;
    }
    const int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        failed(errno);
        return -1;
    }
    const bool looked = fstat(fd, &info) == 0;
    if (!looked || !S_ISREG(info.st_mode)) {
        const int error = errno;
        close(fd);
        if (looked)
            notAFile(info.st_mode);
        else
            failed(error);
        return -1;
    }
    // A regular file never blocks; the flag goes so that no read or write sees it.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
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

std::string RuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) return runtime;
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const std::string folder = (cache && *cache ? std::string(cache) : UserHome() + "/.cache") + "/brimvale/runtime";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Only a folder of this user's, never a link to somewhere else: a lock or socket others can
    // reach would let them hold the game off or talk to it.
    struct stat info;
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return {};
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) return {};
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

FileLock LockFileForLife(const std::string& path) {
    const int fd = openRegularFile(path, O_RDWR | O_CREAT);
    if (fd < 0) return FileLock::Failed;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock::Taken;  // held open for good
    const int error = errno;
    close(fd);
    return error == EWOULDBLOCK ? FileLock::HeldElsewhere : FileLock::Failed;
}

File* OpenFileForReading(const std::string& path) {
    const int fd = openRegularFile(path, O_RDONLY);
    return fd < 0 ? nullptr : new File{fd};
}

File* CreateFileForWriting(const std::string& path) {
    const int fd = openRegularFile(path, O_WRONLY | O_CREAT);
    // Emptied only once it is known to be a file: a device's contents are not the game's to cut.
    if (fd >= 0 && ftruncate(fd, 0) != 0) {
        const int error = errno;
        close(fd);
        failed(error);
        return nullptr;
    }
    return fd < 0 ? nullptr : new File{fd};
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
    // A pipe, a device or a socket under the name is not the game's to replace.
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        notAFile(info.st_mode);
        return false;
    }
    const std::string temporary = path + std::string(kReplacementSuffix);
    // Whatever else stands under the temporary file's name (a link, a pipe, a folder) is not the
    // game's: nothing is written through it, and nothing replaces it.
    if (lstat(temporary.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISLNK(info.st_mode))
            g_lastFault = "a link, not a file";
        else
            notAFile(info.st_mode);
        g_lastFault = "the temporary file " + std::filesystem::path(temporary).filename().string() +
                      " beside it is in the way: " + g_lastFault;
        return false;
    }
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

void RemoveUnfinishedReplacements(const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::string temporary = folder + "/" + name + std::string(kReplacementSuffix);
        // Only a plain file, never a link: a link under the name was not made by the game.
        struct stat info;
        if (lstat(temporary.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(temporary.c_str());
    }
}

std::string MoveToFreeName(const std::string& path, const std::string& suffix) {
    constexpr int kLastNumber = 100;
    for (int number = 1; number <= kLastNumber; ++number) {
        std::string to = path + suffix;
        if (number > 1) to.append("-").append(std::to_string(number));
        if (renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
        if (errno == EEXIST) continue;
        // A file system that cannot refuse to replace: the name is looked at first instead.
        if (errno == EINVAL) {
            if (PathIsTaken(to)) continue;
            if (std::rename(path.c_str(), to.c_str()) == 0) return to;
        }
        failed(errno);
        return {};
    }
    const std::string name = std::filesystem::path(path).filename().string() + suffix;
    g_lastFault = "no free name to keep it under (" + name + " to " + name + "-" + std::to_string(kLastNumber) +
                  " are all taken)";
    return {};
}

std::string LastFileFault() { return g_lastFault; }

}  // namespace platform
