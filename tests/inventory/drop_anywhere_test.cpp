// A holder or a socket takes what is dropped anywhere on its drawn shape, not only on the small
// marks of its places: a drop on its middle, and near its rim all round, fills a place (or the
// socket), in a game continued in its scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "inventory/use_targets.hpp"
#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Point;
using platform::Rect;

// The body the art draws: the target's picture (or its placeholder shape), in stage px.
Rect drawnBody(const Clip& c) {
    for (const auto& layer : c.symbol().art)
        if (layer.svg) {
            const auto& b = layer.svg->box;
            return c.toStage().apply(Rect{b[0], b[1], b[2], b[3]});
        }
    return c.stageBounds();
}

// The middle of the body's oval and eight points round it, at nine tenths of the way to its rim;
// last, a point well off it, towards the middle of the stage, where nothing is taken.
std::vector<Point> pointsOn(const Rect& r) {
    const Point m{r.x + r.w / 2, r.y + r.h / 2};
    std::vector<Point> out{m};
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        out.push_back({m.x + std::cos(a) * r.w / 2 * 0.9, m.y + std::sin(a) * r.h / 2 * 0.9});
    }
    out.push_back({m.x + (m.x < 640 ? 1 : -1) * r.w * 1.1, m.y});
    return out;
}

struct Target {
    std::string scene, name;
    int set = 0, item = 0;  // what it takes: pieces of a set, or a single item
};

std::vector<Target> targets() {
    std::vector<Target> out;
    for (const auto& h : inventory::kHolders)
        out.push_back({h.scene, h.holder, h.set, 0});
    for (const auto& s : inventory::kSockets)
        out.push_back({s.scene, s.socket, 0, s.item});
    return out;
}

void dragSlotTo(test::PlayingGame& g, Point to) {
    const Rect b = g.slot(1)->stageBounds();
    const Point from{b.x + b.w / 2, b.y + b.h / 2};
    g.stage().pointerDown(from);
    for (int i = 1; i <= 10; ++i)
        g.stage().pointerMove(
            {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    g.stage().pointerUp(to);
    g.stage().advance(1000);
}

// How much the target holds: its filled places, or 1 for a filled socket.
int held(test::PlayingGame& g, const Target& t) {
    if (t.item) {
        for (const auto& s : inventory::kSockets)
            if (t.name == s.socket) return g.state().ckk[s.ckk] ? 1 : 0;
        return -1;
    }
    for (const auto& h : inventory::kHolders)
        if (t.name == h.holder) {
            int filled = 0;
            for (int i = 1; i <= h.places(); ++i)
                filled += g.state().holder(h.listName()).intAt(i) == 2;
            return filled;
        }
    return -1;
}

TEST(DropAnywhere, AHolderOrSocketTakesADropAnywhereOnItsDrawnShape) {
    test::PlayingGame
        started;  // a new game's whole save, for each case to continue standing elsewhere
    started.startNewGame();
    for (const auto& t : targets()) {
        started.store.set("savedValue", platform::Value(t.scene));
        for (size_t k = 0;; ++k) {
            test::PlayingGame g;
            ASSERT_TRUE(g.continueFrom(started));
            g.stage().advance(500);
            ASSERT_EQ(g.scene(), t.scene);
            Clip* target = g.find(t.name);
            ASSERT_NE(target, nullptr) << t.name;
            const auto points = pointsOn(drawnBody(*target));
            if (k == points.size()) break;
            if (t.set)
                g.hold(t.set, 3, 1);
            else
                g.holdItem(t.item, 1);
            dragSlotTo(g, points[k]);
            const bool on = k + 1 < points.size();
            EXPECT_EQ(held(g, t), on ? 1 : 0)
                << t.name << " in " << t.scene << (on ? ": no" : ": a") << " drop at ("
                << points[k].x << ", " << points[k].y << ")";
        }
    }
}

}  // namespace
}  // namespace wrenholt
