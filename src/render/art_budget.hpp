// Whether every SVG picture of a land can be drawn in a budget of processor time and memory.
// The loader bounds a file's size, but a small file can still ask for minutes of drawing (a
// path of a million points, hundreds of filters, a wide morphology) or gigabytes (a dashed
// outline of a long path). Each picture is drawn once, at the stage's size, in a process of its
// own that is stopped when it goes past the budget, so a busy machine, which stretches the
// clock but not the processor time, does not change the verdict.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "content/model.hpp"

namespace wrenholt::render {

struct ArtBudget {
    double cpuSeconds = 0.2;
    std::size_t bytes = 64u << 20;
};

// One line per picture that needs more, naming its file; empty when every one fits.
std::vector<std::string> checkArtBudget(const content::Land& land, const ArtBudget& budget = {});

}  // namespace wrenholt::render
