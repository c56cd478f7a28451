// The game's own land, edited: the input is a program of edits (change a number or a name, drop,
// copy or swap a node) that the target applies to the land's JSON before loading it. A land the
// loader refuses is fine; one it takes and the checker passes must play without a crash, a hang
// or a sanitizer report, since the checker is what proves the names the rules rely on.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "fuzz_support.hpp"
#include "game/land_check.hpp"

namespace {

using nlohmann::json;

struct Document {
    std::string file;
    json doc;
};

// The land's documents in the loader's order, stage.json first.
const std::vector<Document>& documents() {
    static const std::vector<Document> docs = [] {
        namespace fs = std::filesystem;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(WRENHOLT_LAND_DIR))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
            bool sa = a.filename() == "stage.json", sb = b.filename() == "stage.json";
            return sa != sb ? sa : a < b;
        });
        std::vector<Document> out;
        for (const auto& f : files)
            out.push_back({f.string(), json::parse(std::ifstream(f))});
        return out;
    }();
    return docs;
}

// Every text the land holds: names placed elsewhere make the most telling edits.
const std::vector<std::string>& texts() {
    static const std::vector<std::string> pool = [] {
        std::set<std::string> seen{"", "s1", "Root", "dead", "stopAction_mc", "panel_mc"};
        std::vector<const json*> todo;
        for (const auto& d : documents())
            todo.push_back(&d.doc);
        while (!todo.empty()) {
            const json* j = todo.back();
            todo.pop_back();
            if (j->is_string()) seen.insert(j->get<std::string>());
            if (j->is_structured())
                for (const auto& c : *j)
                    todo.push_back(&c);
            if (j->is_object())
                for (auto it = j->begin(); it != j->end(); ++it)
                    seen.insert(it.key());
        }
        return std::vector<std::string>(seen.begin(), seen.end());
    }();
    return pool;
}

const double kNumbers[] = {0,
                           1,
                           -1,
                           2,
                           0.5,
                           -0.5,
                           7,
                           54,
                           55,
                           86,
                           87,
                           1e9,
                           -1e9,
                           1e308,
                           -1e308,
                           2147483647,
                           2147483648.0,
                           -2147483648.0,
                           4294967296.0,
                           1e-300,
                           240,
                           241,
                           3,
                           100};

class Bytes {
  public:
    Bytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    bool empty() const { return i_ >= n_; }
    unsigned next() { return i_ < n_ ? d_[i_++] : 0; }

  private:
    const std::uint8_t* d_;
    std::size_t n_, i_ = 0;
};

// Walks from `root` by the input's choices; returns the node and its parent (null at the root).
std::pair<json*, json*> walk(json& root, Bytes& in) {
    json* node = &root;
    json* parent = nullptr;
    for (unsigned depth = 1 + in.next() % 12; depth > 0 && node->is_structured() && !node->empty();
         --depth) {
        std::size_t pick = (in.next() << 8 | in.next()) % node->size();
        parent = node;
        if (node->is_object()) {
            auto it = node->begin();
            std::advance(it, pick);
            node = &it.value();
        } else {
            node = &(*node)[pick];
        }
    }
    return {node, parent};
}

void removeFrom(json& parent, const json* child) {
    if (parent.is_array()) {
        for (std::size_t i = 0; i < parent.size(); ++i)
            if (&parent[i] == child) return parent.erase(i);
    } else {
        for (auto it = parent.begin(); it != parent.end(); ++it)
            if (&it.value() == child) return void(parent.erase(it));
    }
}

void edit(std::vector<json>& docs, Bytes& in) {
    json& doc = docs[in.next() % docs.size()];
    auto [node, parent] = walk(doc, in);
    switch (in.next() % 8) {
        case 0:
            *node = kNumbers[in.next() % std::size(kNumbers)];
            break;
        case 1:
            *node = texts()[(in.next() << 8 | in.next()) % texts().size()];
            break;
        case 2:
            if (parent) removeFrom(*parent, node);
            break;
        case 3:
            if (parent && parent->is_array()) parent->push_back(*node);
            break;
        case 4:
            if (parent && parent->is_array() && parent->size() > 1)
                std::swap(*node, (*parent)[in.next() % parent->size()]);
            break;
        case 5: {
            const json shapes[] = {nullptr, true, json::array(), json::object(), 0, "x"};
            *node = shapes[in.next() % std::size(shapes)];
            break;
        }
        case 6: {
            json copy = *walk(docs[in.next() % docs.size()], in).first;
            *node = std::move(copy);
            break;
        }
        default:
            if (node->is_number_integer())
                *node = node->get<std::int64_t>() + static_cast<int>(in.next() % 5) - 2;
            else if (node->is_boolean())
                *node = !node->get<bool>();
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wrenholt;
    std::vector<json> docs;
    for (const auto& d : documents())
        docs.push_back(d.doc);
    Bytes in(data, size);
    for (int edits = 0; edits < 8 && !in.empty(); ++edits)
        edit(docs, in);
    content::Land land;
    land.directory = WRENHOLT_LAND_DIR;
    try {
        for (std::size_t i = 0; i < docs.size(); ++i)
            content::readParsedDocument(land, documents()[i].file, docs[i]);
        content::finishLand(land, documents()[0].file);
    } catch (const content::LoadError&) {
        return 0;
    }
    if (!game::checkLand(land).empty()) return 0;
    std::ostringstream out;
    cli::Session session(land, {}, out);
    fuzz::play(session,
               "wait 100\ntap start_btn\ntap play_btn\nwait 500\ntap 640 90\nwait 600\n"
               "tap 640 650\ntap 100 650\ntap 1180 650\ndrag obj1 640 300\nwait 1000\nkill\n"
               "wait 100\ntap dead\nwait 1000\ntree\n");
    return 0;
}
