#include "render/damage.hpp"

#include <algorithm>
#include <cmath>

namespace wrenholt::render {

namespace {

constexpr auto kMargin = DamageRules::kMargin;
constexpr auto kLookAhead = DamageRules::kLookAhead;
constexpr auto kMostRects = DamageRules::kMostRects;
constexpr auto kMostlyChanged = DamageRules::kMostlyChanged;

PixelRect united(const PixelRect& a, const PixelRect& b) {
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.x + a.w, b.x + b.w), bt = std::max(a.y + a.h, b.y + b.h);
    return {l, t, r - l, bt - t};
}

// Merges overlapping rectangles until none overlap.
void merge(std::vector<PixelRect>& rects) {
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (rects[i].overlaps(rects[j])) {
                    rects[i] = united(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
    }
}

}  // namespace

PixelRect devicePixels(const platform::Rect& r, double sx, double sy, int width, int height) {
    if (r.w <= 0 || r.h <= 0) return {};
    int l = std::max(0, static_cast<int>(std::floor(r.x * sx)) - kMargin);
    int t = std::max(0, static_cast<int>(std::floor(r.y * sy)) - kMargin);
    int rt = std::min(width, static_cast<int>(std::ceil(r.right() * sx)) + kMargin);
    int b = std::min(height, static_cast<int>(std::ceil(r.bottom() * sy)) + kMargin);
    if (rt <= l || b <= t) return {};
    return {l, t, rt - l, b - t};
}

std::vector<PixelRect> damage(const std::vector<PaintOp>& before, const std::vector<PaintOp>& after,
                              double sx, double sy, int width, int height) {
    std::vector<PixelRect> rects;
    auto add = [&](const PaintOp& op) {
        PixelRect p = devicePixels(op.bounds, sx, sy, width, height);
        if (p.area() > 0) rects.push_back(p);
    };
    // Pairs operations that look alike, in the order of both lists; what is left over changed.
    size_t i = 0, j = 0;
    while (i < before.size() && j < after.size()) {
        if (before[i].looksLike(after[j])) {
            ++i, ++j;
            continue;
        }
        bool found = false;
        for (size_t step = 1; step <= kLookAhead && !found; ++step)
            for (size_t di = 0; di <= step; ++di) {
                size_t dj = step - di;
                if (i + di < before.size() && j + dj < after.size() &&
                    before[i + di].looksLike(after[j + dj])) {
                    for (size_t k = 0; k < di; ++k)
                        add(before[i + k]);
                    for (size_t k = 0; k < dj; ++k)
                        add(after[j + k]);
                    i += di, j += dj, found = true;
                    break;
                }
            }
        if (!found) break;
    }
    for (; i < before.size(); ++i)
        add(before[i]);
    for (; j < after.size(); ++j)
        add(after[j]);
    merge(rects);
    if (rects.size() > kMostRects) {
        PixelRect all = rects[0];
        for (const auto& r : rects)
            all = united(all, r);
        rects = {all};
    }
    long area = 0;
    for (const auto& r : rects)
        area += r.area();
    if (area > kMostlyChanged * width * height) rects = {{0, 0, width, height}};
    return rects;
}

}  // namespace wrenholt::render
