// The land's own pictures: every main scene and every start and end screen draws its picture
// (not the placeholder backdrop), and no two main scenes look alike: their thumbnails' light and
// dark, taken apart from their colours, do not follow each other, as one template recoloured would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "render/svg_art.hpp"

namespace wrenholt::render {
namespace {

const content::Land& land() {
    static const content::Land l = loadCheckedLand(WRENHOLT_LAND_DIR);
    return l;
}

// The picture the root shows on the frame of `label`, or null.
const content::SvgArt* pictureOf(const std::string& label) {
    const auto& root = land().symbols.at(land().rootSymbol);
    auto frame = root.frameOf(label);
    if (!frame) return nullptr;
    for (const auto& layer : root.art)
        if (layer.svg && layer.span.first == *frame && layer.span.last == *frame)
            return &*layer.svg;
    return nullptr;
}

std::vector<std::string> mainScenes() {
    std::vector<std::string> labels;
    for (int n = 1; n <= 25; ++n)
        labels.push_back("s" + std::to_string(n));
    return labels;
}

TEST(ViewPictures, EveryMainSceneAndScreenDrawsItsOwnPicture) {
    std::vector<std::string> labels = mainScenes();
    labels.insert(labels.end(), {"startPage", "aboutpage", "fin", "gameover"});
    for (const auto& label : labels) {
        const content::SvgArt* picture = pictureOf(label);
        ASSERT_NE(picture, nullptr) << label << " shows no picture";
        EXPECT_EQ(picture->file, "art/views/" + label + ".svg");
        EXPECT_FALSE(picture->data.empty()) << label;
    }
}

// A thumbnail as lightness, 64 x 30, scaled to a mean of 0 and a spread of 1.
constexpr int kW = 64, kH = 30;
std::vector<double> thumbnail(const content::SvgArt& picture) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kW, kH);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, double(kW) / picture.box[2], double(kH) / picture.box[3]);
    cairo_translate(cr, -picture.box[0], -picture.box[1]);
    ArtCache art;
    art.draw(cr, picture, 1);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<double> grey;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
            grey.push_back(0.2126 * ((p >> 16) & 0xff) + 0.7152 * ((p >> 8) & 0xff) +
                           0.0722 * (p & 0xff));
        }
    cairo_surface_destroy(s);
    double mean = 0, spread = 0;
    for (double v : grey)
        mean += v / grey.size();
    for (double v : grey)
        spread += (v - mean) * (v - mean) / grey.size();
    for (double& v : grey)
        v = (v - mean) / std::sqrt(spread + 1e-9);
    return grey;
}

TEST(ViewPictures, NoTwoMainScenesLookAlike) {
    std::vector<std::string> labels = mainScenes();
    std::vector<std::vector<double>> thumbs;
    for (const auto& label : labels) {
        const content::SvgArt* picture = pictureOf(label);
        ASSERT_NE(picture, nullptr) << label;
        thumbs.push_back(thumbnail(*picture));
    }
    double closest = -1;
    std::string pair;
    for (size_t a = 0; a < thumbs.size(); ++a)
        for (size_t b = a + 1; b < thumbs.size(); ++b) {
            double r = 0;  // the correlation of the two
            for (size_t i = 0; i < thumbs[a].size(); ++i)
                r += thumbs[a][i] * thumbs[b][i] / static_cast<double>(thumbs[a].size());
            if (r > closest) closest = r, pair = labels[a] + " and " + labels[b];
        }
    std::cout << "the two main scenes most alike: " << pair << ", correlation " << closest << "\n";
    EXPECT_LT(closest, 0.85) << pair << " look alike";  // the placeholder backdrops: 0.93
}

}  // namespace
}  // namespace wrenholt::render
