#include "render/svg_art.hpp"

#include <librsvg/rsvg.h>

#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "content/loader.hpp"

namespace wrenholt::render {

namespace {

// Past a 4K screen's width twice over, a shape is blown up or far off the stage: drawn, not kept.
constexpr int kMostImageSide = 8192;

constexpr std::size_t kTrimAfterBytes = 1u << 20;

// No base file: a relative reference, had the loader let one through, resolves to nothing.
RsvgHandle* parse(const std::string& data, std::string* problem) {
    GError* error = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()),
                                              data.size(), &error);
    if (!h && problem) {
        *problem = error ? error->message : "unknown error";
        while (!problem->empty() && (problem->back() == '\n' || problem->back() == ' '))
            problem->pop_back();
    }
    if (error) g_error_free(error);
    return h;
}

}  // namespace

std::string svgProblem(const std::string& data) {
    std::string problem;
    RsvgHandle* h = parse(data, &problem);
    if (!h) return "not an SVG document librsvg can read (" + problem + ")";
    gboolean hasWidth = false, hasHeight = false, hasViewBox = false;
    RsvgLength width, height;
    RsvgRectangle viewBox;
    rsvg_handle_get_intrinsic_dimensions(h, &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    g_object_unref(h);
    // Without all three a browser guesses the picture's size (300 x 150) and stretches it
    // otherwise than librsvg does.
    if (!hasWidth || !hasHeight || !hasViewBox)
        return "the <svg> element needs a width, a height and a viewBox";
    return "";
}

content::Land loadCheckedLand(const std::string& directory) {
    return content::loadLand(directory, svgProblem);
}

ArtCache::ArtCache(std::size_t byteBudget) : budget_(byteBudget) {}

void ArtCache::setBudget(std::size_t byteBudget) {
    budget_ = byteBudget;
    evictBeyondBudget(Key{});
}

ArtCache::~ArtCache() {
    for (auto& [key, image] : images_)
        cairo_surface_destroy(image.surface);
    for (auto& [file, h] : handles_)
        if (h) g_object_unref(h);
}

RsvgHandle* ArtCache::handle(const content::SvgArt& art) {
    auto it = handles_.find(art.file);
    if (it != handles_.end()) return it->second;
    ++parses_;
    // A file that does not parse is kept as null, so it is not parsed again every frame.
    return handles_[art.file] = parse(art.data, nullptr);
}

cairo_surface_t* ArtCache::render(const content::SvgArt& art, double deviceW, double deviceH) {
    const int w = std::max(1, static_cast<int>(std::ceil(std::abs(deviceW) - 1e-6)));
    const int h = std::max(1, static_cast<int>(std::ceil(std::abs(deviceH) - 1e-6)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (RsvgHandle* svg = handle(art)) {
        cairo_t* cr = cairo_create(surface);
        // Flipped placements draw the picture mirrored, as their shapes are.
        cairo_translate(cr, deviceW < 0 ? -deviceW : 0, deviceH < 0 ? -deviceH : 0);
        cairo_scale(cr, deviceW / art.box[2], deviceH / art.box[3]);
        RsvgRectangle viewport{0, 0, art.box[2], art.box[3]};
        rsvg_handle_render_document(svg, cr, &viewport, nullptr);
        cairo_destroy(cr);
    }
    cairo_surface_flush(surface);
    return surface;
}

cairo_surface_t* ArtCache::image(const Key& key, const std::function<cairo_surface_t*()>& render) {
    auto it = images_.find(key);
    if (it == images_.end()) {
        Image made;
        made.surface = render();
        made.bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(made.surface)) *
                     static_cast<std::size_t>(cairo_image_surface_get_height(made.surface));
        bytes_ += made.bytes;
        ++renders_;
        it = images_.emplace(key, made).first;
        evictBeyondBudget(key);
    }
    it->second.lastUse = ++clock_;
    return it->second.surface;
}

namespace {

// Copies the image with its corner on the device point (x, y), inside the current clip.
void blit(cairo_t* cr, cairo_surface_t* surface, double x, double y, double alpha) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, x, y, cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    cairo_clip(cr);
    cairo_set_source_surface(cr, surface, x, y);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

void ArtCache::draw(cairo_t* cr, const content::SvgArt& art, double alpha) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double deviceW = m.xx * art.box[2], deviceH = m.yy * art.box[3];
    if (deviceW == 0 || deviceH == 0) return;
    const double x0 = m.xx * art.box[0] + m.x0, y0 = m.yy * art.box[1] + m.y0;
    Key key{nullptr,
            art.file,
            art.box[2],
            art.box[3],
            0,
            std::lround(deviceW * 64),
            std::lround(deviceH * 64)};
    cairo_surface_t* surface = image(key, [&] { return render(art, deviceW, deviceH); });
    blit(cr, surface, std::min(x0, x0 + deviceW), std::min(y0, y0 + deviceH), alpha);
}

bool ArtCache::drawShape(cairo_t* cr, const void* shape, const platform::Rect& local, double alpha,
                         const std::function<void(cairo_t*)>& draw) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const double sx = m.xx, sy = m.yy;
    // The image is the same wherever the shape stands on the pixel grid at this phase.
    const double cornerX = std::floor(m.x0), cornerY = std::floor(m.y0);
    const double phaseX = std::round((m.x0 - cornerX) * 4) / 4,
                 phaseY = std::round((m.y0 - cornerY) * 4) / 4;
    platform::Rect device = platform::Transform{sx, sy, phaseX, phaseY}.apply(local);
    const int left = static_cast<int>(std::floor(device.x)) - 1,
              top = static_cast<int>(std::floor(device.y)) - 1;
    const int w = static_cast<int>(std::ceil(device.right())) + 1 - left,
              h = static_cast<int>(std::ceil(device.bottom())) + 1 - top;
    if (w > kMostImageSide || h > kMostImageSide) return false;
    Key key{shape, "", sx, sy, alpha, std::lround(phaseX * 4), std::lround(phaseY * 4)};
    cairo_surface_t* surface = image(key, [&] {
        cairo_surface_t* made = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* c = cairo_create(made);
        cairo_translate(c, phaseX - left, phaseY - top);
        cairo_scale(c, sx, sy);
        draw(c);
        cairo_destroy(c);
        cairo_surface_flush(made);
        return made;
    });
    blit(cr, surface, cornerX + left, cornerY + top, 1);
    return true;
}

void ArtCache::evictBeyondBudget(const Key& keep) {
    while (bytes_ > budget_) {
        auto oldest = images_.end();
        for (auto it = images_.begin(); it != images_.end(); ++it)
            if (it->first != keep && (frameStart_ == 0 || it->second.lastUse < frameStart_) &&
                (oldest == images_.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == images_.end()) break;  // all of it on the screen
        droppedSinceTrim_ += oldest->second.bytes;
        drop(oldest);
    }
#ifdef __GLIBC__
    // glibc keeps freed pages of its heap mapped: the pictures dropped would stay resident. Not
    // for every small image a tween drops, as the trim walks the whole heap.
    if (droppedSinceTrim_ >= kTrimAfterBytes) {
        malloc_trim(0);
        droppedSinceTrim_ = 0;
    }
#endif
}

void ArtCache::drop(std::map<Key, Image>::iterator it) {
    const std::string file = std::get<1>(it->first);
    cairo_surface_destroy(it->second.surface);
    bytes_ -= it->second.bytes;
    images_.erase(it);
    if (file.empty()) return;
    for (const auto& [key, image] : images_)
        if (std::get<1>(key) == file) return;
    // The parsed document goes with its last image: it can weigh more than the pixels.
    if (auto h = handles_.find(file); h != handles_.end()) {
        if (h->second) g_object_unref(h->second);
        handles_.erase(h);
    }
}

}  // namespace wrenholt::render
