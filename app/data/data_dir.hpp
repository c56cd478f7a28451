// Where the game's data lies: share/wrenholt beside the folder of the running program, as a
// package installs it (bin/wrenholt, share/wrenholt/land) and as the build tree mirrors it. No
// absolute path is compiled in, so an installed or moved game finds its own land.
#pragma once

#include <filesystem>
#include <string>

namespace wrenholt::data {

// The folder of the running program ("" when the system cannot say).
std::filesystem::path programFolder();

// The first of <program>/../share/wrenholt and <program>/share/wrenholt that holds a land; the
// first candidate when neither does, so the error names where the land was expected.
std::filesystem::path dataFolder(const std::filesystem::path& program);

inline std::string defaultLand() {
    return (dataFolder(programFolder()) / "land").string();
}

}  // namespace wrenholt::data
