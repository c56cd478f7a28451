// SVG art files as the loader meets them in a land's folder: a sound picture is read and kept,
// and every damaged one stops the load with one line naming the file and what is wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/loader.hpp"
#include "content/svg_references.hpp"
#include "render/svg_art.hpp"

namespace wrenholt::content {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(WRENHOLT_TEST_DIR) / "content" / "damaged_art";

// A land whose root draws a rectangle, then the picture `file`, in a fresh folder.
struct ArtLand {
    fs::path dir = fs::temp_directory_path() / ("wrenholt-art-" + std::to_string(::getpid()));
    explicit ArtLand(const std::string& file) {
        fs::remove_all(dir);
        fs::create_directories(dir / "art");
        std::ofstream(dir / "stage.json") << R"({"symbols": {"Root": {"art": [
            {"shapes": [{"rect": [0, 0, 10, 10], "fill": "#ff0000"}]},
            {"svg": ")" + file + R"(", "box": [0, 0, 100, 50]}]}}})";
    }
    ~ArtLand() { fs::remove_all(dir); }
    void copy(const std::string& fixture, const std::string& as) const {
        fs::copy_file(kFixtures / fixture, dir / as);
    }
};

TEST(ArtFiles, ASoundPictureIsReadOnceAndKeptWithItsLayer) {
    ArtLand land("art/hills.svg");
    land.copy("sound.svg", "art/hills.svg");
    Land l = render::loadCheckedLand(land.dir.string());
    const auto& art = l.find("Root")->art;
    ASSERT_EQ(art.size(), 2u);
    EXPECT_FALSE(art[0].svg);
    ASSERT_TRUE(art[1].svg);
    EXPECT_TRUE(art[1].shapes.empty());
    EXPECT_EQ(art[1].svg->file, "art/hills.svg");
    EXPECT_EQ(art[1].svg->box[2], 100);
    std::ifstream in(kFixtures / "sound.svg");
    EXPECT_EQ(art[1].svg->data, std::string(std::istreambuf_iterator<char>(in), {}));
}

enum class Placed { Fixture, Missing, LinkOutside, TooLarge };

struct DamagedArt {
    const char* fixture;  // in damaged_art/, or what the case makes instead
    Placed placed;
    const char* problem;  // what the one line must say after the file's name
};

class DamagedArtFiles : public ::testing::TestWithParam<DamagedArt> {};

TEST_P(DamagedArtFiles, StopTheLoadWithOneLineNamingTheFile) {
    const DamagedArt& c = GetParam();
    const std::string file = std::string("art/") + c.fixture;
    ArtLand land(file);
    switch (c.placed) {
        case Placed::Fixture:
            land.copy(c.fixture, file);
            break;
        case Placed::Missing:
            break;
        case Placed::LinkOutside: {
            fs::path outside =
                land.dir.parent_path() / ("outside-" + std::to_string(::getpid()) + ".svg");
            fs::copy_file(kFixtures / "sound.svg", outside, fs::copy_options::overwrite_existing);
            fs::create_symlink(outside, land.dir / file);
            break;
        }
        case Placed::TooLarge: {
            std::ifstream in(kFixtures / "sound.svg");
            std::string svg(std::istreambuf_iterator<char>(in), {});
            // An editor's leftovers: a valid picture, far too big to keep.
            svg.insert(svg.find("</svg>"),
                       "<!--" + std::string((3 << 20) - svg.size() - 7, 'x') + "-->");
            std::ofstream(land.dir / file) << svg;
            break;
        }
    }
    try {
        render::loadCheckedLand(land.dir.string());
        FAIL() << "accepted " << c.fixture;
    } catch (const LoadError& e) {
        std::string what = e.what();
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
        std::string expected = (land.dir / "stage.json").string() +
                               ": /symbols/Root/art/1/svg: " + file + ": " + c.problem;
        EXPECT_EQ(what.substr(0, expected.size()), expected) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DamagedArtFiles,
    ::testing::Values(
        DamagedArt{"gone.svg", Placed::Missing, "no such file in the land's folder"},
        DamagedArt{"linked.svg", Placed::LinkOutside, "lies outside the land's folder"},
        DamagedArt{"padded.svg", Placed::TooLarge,
                   "3145728 bytes, more than the 2097152 an art file may have"},
        DamagedArt{"unclosed.svg", Placed::Fixture, "not an SVG document librsvg can read ("},
        DamagedArt{"not_svg.svg", Placed::Fixture, "not an SVG document librsvg can read ("},
        DamagedArt{"no_view_box.svg", Placed::Fixture,
                   "the <svg> element needs a width, a height and a viewBox"},
        DamagedArt{"image_from_the_web.svg", Placed::Fixture,
                   "refers to something outside itself: href \"https://example.com/photo.png\""},
        DamagedArt{"image_beside_it.svg", Placed::Fixture,
                   "refers to something outside itself: href \"textures/bark.png\""},
        DamagedArt{"use_of_another_file.svg", Placed::Fixture,
                   "refers to something outside itself: href \"props.svg#lamp\""},
        DamagedArt{"paint_from_another_file.svg", Placed::Fixture,
                   "refers to something outside itself: url(gradients.svg#dusk)"},
        DamagedArt{"style_sheet_import.svg", Placed::Fixture,
                   "refers to something outside itself: a style sheet @import"},
        DamagedArt{"style_background.svg", Placed::Fixture,
                   "refers to something outside itself: url(file:///etc/passwd"},
        DamagedArt{"linked_style_sheet.svg", Placed::Fixture,
                   "refers to something outside itself: href \"land.css\""},
        DamagedArt{"outside_entity.svg", Placed::Fixture,
                   "refers to something outside itself: a declaration that names another file"},
        DamagedArt{"outside_doctype.svg", Placed::Fixture,
                   "refers to something outside itself: a declaration that names another file"},
        DamagedArt{"included_file.svg", Placed::Fixture,
                   "refers to something outside itself: href \"/etc/hostname\""}),
    [](const ::testing::TestParamInfo<DamagedArt>& param) {
        std::string name = param.param.fixture;
        name = name.substr(0, name.find('.'));
        return name;
    });

// What stays inside a document is never mistaken for a reference out of it.
TEST(ArtFiles, ReferencesInsideTheDocumentPass) {
    for (
        const char* svg : {
            R"svg(<svg><use xlink:href="#hill"/><rect fill="url(#sky)" style="stroke:url( '#rim' )"/></svg>)svg",
            R"svg(<svg><image href="data:image/png;base64,iVBORw0KGgo=" width="1" height="1"/></svg>)svg",
            R"svg(<svg><a hreflang="en"/><text>see the url of the map</text><!-- href="x.png" is gone --></svg>)svg",
            R"svg(<?xml version="1.0"?><!DOCTYPE svg [ <!ENTITY tree "#2a4"> ]><svg/>)svg",
        })
        EXPECT_EQ(outsideReference(svg), "") << svg;
}

}  // namespace
}  // namespace wrenholt::content
