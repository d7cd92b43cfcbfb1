// One game per program folder. The single-instance lock lived in the runtime folder alone, so two
// games with different runtime folders played on the same saved games unseen, the last auto-save
// winning; without a runtime folder the lock and its socket went to the shared /tmp. Each game here
// is a process of its own, as on the desktop.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/device.h"
#include "platform/files.h"

namespace instance_lock_test {

namespace {

constexpr const char* kName = "HAL_FRAMEWORK_0B45AA23";

class Folder {
public:
    Folder() {
        char pattern[] = "/tmp/brimvale-lock-test-XXXXXX";
        if (mkdtemp(pattern) != nullptr) m_path = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// What the start of a game in a process of its own answers: 0 created, 1 already there, 2 failed.
// Given `release`, the process holds on until the write end of it is closed.
struct Game {
    pid_t pid = -1;
    int answer = -1;
};

Game start(const std::string& home, const char* runtime, const char* cache, const int* release) {
    int told[2];
    if (pipe(told) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(told[0]);
        if (release != nullptr) close(release[1]);
        setenv("BRIMVALE_HOME", home.c_str(), 1);
        if (runtime != nullptr)
            setenv("XDG_RUNTIME_DIR", runtime, 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        if (cache != nullptr) setenv("XDG_CACHE_HOME", cache, 1);
        const platform::NamedMutexResult result = platform::CreateNamedMutex(kName);
        const char answer = result == platform::NamedMutexResult::Created         ? 0
                            : result == platform::NamedMutexResult::AlreadyExists ? 1
                                                                                  : 2;
        if (write(told[1], &answer, 1) != 1) _exit(3);
        close(told[1]);
        char ignored;
        if (release != nullptr && read(release[0], &ignored, 1) < 0) _exit(3);
        _exit(0);
    }
    close(told[1]);
    char answer = -1;
    const bool heard = read(told[0], &answer, 1) == 1;
    close(told[0]);
    return {pid, heard ? answer : -1};
}

void finish(const Game& game) {
    int status = 0;
    if (game.pid > 0) waitpid(game.pid, &status, 0);
}

TEST(InstanceLockTest, aSecondGameOnTheSameProgramFolderIsFoundWhateverItsRuntimeFolder) {
    Folder home, otherHome, firstRuntime, secondRuntime;
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    const Game first = start(home.Path(), firstRuntime.Path().c_str(), nullptr, release);
    EXPECT_EQ(first.answer, 0);
    EXPECT_TRUE(std::filesystem::exists(home.Path() + "/" + kName + ".lock")) << "the lock is in the program folder";

    const Game sameFolder = start(home.Path(), secondRuntime.Path().c_str(), nullptr, nullptr);
    EXPECT_EQ(sameFolder.answer, 1) << "another runtime folder, the same saved games";
    finish(sameFolder);
    const Game sameSession = start(otherHome.Path(), firstRuntime.Path().c_str(), nullptr, nullptr);
    EXPECT_EQ(sameSession.answer, 0) << "another folder's saved games play beside it in the same session";
    finish(sameSession);
    const Game elsewhere = start(otherHome.Path(), secondRuntime.Path().c_str(), nullptr, nullptr);
    EXPECT_EQ(elsewhere.answer, 0) << "another folder and another session";
    finish(elsewhere);

    close(release[1]);
    finish(first);
    close(release[0]);
    const Game afterTheFirst = start(home.Path(), secondRuntime.Path().c_str(), nullptr, nullptr);
    EXPECT_EQ(afterTheFirst.answer, 0) << "the lock went with the process";
    finish(afterTheFirst);
}

// Without a runtime folder the lock and the raise socket go to a folder of the user's own, which
// the desktop library is then given too (it said "XDG_RUNTIME_DIR is invalid" otherwise).
TEST(InstanceLockTest, withoutARuntimeFolderAFolderOfTheUsersOwnServes) {
    Folder home, cache;
    const std::string runtime = cache.Path() + "/brimvale/runtime";
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    const Game first = start(home.Path(), nullptr, cache.Path().c_str(), release);
    EXPECT_EQ(first.answer, 0);
    struct stat info {};
    ASSERT_EQ(stat(runtime.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u) << "no one else's to enter";
    int sockets = 0, locks = 0;
    for (const auto& entry : std::filesystem::directory_iterator(runtime)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kName, 0) != 0) continue;
        sockets += name.ends_with(".sock") && entry.is_socket();
        locks += name.ends_with(".lock");
    }
    EXPECT_EQ(sockets, 1);
    EXPECT_EQ(locks, 1);

    const Game second = start(home.Path(), nullptr, cache.Path().c_str(), nullptr);
    EXPECT_EQ(second.answer, 1) << "the same program folder";
    finish(second);
    Folder otherHome;
    const Game elsewhere = start(otherHome.Path(), nullptr, cache.Path().c_str(), nullptr);
    EXPECT_EQ(elsewhere.answer, 0) << "another program folder";
    finish(elsewhere);
    close(release[1]);
    finish(first);
    close(release[0]);
}

TEST(InstanceLockTest, theRuntimeFolderOfTheUsersOwnIsGivenToTheLibrariesStartedLater) {
    Folder cache;
    EXPECT_EXIT(
        {
            unsetenv("XDG_RUNTIME_DIR");
            setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
            const std::string folder = platform::RuntimeFolder();
            const char* given = std::getenv("XDG_RUNTIME_DIR");
            _exit(folder == cache.Path() + "/brimvale/runtime" && given != nullptr && folder == given ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace

}  // namespace instance_lock_test
