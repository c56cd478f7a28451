// Reads a land from a folder of JSON documents (see docs/content-format.md). Every error names
// the file, the place in it and what is wrong.
#pragma once

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::content {

class LoadError : public std::runtime_error {
  public:
    LoadError(const std::string& file, const std::string& place, const std::string& what)
        : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + what) {}
};

// What is wrong with an SVG document's bytes, or "" when it can be drawn. The core cannot parse
// SVG; the native front ends pass the check of the renderer they draw with.
using SvgCheck = std::function<std::string(const std::string& data)>;

// What a streamed land's folder lists its documents in, for the web page: no document itself.
inline constexpr const char* kManifestFile = "manifest.json";

// The folder's documents in the order they are read: stage.json, then by name.
std::vector<std::filesystem::path> documentFiles(const std::string& directory);

// Loads every *.json file of the folder and the SVG files its art names; throws LoadError.
// Without `check`, an SVG file is only checked for its place, size and references.
Land loadLand(const std::string& directory, const SvgCheck& check = {});

// Adds one document to a land under construction; `file` is only used in messages. Used by the
// folder loader and by tests on inline documents.
void readDocument(Land& land, const std::string& file, const std::string& text);
// The same for a document already parsed (tools that edit lands in memory).
void readParsedDocument(Land& land, const std::string& file, const nlohmann::json& doc);
// Checks what only the whole land can tell (symbols that exist, spans inside frame counts).
void finishLand(Land& land, const std::string& file);

}  // namespace wrenholt::content
