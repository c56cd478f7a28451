// The drawn things of every main scene that answer a finger: a tap on the middle of each lock,
// board and the grid leads into its close-up (the two locks worked where they stand turn a dial
// instead), a kit switch opens, and the focal things the art draws lead to the views that show them
// closer. Each case continues a saved game standing in the scene, as a player would come back to
// it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

}  // namespace
}  // namespace wrenholt
