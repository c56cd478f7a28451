#include "game/feedback.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/game.hpp"
#include "inventory/use_targets.hpp"
#include "navigation/piece_name.hpp"

namespace wrenholt::game {

using platform::Clip;

namespace {

// The kinds of clip that open once and for good, showing their closed look on frame 1: locks,
// the grid, holders, kits and the boards. A socket is not among them: filling it is no opening,
// and the door it then uncovers slides open in frames of its own.
bool isContainer(const Clip& c) {
    static constexpr std::string_view kKinds[] = {
        "DialLockClip",  "TileExchangeGrid", "HolderClip",         "KitClip",
        "TileSwapBoard", "DotPathBoard",     "ButtonSequenceBoard"};
    const std::string& kind = c.symbol().className;
    return std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds);
}

bool isLoose(const Clip& c) {
    const std::string& n = c.name();
    return (navigation::readPieceName(n) ||
            (n.rfind("tobj", 0) == 0 && navigation::readItemNumber(n)));
}

bool isHotspotName(const std::string& n) {
    return n.size() > 1 && n[0] == 's' && std::isdigit(static_cast<unsigned char>(n[1]));
}

// What the dispatcher or a handler of its own acts on when tapped.
bool actsOnTap(const Clip& c) {
    if (!c.mouseEnabled) return false;
    const std::string& n = c.name();
    return c.isButton() || c.handCursor || c.listeners().any() || isHotspotName(n) ||
           n.rfind("Gobj", 0) == 0 || n.rfind("tobj", 0) == 0;
}

bool within(const Clip* inner, const Clip& outer) {
    for (; inner; inner = inner->parent())
        if (inner == &outer) return true;
    return false;
}

// A finger at the centre of its box finds it: it is shown, on the stage, inside its masks and
// not covered.
bool reached(const Clip& c, const platform::Rect& b) {
    platform::Point centre{b.x + b.w / 2, b.y + b.h / 2};
    return within(c.stage().hitTest(centre), c);
}

template <class Fn>
void walk(Clip& c, Fn&& fn) {
    if (!c.visible()) return;
    fn(c);
    for (const auto& child : c.children())
        walk(*child, fn);
}

// The controls whose long press asks for the tappable things: the bar's page arrows and mute,
// whose presses leave the view in sight. Not pause, whose press lays the overlay over the view,
// nor "?", whose press opens the walkthrough over the game, nor back, whose release leaves the
// view.
constexpr std::string_view kHintControls[] = {"lmove", "rmove", "mute_btn"};

}  // namespace

std::vector<platform::Rect> tappableBoxes(platform::Stage& stage) {
    std::vector<platform::Rect> boxes;
    const platform::Rect all{0, 0, static_cast<double>(stage.land().width),
                             static_cast<double>(stage.land().height)};
    walk(stage.root(), [&](Clip& c) {
        if (!actsOnTap(c)) return;
        platform::Rect b = c.stageBounds();
        if (b.w <= 0 || b.h <= 0 || !all.overlaps(b) || !reached(c, b)) return;
        boxes.push_back(b);
    });
    return boxes;
}

bool Feedback::hintControlAt(platform::Point p) const {
    for (Clip* c = game_.stage().hitTest(p); c; c = c->parent())
        for (auto name : kHintControls)
            if (c->name() == name) return true;
    return false;
}

void Feedback::scan(platform::MotionCues& cues) {
    auto& stage = game_.stage();
    const int frame = stage.root().currentFrame();
    const bool sameView = frame == rootFrame_;
    rootFrame_ = frame;
    seen_.clear();
    loose_.clear();
    walk(stage.root(), [&](Clip& c) {
        if (isContainer(c)) seen_.emplace_back(c.weak(), c.currentFrame());
        if (isLoose(c) && c.mouseEnabled && reached(c, c.stageBounds())) loose_.push_back(c.weak());
    });
    // A container that moved on from its closed look while the view stayed has just opened;
    // one shown open on arrival has not.
    if (sameView)
        for (const auto& [weak, shown] : seen_)
            for (const auto& [before, was] : containers_)
                if (before.lock() == weak.lock() && was == 1 && shown > 1)
                    cues.opened.push_back(weak);
    containers_.swap(seen_);
}

void Feedback::collect(platform::MotionCues& cues) {
    cues.clear();
    auto& stage = game_.stage();
    stage.cues().take([&](const platform::Cue& cue) {
        if (cue.kind == platform::Cue::Kind::Refused) cues.refused.push_back(cue.clip);
    });
    if (stage.revision() != revision_) {
        revision_ = stage.revision();
        scan(cues);
    }
    cues.loose = loose_;
    if (game_.inventory().dragging())
        if (Clip* target = inventory::acceptingTarget(game_.root()))
            cues.accepting = target->weak();
    if (tappableAsked_) {
        tappableAsked_ = false;
        cues.showTappable = true;
        cues.tappable = tappableBoxes(stage);
    }
}

}  // namespace wrenholt::game
