// The drawn things of every main scene that answer a finger: a tap on the middle of each lock,
// board and the grid leads into its close-up (the two locks worked where they stand turn a dial
// instead), a kit switch opens, and the focal things the art draws lead to the views that show them
// closer. Each case continues a saved game standing in the scene, as a player would come back to
// it. Once a lock is opened, what it releases is taken where the scene shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "shell/lock_table.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;

enum class Answer { LeadsTo, TurnsADial, Opens, Lights };

struct DrawnThing {
    const char* scene;
    const char* what;  // the element whose middle is tapped, or empty for `at`
    Point at;          // where the art draws a thing that is no element of its own
    Answer answer;
    const char* view;  // where it leads
};

const std::vector<DrawnThing>& drawnThings() {
    static const std::vector<DrawnThing> things{
        {"s1", "drw1", {}, Answer::LeadsTo, "s31"},
        {"s1", "drw2", {}, Answer::LeadsTo, "s29"},
        {"s1", "kit1", {}, Answer::Opens, ""},
        {"s1", "", {175, 245}, Answer::LeadsTo, "s26"},  // the carved lintel
        {"s1", "", {615, 185}, Answer::LeadsTo, "s2"},   // the great gate, through to the hall
        {"s2", "puz1", {}, Answer::LeadsTo, "s27"},
        {"s2", "drw4", {}, Answer::LeadsTo, "s39"},
        {"s3", "puz2", {}, Answer::LeadsTo, "s35"},
        {"s3", "kit2", {}, Answer::Opens, ""},
        {"s4", "kit3", {}, Answer::Opens, ""},
        {"s5", "s36", {}, Answer::LeadsTo, "s36"},  // only its badge: the tile is too small to see
        {"s6", "", {80, 250}, Answer::LeadsTo, "s37"},  // the wall of keys
        {"s7", "drw5", {}, Answer::LeadsTo, "s49"},
        {"s8", "bwa1", {}, Answer::LeadsTo, "s47"},
        {"s8", "", {640, 300}, Answer::LeadsTo, "s9"},  // the stair up
        {"s9", "drw6", {}, Answer::LeadsTo, "s43"},
        {"s9", "puz3", {}, Answer::LeadsTo, "s41"},
        {"s10", "puz4", {}, Answer::LeadsTo, "s45"},
        {"s11", "drw7", {}, Answer::LeadsTo, "s51"},
        {"s11", "kit4", {}, Answer::Opens, ""},
        {"s11", "", {180, 232}, Answer::LeadsTo, "s44"},  // the rusted gauge
        {"s12", "puz5", {}, Answer::LeadsTo, "s57"},
        {"s12", "kit5", {}, Answer::Opens, ""},
        {"s13", "drw8", {}, Answer::TurnsADial, ""},
        {"s13", "", {1181, 295}, Answer::LeadsTo, "s46"},  // the statue
        {"s14", "kit6", {}, Answer::Opens, ""},
        {"s14", "", {860, 250}, Answer::LeadsTo, "s48"},   // the clock face
        {"s15", "", {1100, 237}, Answer::LeadsTo, "s50"},  // the bird's nest
        {"s16", "drw13", {}, Answer::LeadsTo, "s53"},
        {"s16", "", {96, 270}, Answer::LeadsTo, "s52"},  // the bell rope
        {"s17", "drw14", {}, Answer::LeadsTo, "s55"},
        {"s18", "drw16", {}, Answer::TurnsADial, ""},
        {"s18", "", {640, 450}, Answer::LeadsTo, "s71"},  // the vault door below its lock
        {"s19", "puz9", {}, Answer::LeadsTo, "s66"},
        {"s19", "", {640, 250}, Answer::Lights, ""},  // the ring of lamps round the oculus
        {"s20", "puz6", {}, Answer::LeadsTo, "s68"},
        {"s20", "", {1110, 250}, Answer::LeadsTo, "s58"},  // the sheet on its stand
        {"s21", "puz10", {}, Answer::LeadsTo, "s64"},
        {"s22", "puz7", {}, Answer::LeadsTo, "s59"},
        {"s22", "", {930, 225}, Answer::LeadsTo, "s62"},  // the telescope
        {"s23", "s63", {}, Answer::LeadsTo, "s63"},       // only its badge
        {"s23", "s28", {}, Answer::LeadsTo, "s28"},       // the moon gate's badge
        {"s23", "", {700, 230}, Answer::LeadsTo, "s28"},  // the moon gate
        {"s24", "drw17", {}, Answer::LeadsTo, "s61"},
        {"s24", "puz8", {}, Answer::LeadsTo, "s69"},
        {"s24", "", {640, 357}, Answer::LeadsTo, "s65"},  // the work bench
        {"s25", "", {640, 260}, Answer::LeadsTo, "s67"},  // the door's keyhole
    };
    return things;
}

std::vector<int> dialFrames(Clip& lock) {
    std::vector<int> frames;
    for (int k = 1; Clip* dial = lock.child("q" + std::to_string(k)); ++k)
        frames.push_back(dial->currentFrame());
    return frames;
}

TEST(DrawnTaps, EveryMainSceneListsWhatAnswersItsTaps) {
    std::set<std::string> scenes;
    for (const auto& t : drawnThings())
        scenes.insert(t.scene);
    EXPECT_EQ(scenes.size(), 25u);
}

TEST(DrawnTaps, ATapOnTheMiddleOfEachDrawnThingDoesWhatItShows) {
    for (const auto& t : drawnThings()) {
        SCOPED_TRACE(std::string(t.scene) + " " + (*t.what ? t.what : "drawn art"));
        test::PlayingGame g;
        g.store.set("savedValue", platform::Value(std::string(t.scene)));
        g.stage().advance(100);
        ASSERT_TRUE(g.tap("dead"));
        g.stage().advance(500);
        ASSERT_EQ(g.scene(), t.scene);
        Point p = t.at;
        Clip* thing = *t.what ? g.find(t.what) : nullptr;
        if (*t.what) {
            ASSERT_NE(thing, nullptr);
            ASSERT_TRUE(thing->visibleOnStage());
            const platform::Rect b = thing->stageBounds();
            p = {b.x + b.w / 2, b.y + b.h / 2};
        }
        const std::vector<int> before = thing ? dialFrames(*thing) : std::vector<int>{};
        const int frameBefore = thing ? thing->currentFrame() : 0;
        g.stage().pointerDown(p);
        g.stage().pointerUp(p);
        g.stage().advance(1000);
        switch (t.answer) {
            case Answer::LeadsTo:
                EXPECT_EQ(g.scene(), t.view);
                break;
            case Answer::TurnsADial: {
                EXPECT_EQ(g.scene(), t.scene);
                const std::vector<int> after = dialFrames(*thing);
                ASSERT_EQ(after.size(), before.size());
                int turned = 0;
                for (size_t k = 0; k < after.size(); ++k)
                    turned += after[k] != before[k];
                EXPECT_EQ(turned, 1) << "one dial, the one under the finger, turns";
                break;
            }
            case Answer::Opens:
                EXPECT_EQ(g.scene(), t.scene);
                EXPECT_NE(thing->currentFrame(), frameBefore);
                break;
            case Answer::Lights: {
                EXPECT_EQ(g.scene(), t.scene);
                Clip* first = g.find("c1");
                ASSERT_NE(first, nullptr);
                int lit = 0;
                for (int n = 1; Clip* lamp = first->parent()->child("c" + std::to_string(n)); ++n)
                    lit += lamp->currentFrame() != 1;
                EXPECT_GT(lit, 1) << "the light has run on from the first lamp";
                break;
            }
        }
    }
}

// The locks worked in their close-ups, where each stands small, and what it holds once open (a
// path below the lock).
struct FarLock {
    int n;
    const char* scene;
    const char* held;
};

const std::vector<FarLock>& farLocks() {
    static const std::vector<FarLock> locks{
        {1, "s1", "Gobj41"},        {2, "s1", "Gobj31"},   {4, "s2", "Gobj32"},
        {5, "s7", "Gobj71"},        {6, "s9", "Gobj23"},   {7, "s11", "Gobj144"},
        {13, "s16", "op25.Gobj93"}, {14, "s17", "Gobj94"}, {17, "s24", "Gobj124"},
    };
    return locks;
}

const shell::DialLock& lockNumbered(int n) {
    return *std::find_if(shell::kDialLocks.begin(), shell::kDialLocks.end(),
                         [n](const shell::DialLock& l) { return l.n == n; });
}

int heldInBar(test::PlayingGame& g) {
    int held = 0;
    for (int k = 1; Clip* slot = g.slot(k); ++k)
        held += slot->currentFrame() != 1;
    return held;
}

void tapAt(test::PlayingGame& g, const platform::Rect& b) {
    const Point p{b.x + b.w / 2, b.y + b.h / 2};
    g.stage().pointerDown(p);
    g.stage().pointerUp(p);
}

TEST(DrawnTaps, WhatAnOpenedLockReleasesIsTakenFromItsScene) {
    for (const auto& far : farLocks()) {
        const std::string lock = "drw" + std::to_string(far.n);
        SCOPED_TRACE(lock);
        const shell::DialLock& rules = lockNumbered(far.n);
        test::PlayingGame g;
        g.store.set("savedValue", platform::Value(std::string(far.scene)));
        g.stage().advance(100);
        ASSERT_TRUE(g.tap("dead"));
        g.stage().advance(500);
        g.state().hint[rules.gateFlag] = g.state().ckk[rules.gateFlag] = true;
        ASSERT_TRUE(g.tap(lock));
        g.stage().advance(500);
        ASSERT_NE(g.scene(), far.scene) << "the closed lock leads into its close-up";
        for (size_t k = 1; k <= rules.solution.size(); ++k) {
            const std::string dial = lock + ".q" + std::to_string(k);
            for (int turns = 0; g.find(dial)->currentFrame() != rules.solution[k - 1]; ++turns) {
                ASSERT_LT(turns, rules.frames) << dial << " never shows its solution";
                ASSERT_TRUE(g.tap(dial));
            }
        }
        g.stage().advance(1000);
        ASSERT_EQ(g.find(lock)->currentFrame(), 2) << "the lock opens";
        ASSERT_TRUE(g.tap("bck_btn"));
        g.stage().advance(2000);
        ASSERT_EQ(g.scene(), far.scene);
        Clip* held = g.find(lock + "." + far.held);
        ASSERT_NE(held, nullptr);
        ASSERT_TRUE(held->visibleOnStage());
        const int before = heldInBar(g);
        tapAt(g, held->stageBounds());
        g.stage().advance(2000);
        EXPECT_EQ(g.scene(), far.scene) << "the tap stays in the scene";
        EXPECT_EQ(heldInBar(g), before + 1) << far.held << " is taken into the bar";
    }
}

TEST(DrawnTaps, WhatTheSolvedGridReleasesIsTakenFromItsScene) {
    test::PlayingGame g;
    g.store.set("savedValue", platform::Value(std::string("s8")));
    g.stage().advance(100);
    ASSERT_TRUE(g.tap("dead"));
    g.stage().advance(500);
    ASSERT_TRUE(g.tap(shell::kGridInstance));
    g.stage().advance(500);
    ASSERT_NE(g.scene(), "s8") << "the unsolved grid leads into its close-up";
    g.state().chk[shell::kGridSolvedFlag] = true;  // as a game saved after sorting its tiles
    ASSERT_TRUE(g.tap("bck_btn"));
    g.stage().advance(2000);
    ASSERT_EQ(g.scene(), "s8");
    Clip* held = g.find(std::string(shell::kGridInstance) + ".Gobj142");
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(held->visibleOnStage());
    const int before = heldInBar(g);
    tapAt(g, held->stageBounds());
    g.stage().advance(2000);
    EXPECT_EQ(g.scene(), "s8");
    EXPECT_EQ(heldInBar(g), before + 1) << "the grid's piece is taken into the bar";
}

}  // namespace
}  // namespace wrenholt
