// The typed reader the loader reads every object of a document with: it knows where it is in
// the document, reads fields with defaults, and reports any field it did not read.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/loader.hpp"
#include "content/model.hpp"

namespace wrenholt::content {

using nlohmann::json;

// A whole number that fits an int, or nothing: larger ones would wrap when narrowed.
inline std::optional<int> asInt(const json& v) {
    if (v.is_number_unsigned())
        return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<int>::max())
                   ? std::optional<int>(static_cast<int>(v.get<std::uint64_t>()))
                   : std::nullopt;
    if (!v.is_number_integer()) return std::nullopt;
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(i);
}

// A typed reader over one JSON object: remembers where it is and which keys it used, so
// unknown keys are reported instead of silently ignored.
class JsonReader {
  public:
    JsonReader(const json& j, std::string file, std::string place, const Land& land)
        : j_(j), file_(std::move(file)), place_(std::move(place)), land_(land) {
        if (!j_.is_object()) fail("expected an object");
    }

    [[noreturn]] void fail(const std::string& what) const { throw LoadError(file_, place_, what); }
    [[noreturn]] void failAt(const std::string& key, const std::string& what) const {
        throw LoadError(file_, place_ + "/" + key, what);
    }

    bool has(const std::string& key) {
        used_.insert(key);
        return j_.contains(key);
    }
    const json& raw(const std::string& key) {
        used_.insert(key);
        if (!j_.contains(key)) fail("missing \"" + key + "\"");
        return j_.at(key);
    }
    JsonReader object(const std::string& key) {
        return JsonReader(raw(key), file_, at(key), land_);
    }
    std::string at(const std::string& key) const { return place_ + "/" + key; }

    double number(const std::string& key, double fallback) {
        if (!has(key)) return fallback;
        const json& v = raw(key);
        if (!v.is_number()) failAt(key, "expected a number");
        return v.get<double>();
    }
    int integer(const std::string& key, int fallback, int min,
                int max = std::numeric_limits<int>::max()) {
        if (!has(key)) return fallback;
        const json& v = raw(key);
        if (!v.is_number_integer()) failAt(key, "expected a whole number");
        auto i = asInt(v);
        bool low =
            i ? *i < min
              : v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() < 0;
        if (low) failAt(key, "must be at least " + std::to_string(min));
        if (!i || *i > max) failAt(key, "must be at most " + std::to_string(max));
        return *i;
    }
    bool flag(const std::string& key, bool fallback) {
        if (!has(key)) return fallback;
        const json& v = raw(key);
        if (!v.is_boolean()) failAt(key, "expected true or false");
        return v.get<bool>();
    }
    std::string text(const std::string& key, const std::string& fallback) {
        if (!has(key)) return fallback;
        const json& v = raw(key);
        if (!v.is_string()) failAt(key, "expected a text");
        return v.get<std::string>();
    }
    std::string requiredText(const std::string& key) {
        if (!has(key)) fail("missing \"" + key + "\"");
        return text(key, {});
    }
    std::vector<double> numbers(const std::string& key, size_t minCount, bool even) {
        const json& v = raw(key);
        if (!v.is_array()) failAt(key, "expected an array of numbers");
        std::vector<double> out;
        for (const auto& n : v) {
            if (!n.is_number()) failAt(key, "expected an array of numbers");
            out.push_back(n.get<double>());
        }
        if (out.size() < minCount)
            failAt(key, "needs at least " + std::to_string(minCount) + " numbers");
        if (even && out.size() % 2) failAt(key, "needs pairs of numbers");
        return out;
    }
    Rgba color(const std::string& key, const json& v) const {
        if (!v.is_string()) failAt(key, "expected a colour");
        return parseColor(v.get<std::string>(), key);
    }
    Rgba parseColor(const std::string& s, const std::string& key) const {
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9) &&
            std::all_of(s.begin() + 1, s.end(),
                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); })) {
            auto byte = [&](int i) {
                return std::stoi(s.substr(1 + 2 * i, 2), nullptr, 16) / 255.0;
            };
            return {byte(0), byte(1), byte(2), s.size() == 9 ? byte(3) : 1.0};
        }
        auto it = palette().find(s);
        if (it == palette().end()) failAt(key, "unknown colour \"" + s + "\"");
        return it->second;
    }
    const std::map<std::string, Rgba>& palette() const { return land_.palette; }

    // Call when done: any key not read is a mistake in the document.
    void finish() const {
        for (auto it = j_.begin(); it != j_.end(); ++it)
            if (!used_.count(it.key())) failAt(it.key(), "unknown field");
    }

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const Land& land() const { return land_; }

  private:
    const json& j_;
    std::string file_, place_;
    const Land& land_;
    std::set<std::string> used_;
};

}  // namespace wrenholt::content
