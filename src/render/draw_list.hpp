// The display tree flattened into what to draw, in order, with absolute transforms. Rebuilt only
// when the stage's revision moves. Every clip is bracketed by a group, so a static subtree can
// later be cached as one image without changing the list's users.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/model.hpp"
#include "platform/clip.hpp"
#include "platform/geometry.hpp"

namespace wrenholt::platform {
class Stage;
}

namespace wrenholt::render {

struct DrawItem {
    enum class Kind { Shape, Svg, Text, GroupBegin, GroupEnd } kind = Kind::Shape;
    const content::Shape* shape = nullptr;          // Shape
    const content::SvgArt* svg = nullptr;           // Svg
    const content::TextStyle* textStyle = nullptr;  // Text
    std::string text;                               // Text
    platform::Transform transform;                  // local to stage
    double alpha = 1;
    std::optional<platform::Glow> glow;    // GroupBegin: the clip's glow
    std::optional<platform::Rect> mask;    // GroupBegin: stage box the group is clipped to
    const platform::Clip* clip = nullptr;  // GroupBegin / GroupEnd
};

class DrawList {
  public:
    // Rebuilds when the stage changed since the last call; true when it did.
    bool update(const platform::Stage& stage);
    const std::vector<DrawItem>& items() const { return items_; }

  private:
    friend class Motion;  // which paints the stage's list with its motion on it
    void add(const platform::Clip& c, const platform::Transform& parent, double alpha);

    std::vector<DrawItem> items_;
    std::uint64_t revision_ = 0;
};

}  // namespace wrenholt::render
