// The static layers of the picture: SVG pictures drawn with librsvg, and shapes filled with
// gradients. Each file is parsed once and each picture or shape is kept as an image of the size
// it is shown at, so a frame only copies pixels, and a repaint of part of the stage copies the
// same pixels a full one does. The images are kept within a budget, the least recently drawn
// dropped first with the parsed file once none of its images is left; one dropped is drawn
// again on demand, the same pixels.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "content/model.hpp"
#include "platform/geometry.hpp"

typedef struct _RsvgHandle RsvgHandle;

namespace wrenholt::render {

// What keeps librsvg from drawing the document, or "": the loader's check for art files.
std::string svgProblem(const std::string& data);

// The land of the folder with its art checked by the renderer that draws it; throws
// content::LoadError.
content::Land loadCheckedLand(const std::string& directory);

class ArtCache {
  public:
    // Images beyond `byteBudget` are dropped, least recently drawn first.
    explicit ArtCache(std::size_t byteBudget = 48u << 20);
    void setBudget(std::size_t byteBudget);
    // Starts a frame: the images it draws stay, even beyond the budget, until the next one
    // starts, so a screen that needs more than the budget is not drawn afresh at every paint.
    // Without frames only the image being drawn is sure to stay.
    void beginFrame() { frameStart_ = clock_ + 1; }
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // Draws the picture into its box under the current transform of `cr` (scale and
    // translation only), at `alpha`, inside the current clip.
    void draw(cairo_t* cr, const content::SvgArt& art, double alpha);

    // Draws a kept image of a shape under the current transform of `cr` (scale and translation
    // only) at `alpha`; `local` is the box of the shape's own space it can touch, and `draw`
    // paints it into a context set up as `cr` is. The shape lands on a quarter pixel. False,
    // drawing nothing, for a shape too large on the device to keep.
    bool drawShape(cairo_t* cr, const void* shape, const platform::Rect& local, double alpha,
                   const std::function<void(cairo_t*)>& draw);

    // How often a file was parsed and a picture or shape rendered, for tests and benchmarks.
    int parses() const { return parses_; }
    int renders() const { return renders_; }
    std::size_t bytes() const { return bytes_; }
    std::size_t budget() const { return budget_; }
    std::size_t parsedFiles() const { return handles_.size(); }

  private:
    // A picture: no shape, its file, its box's size, 0, its size on the device in 1/64 pixel.
    // A shape: itself, no file, its device scale, its alpha, its phase in quarter pixels.
    using Key = std::tuple<const void*, std::string, double, double, double, long, long>;
    struct Image {
        cairo_surface_t* surface = nullptr;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
    };

    RsvgHandle* handle(const content::SvgArt& art);
    cairo_surface_t* render(const content::SvgArt& art, double deviceW, double deviceH);
    cairo_surface_t* image(const Key& key, const std::function<cairo_surface_t*()>& render);
    void evictBeyondBudget(const Key& keep);
    void drop(std::map<Key, Image>::iterator it);

    std::size_t budget_, bytes_ = 0, droppedSinceTrim_ = 0;
    std::uint64_t clock_ = 0, frameStart_ = 0;  // 0: no frames
    std::map<std::string, RsvgHandle*> handles_;
    std::map<Key, Image> images_;
    int parses_ = 0, renders_ = 0;
};

}  // namespace wrenholt::render
