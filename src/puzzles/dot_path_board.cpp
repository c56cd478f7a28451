// The dot-path board: a figure of ten segments drawn in one stroke over fourteen dots; a step to
// a dot not joined to the stroke's end wipes the drawing.
#include <array>
#include <cstdlib>

#include "puzzles/boards.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::puzzles {

using platform::Clip;

namespace {

constexpr platform::Millis kSolvedViewMs = 500;
constexpr int kSegments = 28;

bool inFigure(int segment) {
    for (int f : kDotPathBoard.figure)
        if (f == segment) return true;
    return false;
}

int segmentBetween(int a, int b) {
    const auto& dots = kDotPathBoard.segmentDots;
    for (int s = 1; s <= kSegments; ++s)
        if ((dots[s][0] == a && dots[s][1] == b) || (dots[s][0] == b && dots[s][1] == a)) return s;
    return 0;
}

// Where a pointer event lands on the playing board: on it at all, and on which of its dots.
struct OnBoard {
    bool board = false;
    int dot = 0;
};

OnBoard onBoard(const Clip* target) {
    const Clip* below = nullptr;
    for (const Clip* c = target; c; below = c, c = c->parent())
        if (c->symbol().className == "DotPathBoard") {
            if (c->currentFrame() != 1) return {};
            const bool dot = below && below->name().size() > 1 && below->name()[0] == 'b';
            return {true, dot ? std::atoi(below->name().c_str() + 1) : 0};
        }
    return {};
}

}  // namespace

void Boards::registerDotPath() {
    // A finger drawn across the dots presses each dot it enters, in turn, as taps on them would:
    // the board's words ask for one line, and a line is drawn without lifting the finger.
    auto& stage = root_.stage();
    using platform::EventType;
    stage.on(EventType::Press, "dotPathHold", [this](const platform::Event& e) {
        const OnBoard at = onBoard(e.target);
        stroke_.held = at.board;
        stroke_.underFinger = at.dot;
    });
    stage.on(EventType::Move, "dotPathDraw", [this](const platform::Event& e) { followFinger(e); });
    stage.on(EventType::Release, "dotPathLift",
             [this](const platform::Event&) { stroke_.held = false; });
    stage.onEnterFrame("DotPathBoard", 1, [this](Clip& board) {
        board.stop();
        stroke_ = Stroke{};
        for (int s = 1; s <= kSegments; ++s)
            if (Clip* seg = board.child("h" + std::to_string(s))) seg->setVisible(false);
        for (int d = 1; d <= kDotPathBoard.dots; ++d) {
            Clip* dot = board.child("b" + std::to_string(d));
            if (!dot) continue;
            dot->handCursor = true;
            dot->on(platform::EventType::Press, "onclickd", [this](const platform::Event& e) {
                if (e.currentTarget) dotPress(std::atoi(e.currentTarget->name().c_str() + 1));
            });
        }
    });
}

// Only entering another dot counts: a finger that slips off a dot and back onto it is still
// on the same step, while one that goes on and comes back walks back along the line.
void Boards::followFinger(const platform::Event& e) {
    if (!stroke_.held) return;
    const OnBoard at = onBoard(e.target);
    if (at.dot == 0 || at.dot == stroke_.underFinger) return;
    stroke_.underFinger = at.dot;
    dotPress(at.dot);
}

void Boards::dotPress(int d) {
    Clip* board = root_.find(kDotPathBoard.instance);
    if (!board) return;
    if (Clip* dot = board->child("b" + std::to_string(d))) dot->gotoAndStop(2);
    if (stroke_.end == 0) {
        stroke_.end = d;
        return;
    }
    const int segment = segmentBetween(stroke_.end, d);
    if (segment == 0) {  // reseFun
        stroke_.end = 0;
        for (int s = 1; s <= kSegments; ++s)
            if (Clip* seg = board->child("h" + std::to_string(s))) seg->setVisible(false);
        for (int k = 1; k <= kDotPathBoard.dots; ++k)
            if (Clip* dot = board->child("b" + std::to_string(k))) dot->gotoAndStop(1);
        return;
    }
    if (Clip* seg = board->child("h" + std::to_string(segment))) seg->setVisible(true);
    stroke_.end = d;
    const auto& rules = kDotPathBoard;
    int drawnFigure = 0, undrawnOthers = 0;  // cop1, cop2
    for (int s = 1; s <= kSegments; ++s) {
        Clip* seg = board->child("h" + std::to_string(s));
        const bool shown = seg && seg->visible();
        if (inFigure(s))
            drawnFigure += shown ? 1 : 0;
        else
            undrawnOthers += shown ? 0 : 1;
    }
    auto& st = root_.state();
    const int figure = static_cast<int>(rules.figure.size());
    if (st.hint[rules.clueFlag] && drawnFigure == figure &&
        undrawnOthers == kSegments - figure) {  // Fin23
        st.chk[rules.solvedFlag()] = true;
        boardSolved(*board, kSolvedViewMs);
    }
}

}  // namespace wrenholt::puzzles
