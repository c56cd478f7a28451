// The draw list's wire format is written down once, in app/web/draw_list_schema.json, and the
// page reads it by that (tests/web/wire_schema_test.mjs). Every change DrawListText writes, on
// every view of the land, must be of the schema; and every record and key the schema names must
// turn up, or it describes a wire that is no longer written.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "draw_list_json.hpp"
#include "support/playing_game.hpp"

namespace wrenholt::web {
namespace {

using nlohmann::json;

class Schema {
  public:
    Schema() {
        std::ifstream in(WRENHOLT_TEST_DIR "/../app/web/draw_list_schema.json");
        doc_ = json::parse(in);
    }

    // "" when `value` is of the schema's starting record, else where and why it is not.
    std::string check(const json& value) { return check(json(doc_.at("start")), value, seen_); }

    // The records and keys (as "record.key") of the schema that nothing checked so far held.
    std::set<std::string> unseen() const {
        std::set<std::string> all;
        for (const auto& [name, record] : doc_.at("records").items()) {
            all.insert(name);
            if (record.contains("keys"))
                for (const auto& [key, _] : record.at("keys").items())
                    all.insert(name + "." + key);
        }
        for (const auto& s : seen_)
            all.erase(s);
        return all;
    }

  private:
    std::string primitive(const std::string& type, const json& v) const {
        static const std::regex colour(R"(rgba\(\d{1,3},\d{1,3},\d{1,3},[-+.e0-9]+\))");
        bool ok = type == "number"    ? v.is_number()
                  : type == "count"   ? v.is_number_unsigned() || (v.is_number_integer() && v >= 0)
                  : type == "boolean" ? v.is_boolean()
                  : type == "text"    ? v.is_string()
                  : type == "colour"
                      ? v.is_string() && std::regex_match(v.get<std::string>(), colour)
                  : type == "alignment" ? v == "left" || v == "center" || v == "right"
                                        : false;
        return ok ? "" : "not a " + type + ": " + v.dump();
    }

    std::string list(const json& type, const json& v, std::set<std::string>& seen) {
        if (!v.is_array()) return "not a list: " + v.dump();
        if (type.contains("length") && v.size() != type.at("length").get<std::size_t>())
            return "not " + type.at("length").dump() + " long: " + v.dump();
        if (type.value("even", false) && v.size() % 2) return "of an odd length: " + v.dump();
        for (const auto& e : v)
            if (auto why = check(type.at("list"), e, seen); !why.empty()) return "[" + why + "]";
        return "";
    }

    std::string record(const std::string& name, const json& def, const json& v,
                       std::set<std::string>& seen) {
        if (def.contains("one of")) {
            std::string whys;
            int matched = 0;
            for (const auto& alternative : def.at("one of")) {
                std::set<std::string> its;
                auto why = check(alternative, v, its);
                if (!why.empty()) {
                    whys += " " + alternative.get<std::string>() + ": " + why + ";";
                    continue;
                }
                ++matched;
                seen.insert(its.begin(), its.end());
            }
            return matched == 1 ? "" : name + " matched by " + std::to_string(matched) + ":" + whys;
        }
        if (def.contains("tuple")) {
            const auto& parts = def.at("tuple");
            if (!v.is_array() || v.size() != parts.size())
                return name + " of another shape: " + v.dump();
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (auto why = check(parts[i], v[i], seen); !why.empty()) return name + ": " + why;
            return "";
        }
        if (def.contains("list")) return list(def, v, seen);
        if (!v.is_object()) return name + " not an object: " + v.dump();
        const auto& keys = def.at("keys");
        for (const auto& [key, _] : v.items())
            if (!keys.contains(key)) return name + " with a key it has not: " + key;
        for (const auto& [key, wanted] : keys.items()) {
            if (!v.contains(key)) {
                if (wanted.value("optional", false)) continue;
                return name + " without " + key;
            }
            if (auto why = check(wanted.at("type"), v.at(key), seen); !why.empty())
                return name + "." + key + ": " + why;
            seen.insert(name + "." + key);
        }
        return "";
    }

    std::string check(const json& type, const json& v, std::set<std::string>& seen) {
        if (type.is_object() && type.contains("is"))
            return v == type.at("is") ? "" : "not " + type.at("is").dump() + ": " + v.dump();
        if (type.is_object()) return list(type, v, seen);
        const auto name = type.get<std::string>();
        if (doc_.at("types").contains(name)) return primitive(name, v);
        const auto& def = doc_.at("records").at(name);
        auto why = record(name, def, v, seen);
        if (why.empty()) seen.insert(name);
        return why;
    }

    json doc_;
    std::set<std::string> seen_;
};

// Hands `schema` every change of the list as it is updated.
struct Wire {
    render::DrawList list;
    DrawListText text;
    Schema schema;
    std::string update(platform::Stage& stage) {
        list.update(stage);
        return schema.check(json::parse(text.change(list)));
    }
};

TEST(DrawListSchema, EveryViewOfTheLandIsWrittenAsTheSchemaSays) {
    test::PlayingGame g;
    g.startNewGame();
    g.hold(0, 2, 1);
    g.holdItem(20, 2);
    Wire wire;
    EXPECT_EQ(wire.update(g.stage()), "") << "the first view";
    platform::Clip* piece = g.find("panel_mc.obj1");
    ASSERT_NE(piece, nullptr);
    piece->setGlow(platform::Glow{0xFFCC00, 1, 8, 8, 2, 2});
    EXPECT_EQ(wire.update(g.stage()), "") << "a glowing piece";
    platform::Clip& root = g.stage().root();
    for (int frame = 1; frame <= root.symbol().frameCount; ++frame) {
        root.gotoAndStop(frame);
        g.stage().advance(300);
        EXPECT_EQ(wire.update(g.stage()), "") << "frame " << frame << ", " << root.currentLabel();
    }
    // The land may fill a line, and the page would; none of this land's is.
    const std::set<std::string> notInThisLand{"line.f"};
    EXPECT_EQ(wire.schema.unseen(), notInThisLand) << "named by the schema, never written";
}

// The schema's checker refuses what the page could not read.
TEST(DrawListSchema, RefusesWhatThePageCouldNotRead) {
    const char* shape =
        R"j("shape":{"k":"r","g":[0,0,10,10],"r":0,"f":{"c":"rgba(1,2,3,1)"}},"t":[1,1,0,0],"a":1)j";
    struct Case {
        const char* what;
        std::string items;
        bool ok;
    };
    const Case cases[] = {
        {"a rectangle", std::string("{") + shape + "}", true},
        {"a group round nothing", R"j({"k":"g","m":[0,0,5,5]},{"k":"end"})j", true},
        {"a key no record has", std::string("{") + shape + R"j(,"z":1})j", false},
        {"an item without its alpha", R"j({"svg":"a.svg","box":[0,0,1,1],"t":[1,1,0,0]})j", false},
        {"a kind of group unknown", R"j({"k":"gg"})j", false},
        {"a transform of three numbers", R"j({"svg":"a.svg","box":[0,0,1,1],"t":[1,1,0],"a":1})j",
         false},
        {"a polygon of an odd count", R"j({"shape":{"k":"p","g":[0,0,5]},"t":[1,1,0,0],"a":1})j",
         false},
        {"a colour the canvas does not read",
         R"j({"k":"g","glow":{"c":"red","blur":2,"strength":1}})j", false},
        {"a gradient with two kinds",
         R"j({"shape":{"k":"e","g":[0,0,5,5],"f":{"lin":[0,0,1,1],"rad":[0,0,1],"st":[]}},"t":[1,1,0,0],"a":1})j",
         false},
        {"a field aligned to the middle",
         R"j({"field":{"text":"a","size":9,"w":9,"h":9,"bold":false,"c":"rgba(0,0,0,1)","align":"middle"},"t":[1,1,0,0],"a":1})j",
         false},
    };
    Schema schema;
    for (const auto& c : cases) {
        auto why = schema.check(json::parse(R"j({"from":0,"to":0,"items":[)j" + c.items + "]}"));
        EXPECT_EQ(why.empty(), c.ok) << c.what << ": " << why;
    }
    EXPECT_NE(schema.check(json::parse(R"j({"from":-1,"to":0,"items":[]})j")), "")
        << "a change from before the list";
}

}  // namespace
}  // namespace wrenholt::web
