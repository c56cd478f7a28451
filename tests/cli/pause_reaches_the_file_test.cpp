// When the game loses the focus and pauses, the save reaches its file at once: a kill straight
// after loses nothing, though the second of play that would write it has not ended.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <sstream>

#include "cli/script.hpp"
#include "shell/save_rules.hpp"
#include "store/sqlite_store.hpp"
#include "support/child_process.hpp"
#include "support/inline_land.hpp"

namespace wrenholt::cli {
namespace {

namespace fs = std::filesystem;

TEST(PauseReachesTheFile, AKillRightAfterAPauseLosesNothing) {
    struct Case {
        const char* what;
        const char* last;   // the step before the kill
        const char* scene;  // the scene the file holds after it
    };
    const Case cases[] = {
        {"paused", "deactivate\n", "s2"},
        {"not paused", "", "s1"},  // without the pause the move is not yet written
    };
    fs::path file = fs::temp_directory_path() / ("wrenholt-pause-" + std::to_string(::getpid()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* end : {"", "-wal", "-shm"})
            fs::remove(file.string() + end);
        auto run = test::inChild([&] {
            std::ostringstream out;
            Options o;
            o.storePath = file.string();
            Session session(test::gameLand(), o, out);
            Script script(session);
            // A move into "s2" at 1.4 s of play: the next write on the clock is at 2 s.
            std::istringstream in(
                "wait 100\ntap start_btn\ntap play_btn\nwait 1200\ntap s2\n"
                "scene\n" +
                std::string(c.last));
            script.run(in);
            ::raise(SIGKILL);
            return std::string();
        });
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL);
        std::vector<std::string> log;
        store::SqliteStore s(
            file.string(), [&](const std::string& l) { log.push_back(l); },
            shell::savedGameProblem);
        EXPECT_TRUE(log.empty()) << log[0];
        EXPECT_EQ(s.get("savedValue"), platform::Value(std::string(c.scene)));
        s.discardPending();
    }
    for (const char* end : {"", "-wal", "-shm"})
        fs::remove(file.string() + end);
}

}  // namespace
}  // namespace wrenholt::cli
