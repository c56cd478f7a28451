// Every press that starts a drag ends exactly once: the copy is placed, or it flies back and what
// the press took out is put back once, whatever the pointer does while the copy is on its way.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/ownership_check.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;
using platform::Value;
using test::PlayingGame;

Point centre(const Clip& c) {
    platform::Rect b = c.stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

// What the dragged slot holds, in "s3", where set 2 has its holder and item 17 its socket.
struct Held {
    const char* what;
    int slot;
    const char* target;  // where it can be used
    std::map<std::string, Value> keys;
};

const Held kHeld[] = {
    {"two pieces of set 2",
     1,
     "blue.a3",
     {{"b2tNo1", 1},
      {"b2tNo2", 1},
      {"tNo2", 2},
      {"get2", true},
      {"atNum2", 1},
      {"inchk21", 1},
      {"Invcount1", 3}}},
    {"the last piece of set 2",
     1,
     "blue.a3",
     {{"b2tNo3", 1}, {"tNo2", 1}, {"get2", true}, {"atNum2", 1}, {"inchk21", 1}, {"Invcount1", 3}}},
    {"item 17", 2, "hole4", {{"IOArr17", 1}, {"Invcount2", 18}}},
};

struct DragOnce {
    PlayingGame& g;
    const Held& held;

    Clip& target() { return *g.find(held.target); }
    Clip& slot() { return *g.find("panel_mc.obj" + std::to_string(held.slot)); }
    Clip* copy() { return g.find("invObj"); }
    void press() { g.stage().pointerDown(centre(slot())); }
    void moveTo(Point to) {
        Point from = g.stage().pointer();
        for (int i = 1; i <= 10; ++i)
            g.stage().pointerMove(
                {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    }
    void release() { g.stage().pointerUp(g.stage().pointer()); }
    void tapAt(Point p) {
        g.stage().pointerDown(p);
        g.stage().pointerUp(p);
    }
    void tapsOnTheScenery() {
        for (int i = 0; i < 3; ++i) {
            g.stage().advance(100);
            tapAt({900, 500});
        }
    }
    // A point at height y on the line from the slot through the target, so that a copy flying
    // back from there to the slot passes over the target.
    Point beyondTheTarget(double y) {
        Point s = centre(slot()), t = centre(target());
        double k = (s.y - y) / (s.y - t.y);
        return {s.x + (t.x - s.x) * k, y};
    }
    // Lets the flight back run until the copy covers the target; false when it never does.
    bool untilTheCopyCrossesTheTarget() {
        for (int ms = 0; ms < 500; ms += 10) {
            if (copy() && copy()->hitTestObject(target())) return true;
            g.stage().advance(10);
        }
        return false;
    }
};

struct Gesture {
    const char* name;
    bool places;
    std::function<void(DragOnce&)> play;
};

constexpr double kTitleBand = 20;  // a return zone along the top of the stage

const Gesture kGestures[] = {
    {"released at once over a return zone", false,
     [](DragOnce& d) {
         d.press();
         d.moveTo({640, kTitleBand});
         d.g.stage().advance(100);
         d.release();
     }},
    {"released over a return zone, then taps", false,
     [](DragOnce& d) {
         d.press();
         d.moveTo({640, kTitleBand});
         d.release();
         d.tapsOnTheScenery();
     }},
    {"a miss, then taps on the scenery", false,
     [](DragOnce& d) {
         d.press();
         d.moveTo({640, 470});
         d.release();
         d.tapsOnTheScenery();
     }},
    {"a miss, then a hotspot tapped during the flight back", false,
     [](DragOnce& d) {
         d.press();
         d.moveTo({640, 470});
         d.release();
         d.g.stage().advance(100);
         ASSERT_TRUE(d.g.tap("s1"));
     }},
    {"a return zone, then a release as the flight back crosses the target", false,
     [](DragOnce& d) {
         d.press();
         d.moveTo(d.beyondTheTarget(kTitleBand));
         ASSERT_TRUE(d.untilTheCopyCrossesTheTarget());
         d.release();
     }},
    {"a miss, then a tap on the target as the flight back crosses it", false,
     [](DragOnce& d) {
         d.press();
         d.moveTo(d.beyondTheTarget(120));
         d.release();
         ASSERT_TRUE(d.untilTheCopyCrossesTheTarget());
         d.tapAt(centre(d.target()));
     }},
    {"dropped on the target", true,
     [](DragOnce& d) {
         d.press();
         d.moveTo(centre(d.target()));
         d.release();
     }},
    {"dropped on the target, then taps on it", true,
     [](DragOnce& d) {
         d.press();
         d.moveTo(centre(d.target()));
         d.release();
         for (int i = 0; i < 3; ++i)
             d.tapAt(centre(d.target()));
         d.tapsOnTheScenery();
     }},
};

// A new game walked to "s3" and saved there.
std::map<std::string, Value> savedInTheBlueCloister() {
    PlayingGame g;
    g.startNewGame();
    g.tap("s3");
    return g.store.all();
}

int placedIn(PlayingGame& g, const Held& held) {
    if (held.slot == 2) return g.state().ckk[4] ? 1 : 0;
    int n = 0;
    for (int i = 1; i <= 3; ++i)
        n += g.state().holder("arrA").intAt(i) == 2 ? 1 : 0;
    return n;
}

void dragOnce(const std::map<std::string, Value>& base, const Held& held, const Gesture& gesture) {
    PlayingGame g;
    auto keys = base;
    for (const auto& [key, value] : held.keys)
        keys[key] = value;
    g.store.replaceAll(keys);
    g.stage().advance(100);
    ASSERT_TRUE(g.tap("dead"));
    ASSERT_EQ(g.scene(), "s3");
    ASSERT_EQ(game::ownershipFaults(g.game), std::vector<std::string>{});
    const int heldBefore = g.state().tNo[2];

    DragOnce d{g, held};
    gesture.play(d);
    g.stage().advance(3000);  // every flight, delay and tick has run

    EXPECT_EQ(game::ownershipFaults(g.game), std::vector<std::string>{});
    EXPECT_EQ(placedIn(g, held), gesture.places ? 1 : 0);
    if (held.slot == 1) {
        EXPECT_EQ(g.state().tNo[2], heldBefore - (gesture.places ? 1 : 0));
    }
    EXPECT_FALSE(g.state().Fintake);
    EXPECT_EQ(g.store.get("tNo2"), Value(g.state().tNo[2])) << "the store keeps the same count";

    PlayingGame next;  // and a continue finds the same
    ASSERT_TRUE(next.continueFrom(g));
    next.stage().advance(1000);
    EXPECT_EQ(game::ownershipFaults(next.game), std::vector<std::string>{});
    EXPECT_EQ(next.state().tNo[2], g.state().tNo[2]);
}

TEST(DragEndsOnce, PlacedOrFlownBackButNeverBoth) {
    const auto base = savedInTheBlueCloister();
    for (const auto& held : kHeld)
        for (const auto& gesture : kGestures) {
            SCOPED_TRACE(std::string(held.what) + ", " + gesture.name);
            dragOnce(base, held, gesture);
        }
}

}  // namespace
}  // namespace wrenholt
