// The binaries find the land beside themselves, installed or in the build tree.
#include "data/data_dir.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace wrenholt::data {
namespace {

namespace fs = std::filesystem;

struct Tree {
    fs::path root = fs::temp_directory_path() / ("wrenholt-data-" + std::to_string(::getpid()));
    Tree() { fs::remove_all(root); }
    ~Tree() { fs::remove_all(root); }
    void land(const fs::path& under) {
        fs::create_directories(root / under / "share/wrenholt/land");
    }
};

TEST(DataFolder, IsBesideTheProgramInstalledOrInTheBuildTree) {
    Tree t;
    fs::create_directories(t.root / "usr/bin");
    t.land("usr");
    EXPECT_EQ(dataFolder(t.root / "usr/bin"), t.root / "usr/share/wrenholt")
        << "installed: bin/ and share/";

    fs::create_directories(t.root / "build");
    t.land("build");
    EXPECT_EQ(dataFolder(t.root / "build"), t.root / "build/share/wrenholt") << "the build tree";

    // Nowhere: the installed place, so the error says where the land was looked for.
    fs::create_directories(t.root / "opt/bin");
    EXPECT_EQ(dataFolder(t.root / "opt/bin"), t.root / "opt/share/wrenholt");
}

TEST(DataFolder, TheRunningProgramsFolderIsReal) {
    EXPECT_TRUE(fs::is_directory(programFolder()));
    EXPECT_TRUE(fs::exists(programFolder() / "wrenholt_tests"));
}

}  // namespace
}  // namespace wrenholt::data
