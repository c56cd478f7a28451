// A game killed by the system while it writes its save: the file must open afterwards and hold
// either all of that write or none of it, wherever the kill fell.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>

#include "store/sqlite_store.hpp"

namespace wrenholt::store {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKeys = 5000;  // a write far larger than a game's, so that kills land inside it
constexpr int kKills = 40;

std::string keyOf(int i) {
    return "k" + std::to_string(i);
}

// A game that sets every key to `generation`, says 'r', writes, says 'd' and waits to be killed.
pid_t startWriter(const fs::path& file, int generation, int& said) {
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        SqliteStore s(file.string(), {});
        for (int i = 0; i < kKeys; ++i)
            s.set(keyOf(i), generation);
        if (::write(fds[1], "r", 1) != 1) ::_exit(2);
        s.flush();
        if (::write(fds[1], "d", 1) != 1) ::_exit(2);
        for (;;)
            ::pause();
    }
    ::close(fds[1]);
    said = fds[0];
    return pid;
}

bool readByte(int fd, char expected, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    return ::poll(&p, 1, timeoutMs) == 1 && ::read(fd, &c, 1) == 1 && c == expected;
}

// The generation every key holds, or nothing when they differ or a key is missing.
std::optional<int> generationOnDisk(const fs::path& file, std::vector<std::string>& log) {
    SqliteStore s(file.string(), [&](const std::string& l) { log.push_back(l); });
    auto all = s.all();
    if (all.size() != static_cast<size_t>(kKeys)) return std::nullopt;
    int first = platform::toInt(all.begin()->second);
    for (const auto& [key, value] : all)
        if (platform::toInt(value) != first) return std::nullopt;
    s.discardPending();
    return first;
}

TEST(KillMidFlush, TheFileHoldsAllOfTheWriteOrNoneOfIt) {
    fs::path dir = fs::temp_directory_path() / ("wrenholt-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::path file = dir / "save.db";
    {
        SqliteStore s(file.string(), {});
        for (int i = 0; i < kKeys; ++i)
            s.set(keyOf(i), 0);
    }
    // How long one whole write takes here, to aim the kills at it.
    int said = -1;
    pid_t pid = startWriter(file, -1, said);
    ASSERT_TRUE(readByte(said, 'r', 60000));
    auto start = Clock::now();
    ASSERT_TRUE(readByte(said, 'd', 60000));
    auto flushTime = Clock::now() - start;
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(said);

    std::mt19937 random(20261223);
    std::uniform_int_distribution<long long> at(
        0, std::chrono::duration_cast<std::chrono::microseconds>(flushTime).count() * 5 / 4);
    int held = -1, insideTheWrite = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        pid = startWriter(file, kill, said);
        ASSERT_TRUE(readByte(said, 'r', 60000));
        std::this_thread::sleep_for(std::chrono::microseconds(at(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        insideTheWrite += !readByte(said, 'd', 0);
        ::close(said);
        std::vector<std::string> log;
        auto found = generationOnDisk(file, log);
        EXPECT_TRUE(log.empty()) << log[0];
        ASSERT_TRUE(found == held || found == kill) << "the file holds part of a write";
        held = *found;
    }
    // Else the kills missed the writes and proved nothing.
    EXPECT_GE(insideTheWrite, kKills / 4);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace wrenholt::store
