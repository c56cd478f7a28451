/*
 * Reads a loaded land's documents again as JSON, has them divided into those the boot, start and
 * about frames need and the rest, and writes both parts with a manifest into a folder. splitLand
 * only builds the result in memory; writeSplitLand puts it on disk.
 */
#include "cli/land_split.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "content/loader.hpp"
#include "shell/root_frames.hpp"

namespace wrenholt::cli {

SplitLand splitLand(const content::Land& land) {
    std::vector<content::Document> docs;
    for (const auto& path : content::documentFiles(land.directory)) {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        docs.push_back({path.filename().string(), nlohmann::json::parse(text)});
    }
    SplitLand out;
    out.split = content::splitForStart(
        land, docs, {shell::kBootFrame, shell::kStartPage, shell::kAboutPage}, kFirstDocument);
    nlohmann::json files = nlohmann::json::array();
    // The first part goes before the rest, so the count under "first" marks off the head of this
    // list: with 2 and 5 documents, files[0] and files[1] are needed at once.
    for (const auto* part : {&out.split.first, &out.split.rest})
        for (const auto& d : *part)
            files.push_back(d.file);
    nlohmann::json pictures = nlohmann::json::array();
    for (const content::SvgArt* art : content::rootPicturesOn(land, shell::kStartPage))
        pictures.push_back({{"svg", art->file}, {"box", art->box}});
    out.manifest = {{"documents", files},
                    {"first", out.split.first.size()},
                    {"stage", {land.width, land.height}},
                    {"startPicture", pictures}};
    return out;
}

void writeSplitLand(const SplitLand& land, const std::string& out) {
    auto write = [&](const std::string& file, const nlohmann::json& doc) {
        std::ofstream f(std::filesystem::path(out) / file, std::ios::binary);
        f << doc.dump();
        // A stream that never opened fails here too, so one test covers both cases.
        if (!f.flush()) throw std::runtime_error(file + ": cannot be written in " + out);
    };
    for (const auto* part : {&land.split.first, &land.split.rest})
        for (const auto& d : *part)
            write(d.file, d.doc);
    // Written last, so a document that fails throws before any manifest names it.
    write(content::kManifestFile, land.manifest);
}

}  // namespace wrenholt::cli
