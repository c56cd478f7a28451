// The draw list as the painter sees it: one operation per shape, picture, text or halo, each
// with its effective clip and the box of stage space it can touch. Two lists of operations are
// compared to find what changed, so an operation is plain data that survives the draw list it
// came from.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "render/draw_list.hpp"

namespace wrenholt::render {

struct PaintOp {
    enum class Kind { Shape, Svg, Text, Halo } kind = Kind::Shape;
    const content::Shape* shape = nullptr;
    const content::SvgArt* svg = nullptr;
    const content::TextStyle* textStyle = nullptr;
    std::string text;  // Text
    platform::Transform transform;
    double alpha = 1;
    std::optional<platform::Rect> clip;  // stage space: the intersection of the masks around it
    platform::Glow glow;                 // Halo
    std::uint64_t haloOf = 0;            // Halo: a digest of the shapes it surrounds
    std::size_t first = 0, last = 0;     // Halo: its group's items, in the list it was made from
    platform::Rect bounds;               // stage space, inside the clip; empty: draws nothing

    // Whether both put the same pixels in the same places.
    bool looksLike(const PaintOp& o) const;
};

// Turns draw lists into operations; keeps the measures of the texts it has set.
class OpBuilder {
  public:
    OpBuilder();
    ~OpBuilder();
    OpBuilder(const OpBuilder&) = delete;
    OpBuilder& operator=(const OpBuilder&) = delete;

    void build(const DrawList& list, std::vector<PaintOp>& ops);

  private:
    platform::Rect shapeBounds(const content::Shape& s);
    platform::Rect textFieldBounds(const content::TextStyle& st, const std::string& text);
    platform::Rect inkOf(const std::string& text, double size, bool bold, double x, double y);

    cairo_surface_t* scratchSurface_;
    cairo_t* scratch_;  // for measuring text only
    std::map<const content::Shape*, platform::Rect> textShapes_;
    // Text fields as this list and the one before measured them: the clock's changes once a
    // second, the rest stay, and what left the screen is forgotten with the next list.
    using FieldKey = std::pair<const content::TextStyle*, std::string>;
    std::map<FieldKey, platform::Rect> fields_, fieldsBefore_;
};

// The box a shape other than text can touch, stroke included, in its own space.
platform::Rect outlineBounds(const content::Shape& s);

// Where the fonts and the text alignment put a text; shared by the painter and the measure.
void selectFont(cairo_t* cr, double size, bool bold);
double textFieldX(cairo_t* cr, const content::TextStyle& st, const std::string& text);
double textFieldBaseline(const content::TextStyle& st);
double textShapeX(cairo_t* cr, const content::Shape& s);

}  // namespace wrenholt::render
