#include "data_dir.hpp"

#include <system_error>

namespace wrenholt::data {

std::filesystem::path programFolder() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path dataFolder(const std::filesystem::path& program) {
    const std::filesystem::path candidates[] = {program.parent_path() / "share" / "wrenholt",
                                                program / "share" / "wrenholt"};
    for (const auto& c : candidates) {
        std::error_code ec;
        if (std::filesystem::is_directory(c / "land", ec)) return c.lexically_normal();
    }
    return candidates[0].lexically_normal();
}

}  // namespace wrenholt::data
