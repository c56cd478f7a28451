// The land's own pictures: every main scene and every start and end screen draws its picture
// (not the placeholder backdrop), and no two main scenes look alike: their thumbnails' light and
// dark, taken apart from their colours, do not follow each other, as one template recoloured would.
// The close-ups are held to the same bar as a player sees them, with their lock or board drawn
// over; and the things the player carries each have an outline of their own at the bar's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "inventory/inventory.hpp"
#include "platform/stage.hpp"
#include "render/draw_list.hpp"
#include "render/svg_art.hpp"
#include "support/painted_surface.hpp"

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

// Lightness of a painted surface's box, averaged down to kW x kH and normalised as above.
std::vector<double> thumbnail(const test::PaintedSurface& canvas, int x0, int y0, int w, int h) {
    std::vector<double> grey(kW * kH, 0), count(kW * kH, 0);
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const int i = (y - y0) * kH / h * kW + (x - x0) * kW / w;
            grey[i] += 0.2126 * canvas.channel(x, y, 16) + 0.7152 * canvas.channel(x, y, 8) +
                       0.0722 * canvas.channel(x, y, 0);
            ++count[i];
        }
    double mean = 0, spread = 0;
    for (size_t i = 0; i < grey.size(); ++i)
        mean += (grey[i] /= count[i]) / grey.size();
    for (double v : grey)
        spread += (v - mean) * (v - mean) / grey.size();
    for (double& v : grey)
        v = (v - mean) / std::sqrt(spread + 1e-9);
    return grey;
}

// The two of the thumbnails that follow each other most closely, and their correlation.
std::pair<std::string, double> mostAlike(const std::vector<std::string>& labels,
                                         const std::vector<std::vector<double>>& thumbs) {
    double closest = -1;
    std::string pair;
    for (size_t a = 0; a < thumbs.size(); ++a)
        for (size_t b = a + 1; b < thumbs.size(); ++b) {
            double r = 0;  // the correlation of the two
            for (size_t i = 0; i < thumbs[a].size(); ++i)
                r += thumbs[a][i] * thumbs[b][i] / static_cast<double>(thumbs[a].size());
            if (r > closest) closest = r, pair = labels[a] + " and " + labels[b];
        }
    return {pair, closest};
}

TEST(ViewPictures, NoTwoMainScenesLookAlike) {
    std::vector<std::string> labels = mainScenes();
    std::vector<std::vector<double>> thumbs;
    for (const auto& label : labels) {
        const content::SvgArt* picture = pictureOf(label);
        ASSERT_NE(picture, nullptr) << label;
        thumbs.push_back(thumbnail(*picture));
    }
    const auto [pair, closest] = mostAlike(labels, thumbs);
    std::cout << "the two main scenes most alike: " << pair << ", correlation " << closest << "\n";
    EXPECT_LT(closest, 0.85) << pair << " look alike";  // the placeholder backdrops: 0.93
}

// The labels of the close-ups where a lock, board, grid or socket is worked.
std::vector<std::string> workedCloseUps() {
    const auto& root = land().symbols.at(land().rootSymbol);
    std::vector<std::string> labels;
    for (const auto& p : root.children) {
        const std::string label = root.labelOf(p.span.first);
        const bool worked = p.symbol.starts_with("Lock_") || p.symbol.starts_with("Board_") ||
                            p.symbol.starts_with("Grid_") || p.symbol.starts_with("Socket_");
        if (worked && p.scaleX >= 1 && std::stoi(label.substr(1)) > 25) labels.push_back(label);
    }
    return labels;
}

TEST(ViewPictures, NoTwoCloseUpsLookAlike) {
    const std::vector<std::string> labels = workedCloseUps();
    ASSERT_GE(labels.size(), 20u) << "the close-ups were not found";
    // The play area below the title band, and its middle, where the worked thing and what it is
    // set in stand: one template recoloured under other walls is alike in the middle (0.89).
    struct Region {
        const char* name;
        int x, y, w, h;
    };
    const Region regions[] = {{"views", 0, 56, 1280, 544}, {"middles", 340, 160, 600, 280}};
    std::vector<std::vector<double>> thumbs[2];
    for (const auto& label : labels) {
        platform::Stage stage{land()};
        stage.launch();
        stage.root().gotoAndStop(label);
        // The game hides the pause overlay as play starts; a stage alone shows it.
        stage.root().child("pauseBg")->setVisible(false);
        DrawList list;
        list.update(stage);
        ArtCache art;
        test::PaintedSurface canvas{land().width, land().height};
        canvas.paint(land(), list, art);
        for (int r = 0; r < 2; ++r)
            thumbs[r].push_back(
                thumbnail(canvas, regions[r].x, regions[r].y, regions[r].w, regions[r].h));
    }
    for (int r = 0; r < 2; ++r) {
        const auto [pair, closest] = mostAlike(labels, thumbs[r]);
        std::cout << "the two close-ups' " << regions[r].name << " most alike: " << pair
                  << ", correlation " << closest << "\n";
        EXPECT_LT(closest, 0.85) << pair << " look alike";
    }
}

// What a slot of the bar shows, alone on a 96 px cell: which pixels it covers, at least half
// opaque (a piece's soft glow does not count), and their box.
constexpr int kCell = 96;
struct Silhouette {
    std::string name;
    std::vector<bool> covered;
    int x0 = kCell, y0 = kCell, x1 = -1, y1 = -1;
};

Silhouette silhouetteOf(const std::string& name, const std::vector<content::ArtLayer>& art) {
    content::Land l = land();
    content::Symbol thing;
    thing.name = "Thing";
    thing.art.assign(art.begin(), art.end());
    for (auto& layer : thing.art)
        layer.span = {1, 1};
    l.symbols["Thing"] = thing;
    content::Symbol sheet;
    sheet.name = "Sheet";
    content::Placement at;
    at.symbol = "Thing";
    at.x = at.y = kCell / 2;
    sheet.children.push_back(at);
    l.symbols["Sheet"] = sheet;
    l.rootSymbol = "Sheet";
    l.width = l.height = kCell;
    // Drawn on black and on white: where it is at least half opaque the two differ by less than
    // half the range.
    std::array<std::unique_ptr<test::PaintedSurface>, 2> canvas;
    for (int white = 0; white < 2; ++white) {
        l.background = {double(white), double(white), double(white), 1};
        platform::Stage stage{l};
        stage.launch();
        DrawList list;
        list.update(stage);
        ArtCache cache;
        canvas[white] = std::make_unique<test::PaintedSurface>(kCell, kCell);
        canvas[white]->paint(l, list, cache);
    }
    Silhouette s{name, std::vector<bool>(kCell * kCell)};
    for (int y = 0; y < kCell; ++y)
        for (int x = 0; x < kCell; ++x)
            if (canvas[1]->channel(x, y, 8) - canvas[0]->channel(x, y, 8) < 128) {
                s.covered[y * kCell + x] = true;
                s.x0 = std::min(s.x0, x), s.y0 = std::min(s.y0, y);
                s.x1 = std::max(s.x1, x), s.y1 = std::max(s.y1, y);
            }
    return s;
}

// The silhouette fitted into a 32 x 32 square by its box, so that a large coin and a small disc
// are found alike.
constexpr int kFit = 32;
std::vector<bool> fitted(const Silhouette& s) {
    std::vector<bool> out(kFit * kFit);
    const double side = std::max(s.x1 - s.x0, s.y1 - s.y0) + 1;
    const double ox = s.x0 - (side - (s.x1 - s.x0 + 1)) / 2, oy = s.y0 - (side - (s.y1 - s.y0 + 1)) / 2;
    for (int y = 0; y < kFit; ++y)
        for (int x = 0; x < kFit; ++x) {
            const int sx = static_cast<int>(ox + (x + 0.5) * side / kFit);
            const int sy = static_cast<int>(oy + (y + 0.5) * side / kFit);
            out[y * kFit + x] = sx >= 0 && sy >= 0 && sx < kCell && sy < kCell && s.covered[sy * kCell + sx];
        }
    return out;
}

// How much of the two fitted silhouettes is shared: 1 for one outline, whatever its colours.
double overlap(const Silhouette& a, const Silhouette& b) {
    const auto fa = fitted(a), fb = fitted(b);
    int both = 0, either = 0;
    for (size_t i = 0; i < fa.size(); ++i)
        both += fa[i] && fb[i], either += fa[i] || fb[i];
    return either ? double(both) / either : 1;
}

// The bar's slot showing the code's thing: the slot's layers on that frame.
std::vector<content::ArtLayer> slotShowing(int code) {
    std::vector<content::ArtLayer> layers;
    for (const auto& layer : land().symbols.at("SlotIcon").art)
        if (layer.span.covers(code)) layers.push_back(layer);
    return layers;
}

std::vector<Silhouette> carriedThings() {
    std::vector<Silhouette> out;
    for (int k = 1; k <= 13; ++k)
        out.push_back(silhouetteOf("set " + std::to_string(k), slotShowing(k + inventory::kCodeOffset)));
    for (int n = 14; n <= 17; ++n)
        out.push_back(silhouetteOf("item " + std::to_string(n), slotShowing(n + inventory::kCodeOffset)));
    return out;
}

// The symbols the dials carry: on each frame of the dial with the most, the last shape drawn
// before its hit area.
std::vector<Silhouette> dialSymbols() {
    const content::Symbol* widest = nullptr;
    for (const auto& [name, symbol] : land().symbols)
        if (name.starts_with("Dial") && (!widest || symbol.frameCount > widest->frameCount))
            widest = &symbol;
    std::vector<Silhouette> out;
    if (!widest) return out;
    for (const auto& layer : widest->art) {
        const auto drawn = std::find_if(layer.shapes.rbegin(), layer.shapes.rend(), [](const auto& s) {
            return s.fill.kind == content::Paint::Kind::Solid && s.fill.color.a > 0;
        });
        if (drawn == layer.shapes.rend()) continue;
        content::ArtLayer symbol;
        symbol.shapes = {*drawn};
        out.push_back(silhouetteOf("the dial symbol of frame " + std::to_string(layer.span.first), {symbol}));
    }
    return out;
}

TEST(ViewPictures, CarriedThingsFillTheirSlotsAndEachHasItsOwnOutline) {
    const std::vector<Silhouette> things = carriedThings();
    for (const auto& t : things) {
        const int wide = t.x1 - t.x0 + 1, tall = t.y1 - t.y0 + 1;
        // Told at a glance in a 70 x 80 slot: most of it, and inside it.
        EXPECT_GE(std::max(wide, tall), 48) << t.name << " is " << wide << " x " << tall;
        EXPECT_LE(wide, 70) << t.name;
        EXPECT_LE(tall, 80) << t.name;
    }
    // Colour is never the only cue: no two outlines alike, and no thing shaped as a dial's symbol,
    // or a player would try it on the lock.
    double closest = 0;
    std::string pair;
    for (size_t a = 0; a < things.size(); ++a)
        for (size_t b = a + 1; b < things.size(); ++b)
            if (double o = overlap(things[a], things[b]); o > closest)
                closest = o, pair = things[a].name + " and " + things[b].name;
    std::cout << "the two carried things most alike: " << pair << ", overlap " << closest << "\n";
    EXPECT_LT(closest, 0.8) << pair << " have one outline";
    const std::vector<Silhouette> symbols = dialSymbols();
    ASSERT_EQ(symbols.size(), 6u);
    for (const auto& t : things)
        for (const auto& d : symbols)
            EXPECT_LT(overlap(t, d), 0.8) << t.name << " is shaped as " << d.name;
}

}  // namespace
}  // namespace wrenholt::render
