// The driver's language: the forms its queries print, expect, and the store commands.
#include "cli/script.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/inline_land.hpp"

namespace wrenholt::cli {
namespace {

struct Driver {
    std::ostringstream out;
    Session session;
    Script script{session};
    explicit Driver(Options o = {}) : session(test::gameLand(), std::move(o), out) {}

    std::string run(const std::string& lines) {
        out.str("");
        std::istringstream in(lines);
        script.run(in);
        return out.str();
    }
};

TEST(Script, QueriesPrintTheirForms) {
    Driver d;
    EXPECT_EQ(d.run("scene\n"), "scene 1 -\n");
    EXPECT_EQ(d.run("wait 100\nscene\n"), "scene 2 startPage\n");
    EXPECT_EQ(d.run("get tim\nget backArray\nget bArr3[6]\nget isetArr[1]\nget Fintake\n"),
              "tim = 0\nbackArray = [\"s1\"]\nbArr3[6] = 0\nisetArr[1] = 1\nFintake = false\n");
    EXPECT_EQ(d.run("get bArr1\n"), "bArr1 = [\"\",0,0,0,0,0,0,0]\n");
    EXPECT_EQ(d.run("store savedValue\n"), "store savedValue absent\n");
    EXPECT_EQ(d.run("element start_btn visible\n"), "element start_btn visible = true\n");
    std::string element = d.run("element start_btn\n");
    EXPECT_EQ(element.rfind("element start_btn {", 0), 0u);
    for (const char* key : {"\"name\":", "\"symbol\":", "\"frame\":", "\"visible\":", "\"alpha\":",
                            "\"x\":", "\"y\":", "\"bounds\":", "\"handCursor\":"})
        EXPECT_NE(element.find(key), std::string::npos) << key;
    EXPECT_EQ(d.run("state\n").rfind("state {", 0), 0u);
    EXPECT_EQ(d.run("tree\n").rfind("tree {", 0), 0u);
}

TEST(Script, TapsWaitsAndEventsPlayAsAPlayerWould) {
    Driver d;
    EXPECT_EQ(
        d.run("wait 100\ntap start_btn\ntap play_btn\nscene\nelement time_txt text\n"),
        "sound play btn 3 0\nsound play btn 3 0\nsound play bgSnd 1.2 2147483647\nscene 5 s1\n"
        "element time_txt text = \"00:00\"\n");
    EXPECT_EQ(d.run("tap 640 90\nscene\n"), "sound play clickSnd 3 0\nscene 6 s2\n")
        << "every press in play clicks";
}

TEST(Script, ExpectSaysOkOrFailAndFailingSetsTheStatus) {
    Driver d;
    EXPECT_EQ(d.run("wait 100\nexpect scene = \"startPage\"\nexpect get tcount = 1\n"), "ok\nok\n");
    EXPECT_EQ(d.script.status(), 0);
    EXPECT_EQ(d.run("expect get tcount = 2\nexpect element dead frame = 1\n"), "FAIL: got 1\nok\n");
    EXPECT_EQ(d.script.status(), 1);
}

TEST(Script, CommandsThatCannotBeDoneSayWhyAndTheScriptGoesOn) {
    Driver d;
    std::string out = d.run(
        "fly away\ntap nowhere\nwait soon\nget nothing\nexpect get tim = {bad\necho still here\n");
    EXPECT_EQ(
        out,
        "error: unknown command fly\nerror: no visible element nowhere\nerror: usage: wait MS\n"
        "error: no field nothing\nerror: the expected value is not JSON: {bad\nstill here\n");
    EXPECT_EQ(d.script.status(), 0);
}

// Numbers the driver cannot use, and words it does not expect: one error line each, and nothing
// happens (time stays at 0, so the game is still on its boot frame).
class ScriptRefuses : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptRefuses, WithOneErrorLineAndNothingDone) {
    Driver d;
    std::string out = d.run(std::string(GetParam()) + "\n");
    EXPECT_EQ(out.rfind("error: ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_EQ(d.run("scene\nget tim\n"), "scene 1 -\ntim = 0\n") << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Lines, ScriptRefuses,
                         ::testing::Values("expect scene = 1e999", "wait 1e300", "wait nan",
                                           "wait inf", "wait -inf", "wait 1.5", "wait -1",
                                           "wait 0x10", "wait 9223372036854775000", "wait 1e12",
                                           "wait 86400001", "wait 100 200", "key 1e20", "key nan",
                                           "key 2.5", "key -1", "key 2147483648", "store a b c",
                                           "scene now", "state all", "tree x", "restart now",
                                           "kill -9", "idle 5", "tap nan 5", "tap 1 inf",
                                           "tap 1e7 1", "press 5 1e999", "drag 1 2 nan 4"),
                         [](const ::testing::TestParamInfo<const char*>& param) {
                             return "line" + std::to_string(param.index);
                         });

TEST(Script, AWaitUpToADayIsPlayedAndAWholeNumberMayHaveAnExponent) {
    Driver d;
    EXPECT_EQ(d.run("wait 1e2\nscene\n"), "scene 2 startPage\n");
    EXPECT_EQ(d.run("wait 0\nscene\n"), "scene 2 startPage\n");
}

TEST(Script, ASaveFileThatCannotBeMadeStopsTheSession) {
    Options o;
    o.storePath =
        (std::filesystem::temp_directory_path() / "wrenholt-no-such-folder" / "save.db").string();
    std::ostringstream out;
    try {
        Session s(test::gameLand(), o, out);
        FAIL() << "a session ran on a save file that cannot be made";
    } catch (const StoreError& e) {
        EXPECT_NE(std::string(e.what()).find(o.storePath), std::string::npos) << e.what();
    }
    EXPECT_EQ(out.str(), "") << "nothing was played";
}

TEST(Script, ExportAndImportMoveAWholeStore) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "wrenholt-script-test";
    fs::create_directories(dir);
    Driver d;
    d.session.store().set("chk7", true);
    d.session.store().set("panelPos", 403.1);
    d.run("export " + (dir / "save.json").string() + "\n");
    Driver other;
    EXPECT_EQ(
        other.run("import " + (dir / "save.json").string() + "\nstore chk7\nstore panelPos\n"),
        "store chk7 = true\nstore panelPos = 403.1\n");
    std::ofstream(dir / "bad.json") << "[1, 2]";
    EXPECT_EQ(other.run("import " + (dir / "bad.json").string() + "\nstore chk7\n"),
              "error: import " + (dir / "bad.json").string() +
                  " refused: not a JSON object of keys and values\n"
                  "store chk7 = true\n");
    fs::remove_all(dir);
}

// The player's settings belong to the player, not to a game: an export leaves them out, and an
// import, whatever its file says of them, keeps the settings the player has.
TEST(Script, ExportAndImportLeaveThePlayersSettingsAlone) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "wrenholt-script-settings-test";
    fs::create_directories(dir);
    Driver d;
    d.session.store().set("chk7", true);
    d.session.store().set("musicVolume", 25);
    d.session.store().set("idlePause", false);
    d.run("export " + (dir / "save.json").string() + "\n");
    std::ifstream in(dir / "save.json");
    const std::string exported((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(exported.find("\"chk7\""), std::string::npos) << exported;
    EXPECT_EQ(exported.find("musicVolume"), std::string::npos) << exported;
    EXPECT_EQ(exported.find("idlePause"), std::string::npos) << exported;

    const struct {
        const char* file;
        const char* why;
    } imports[] = {
        {R"({"chk7": true})", "a file without settings"},
        {R"({"chk7": true, "musicVolume": 0, "idlePause": true, "vibration": false})",
         "a file with other settings"},
        {R"({"chk7": true, "musicVolume": 500})", "a file with a setting no game could hold"},
    };
    for (const auto& c : imports) {
        Driver other;
        other.session.store().set("musicVolume", 75);
        other.session.store().set("vibration", true);
        std::ofstream(dir / "in.json") << c.file;
        EXPECT_EQ(other.run("import " + (dir / "in.json").string() +
                            "\nstore chk7\nstore musicVolume\nstore vibration\nstore idlePause\n"),
                  "store chk7 = true\nstore musicVolume = 75\nstore vibration = true\n"
                  "store idlePause absent\n")
            << c.why;
    }
    fs::remove_all(dir);
}

TEST(Script, KillLosesWhatWasNotFlushedAndRestartKeepsIt) {
    namespace fs = std::filesystem;
    fs::path file = fs::temp_directory_path() / "wrenholt-kill-test.db";
    fs::remove(file);
    Options o;
    o.storePath = file.string();
    Driver d(o);
    d.session.store().set("IOArr1", 1);
    d.run("restart\n");
    d.session.store().set("IOArr2", 1);
    const std::string launch = "advert init wrenholt-start\nadvert show wrenholt-start\n";
    EXPECT_EQ(d.run("kill\nstore IOArr1\nstore IOArr2\n"),
              launch + "store IOArr1 = 1\nstore IOArr2 absent\n");
    d.session.store().set("IOArr3", 1);
    EXPECT_EQ(d.run("wait 1000\nkill\nstore IOArr3\n"), launch + "store IOArr3 = 1\n")
        << "a virtual second flushes";
    fs::remove(file);
}

}  // namespace
}  // namespace wrenholt::cli
