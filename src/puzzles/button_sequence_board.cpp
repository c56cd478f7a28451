// The button-order board: four buttons tapped in the order 1, 2, 3, 4; a wrong tap starts over.
#include "puzzles/boards.hpp"
#include "shell/game_root.hpp"

namespace wrenholt::puzzles {

using platform::Clip;

namespace {

constexpr platform::Millis kSolvedViewMs = 400;
constexpr int kButtons = 4;

}  // namespace

// Runs on each arrival at frame 1, so a half-tapped order from an earlier showing is dropped.
// Buttons missing from the clip are skipped.
void Boards::registerButtonSequence() {
    root_.stage().onEnterFrame("ButtonSequenceBoard", 1, [this](Clip& board) {
        board.stop();
        clicks_.clear();
        for (int k = 1; k <= kButtons; ++k) {
            Clip* button = board.child("w" + std::to_string(k));
            if (!button) continue;
            button->handCursor = true;
            button->on(platform::EventType::Tap, "hnzw" + std::to_string(k),
                       [this, k](const platform::Event&) { buttonClick(k); });
        }
    });
}

// Keeps the taps so far and compares them all with the order after each tap. Taps 1, 2, 4 fail at
// the third, since order[2] is 3, and the list is emptied; the wrong tap does not count as the
// start of a new try, so the next one must be 1.
void Boards::buttonClick(int k) {
    auto& s = root_.state();
    const auto& rules = kButtonSequenceBoard;
    Clip* board = root_.find(rules.instance);
    if (s.chk[rules.solvedFlag()] || !board) return;
    clicks_.push_back(k);
    for (int b = 1; b <= kButtons; ++b)
        if (Clip* button = board->child("w" + std::to_string(b)))
            button->gotoAndStop(b == k ? 2 : 1);
    const int length = static_cast<int>(clicks_.size());
    // The list can outgrow four when the right order was tapped while the clue flag was unset;
    // returning here keeps order[i] within its four entries.
    if (length > kButtons) return;
    for (int i = 0; i < length; ++i) {
        if (clicks_[i] != rules.order[i]) {
            clicks_.clear();
            return;
        }
    }
    // The loop above left only button k on frame 2, so the earlier right ones are put back: after
    // 1, 2 both show it.
    for (int i = 0; i < length; ++i)
        if (Clip* button = board->child("w" + std::to_string(rules.order[i])))
            button->gotoAndStop(2);
    if (length == kButtons && s.hint[rules.clueFlag]) {  // wooful
        // Set before the delay starts, so taps made while the solved board is still in view are
        // turned away at the top.
        s.chk[rules.solvedFlag()] = true;
        boardSolved(*board, kSolvedViewMs);  // phygwo
    }
}

// Callers set the solved flag first, so a board that leaves the stage during the delay loses only
// its opened look and the opening sound.
void Boards::boardSolved(Clip& board, platform::Millis opensAfter) {
    root_.feedback(shell::Feedback::Solving);
    root_.stage().delayFor(board, opensAfter, [this](Clip& c) {
        c.gotoAndStop(2);
        root_.feedback(shell::Feedback::Opening);
    });
}

// Must be constructed before the stage launches, because these calls register entry actions.
Boards::Boards(shell::GameRoot& root) : root_(root) {
    registerTileSwap();
    registerDotPath();
    registerButtonSequence();
}

}  // namespace wrenholt::puzzles
