// SVG pictures drawn with librsvg. Each file is parsed once and each picture is kept as an
// image of the size it is shown at, so a frame only copies pixels.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "content/model.hpp"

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
    explicit ArtCache(std::size_t byteBudget = 96u << 20);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    // Draws the picture into its box under the current transform of `cr` (scale and
    // translation only), at `alpha`, inside the current clip.
    void draw(cairo_t* cr, const content::SvgArt& art, double alpha);

    // How often a file was parsed and a picture rendered, for tests and benchmarks.
    int parses() const { return parses_; }
    int renders() const { return renders_; }
    std::size_t bytes() const { return bytes_; }

  private:
    // file, box size and size on the device (in 1/64 pixel).
    using Key = std::tuple<std::string, double, double, long, long>;
    struct Image {
        cairo_surface_t* surface = nullptr;
        std::uint64_t lastUse = 0;
        std::size_t bytes = 0;
    };

    RsvgHandle* handle(const content::SvgArt& art);
    cairo_surface_t* render(const content::SvgArt& art, double deviceW, double deviceH);
    void evictBeyondBudget(const Key& keep);

    std::size_t budget_, bytes_ = 0;
    std::uint64_t clock_ = 0;
    std::map<std::string, RsvgHandle*> handles_;
    std::map<Key, Image> images_;
    int parses_ = 0, renders_ = 0;
};

}  // namespace wrenholt::render
