// Every view as a phone shows it: the 1280 x 720 stage stretched to 844 x 390 CSS px. Every control
// a finger taps must be at least 44 x 44 CSS px there, every place an item is dropped on too, and
// every text at least 12 CSS px tall. The views are walked twice: as a new game finds them, and
// with everything opened, so that what the opened locks, holders and reveals hold is measured as
// well.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "support/playing_game.hpp"

namespace wrenholt {
namespace {

using platform::Clip;
using platform::Rect;

constexpr double kCssX = 844.0 / 1280, kCssY = 390.0 / 720;
constexpr double kMinTap = 44, kMinText = 12;

bool startsWith(const std::string& s, const char* p) {
    return s.rfind(p, 0) == 0;
}

bool isHotspotName(const std::string& n) {
    return n.size() > 1 && n[0] == 's' && std::isdigit(static_cast<unsigned char>(n[1]));
}

// What the tap dispatcher or a handler acts on.
bool tappable(const Clip& c) {
    if (!c.mouseEnabled) return false;
    const std::string& n = c.name();
    if (n.find('i') != std::string::npos && !c.handCursor && !c.isButton() && !c.listeners().any())
        return false;
    return c.isButton() || c.handCursor || c.listeners().any() || isHotspotName(n) ||
           startsWith(n, "Gobj") || startsWith(n, "tobj");
}

// The places of holders and the sockets, which take a dragged item.
bool dropTarget(const Clip& c) {
    const Clip* p = c.parent();
    return (p && p->symbol().className == "HolderClip" && c.name().size() >= 2 &&
            std::isdigit(static_cast<unsigned char>(c.name().back()))) ||
           c.symbol().className == "HoleClip";
}

bool within(const Clip* inner, const Clip& outer) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// Shown when its centre lies on the stage and inside every mask above it.
bool shown(const Clip& c) {
    if (!c.visibleOnStage()) return false;
    Rect b = c.stageBounds();
    platform::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    if (!Rect{0, 0, 1280, 720}.contains(centre)) return false;
    for (const Clip* k = &c; k->parent(); k = k->parent())
        if (auto m = k->mask()) {
            Rect box = k->parent()->toStage().apply(Rect{(*m).x, (*m).y, (*m).w, (*m).h});
            if (!box.contains(centre)) return false;
        }
    return true;
}

struct Finding {
    std::string view, what;
};

// A control the finger reaches here: the pointer at its centre finds it. One that something else
// covers (a board standing small in a scene, under the hotspot to its close-up) is no control
// there.
bool reached(const Clip& k) {
    Rect b = k.stageBounds();
    return within(k.stage().hitTest({b.x + b.w / 2, b.y + b.h / 2}), k);
}

void measure(const Clip& k, const std::string& view, std::vector<Finding>& out) {
    if ((tappable(k) && reached(k)) || dropTarget(k)) {
        Rect b = k.stageBounds();
        double w = b.w * kCssX, h = b.h * kCssY;
        if (w < kMinTap - 1e-6 || h < kMinTap - 1e-6) {
            std::ostringstream s;
            s << (k.name().empty() ? k.symbol().name : k.name()) << " is " << w << " x " << h
              << " CSS px";
            out.push_back({view, s.str()});
        }
    }
    const double sy = k.toStage().sy;
    for (const auto& layer : k.symbol().art)
        if (layer.span.covers(k.currentFrame()))
            for (const auto& shape : layer.shapes)
                if (shape.kind == content::Shape::Kind::Text && shape.alpha > 0 &&
                    shape.size * sy * kCssY < kMinText - 1e-6) {
                    std::ostringstream s;
                    s << "text \"" << shape.text << "\" in " << k.symbol().name << " is "
                      << shape.size * sy * kCssY << " CSS px";
                    out.push_back({view, s.str()});
                }
    if (k.isText() && !k.text().empty() && k.symbol().textStyle.size * sy * kCssY < kMinText - 1e-6)
        out.push_back({view, "text field " + k.name() + " is too small"});
    for (const auto& child : k.children())
        if (shown(*child)) measure(*child, view, out);
}

std::vector<std::string> views() {
    std::vector<std::string> v{"startPage", "aboutpage"};
    for (int n = 1; n <= 80; ++n)
        v.push_back("s" + std::to_string(n));
    return v;
}

// Continues a saved game at that view, with the given flags set.
std::vector<Finding> walk(const std::vector<std::string>& flags) {
    std::vector<Finding> found;
    for (const auto& view : views()) {
        test::PlayingGame g;
        g.store.set("savedValue", platform::Value(view));
        for (const auto& f : flags)
            g.store.set(f, platform::Value(true));
        g.stage().advance(100);
        if (view == "aboutpage") g.tap("start_btn");
        if (startsWith(view, "s")) g.tap("dead");
        g.stage().advance(2000);
        EXPECT_EQ(g.scene(), view);
        measure(g.stage().root(), view, found);
        if (view == "s1") {  // the pause overlay over a scene, and each page of its menu
            EXPECT_TRUE(g.tap("pause_btn"));
            g.stage().advance(100);
            measure(g.stage().root(), "s1 paused", found);
            for (const char* page : {"hint", "journal", "map", "settings"}) {
                EXPECT_TRUE(g.tap(std::string("menu_") + page)) << page;
                measure(g.stage().root(), std::string("s1 menu ") + page, found);
                EXPECT_TRUE(g.tap("menu_back")) << page;
            }
        }
        if (view == "s25" && g.tap("khit6")) {  // the way out, then the score
            g.stage().advance(3000);
            measure(g.stage().root(), g.scene(), found);
        }
    }
    return found;
}

std::string report(const std::vector<Finding>& found) {
    std::ostringstream s;
    for (const auto& f : found)
        s << f.view << ": " << f.what << '\n';
    return s.str();
}

TEST(PhoneSize, EveryControlPlaceAndTextOfANewGameIsBigEnough) {
    auto found = walk({});
    EXPECT_TRUE(found.empty()) << report(found);
}

TEST(PhoneSize, EveryControlPlaceAndTextWithEverythingOpenedIsBigEnough) {
    std::vector<std::string> flags;
    for (const char* family : {"chk", "hkk", "ckk", "csk", "hint"})
        for (int n = 1; n <= 48; ++n)
            flags.push_back(family + std::to_string(n));  // 49, 50: the page
    auto found = walk(flags);
    EXPECT_TRUE(found.empty()) << report(found);
}

}  // namespace
}  // namespace wrenholt
