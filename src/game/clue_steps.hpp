// The clues that ask a step of thought instead of showing their answer, and which step: the land
// draws each so, `--check-content` proves its drawn inputs give the answer, and the hints say what
// the step means. A lock or board not named here shows its answer as it must be set.
#pragma once

#include <array>
#include <string_view>

namespace wrenholt::game {

// Under the place of each dial, a column of marks: n marks stand for the n-th symbol it steps to.
inline constexpr std::string_view kCountStep = "count";
// Over the place of each button, marks as many as its turn: the button with n marks goes n-th.
inline constexpr std::string_view kTurnsStep = "turns";
// A tile board's finished layout in signs; the key, in the scene the board stands in, pairs each
// sign with the face it stands for.
inline constexpr std::string_view kKeyStep = "key";

struct ClueStep {
    std::string_view instance;  // the lock or board the clue is for
    std::string_view step;
};

inline constexpr std::array<ClueStep, 14> kClueSteps{{
    {"drw1", kCountStep},
    {"drw2", kCountStep},
    {"drw4", kCountStep},
    {"drw5", kCountStep},
    {"drw6", kCountStep},
    {"drw7", kCountStep},
    {"drw8", kCountStep},
    {"drw13", kCountStep},
    {"drw14", kCountStep},
    {"drw16", kCountStep},
    {"drw17", kCountStep},
    {"puz5", kTurnsStep},
    {"puz2", kKeyStep},
    {"puz8", kKeyStep},
}};

// The step the clue for that lock or board asks; empty when it shows its answer plainly.
constexpr std::string_view clueStepOf(std::string_view instance) {
    for (const auto& s : kClueSteps)
        if (s.instance == instance) return s.step;
    return {};
}

}  // namespace wrenholt::game
