// Masked groups drawn by the headless renderer, straight into the surface and through the
// renderer's own calls: the group shows through the mask picture's alpha, nothing of it
// shows outside the picture, and touches are not limited by the mask.
#include "engine/core/Engine.h"
#include "engine/display/Painter.h"
#include "support/EngineFolders.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr SDL_Color kBackdrop{20, 24, 48, 255};

// A 40 × 20 mask in four bands of 10 columns: alpha 255, 128, 0 and 255 again.
void writeBandedMask(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    const Uint8 bands[4] = {255, 128, 0, 255};
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 0;  // the colour does not matter, only the alpha
            p[3] = bands[x / 10];
        }
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

class PainterMaskTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        writeBandedMask(dir_ / "assets/bands.png");
        EngineOptions o;
        o.headless = true;
        o.assetDir = dir_ / "assets";
        putFoldersIn(o, dir_.path());
        e_ = std::make_unique<Engine>(std::move(o));
        ASSERT_NE(e_->painter(), nullptr);
        // The parameter: false draws through the renderer's calls alone, as on a GPU.
        if (!GetParam()) e_->painter()->setSoftwareSurface(nullptr);
    }
    Picture draw(const std::string& name) {
        const fs::path png = dir_ / (name + ".png");
        EXPECT_TRUE(e_->renderToPNG(png));
        return Picture(png);
    }
    TempDir dir_;
    std::unique_ptr<Engine> e_;
};

bool near(SDL_Color a, SDL_Color b, int by = 2) {
    return std::abs(a.r - b.r) <= by && std::abs(a.g - b.g) <= by && std::abs(a.b - b.b) <= by;
}

std::string show(SDL_Color c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

TEST_P(PainterMaskTest, TheGroupShowsThroughTheMasksAlphaAndNowhereElse) {
    // A red field in a group whose mask stands at (200, 100) twice as wide and three times as
    // tall: over x 160..240, y 70..130 of the stage.
    auto g = newGroup(&e_->stage(), "masked");
    newRect(g.get(), 512, 384, 1024, 768, Color{1, 0, 0, 1});
    g->mask = Mask{"bands.png", 200, 100, 2, 3};
    const SDL_Color red{255, 0, 0, 255};
    const SDL_Color half{static_cast<Uint8>((255 + 20) / 2), 24 / 2, 48 / 2, 255};
    struct Probe {
        int x, y;
        SDL_Color colour;
        const char* what;
    };
    const std::vector<Probe> probes = {
        {165, 100, red, "first band, alpha 255"},
        {185, 100, half, "second band, alpha 128"},
        {205, 100, kBackdrop, "third band, alpha 0"},
        {235, 100, red, "fourth band, alpha 255"},
        {161, 71, red, "just inside the top-left corner"},
        {239, 129, red, "just inside the bottom-right corner"},
        {158, 100, kBackdrop, "left of the mask"},
        {242, 100, kBackdrop, "right of the mask"},
        {200, 68, kBackdrop, "above the mask"},
        {200, 132, kBackdrop, "below the mask"},
        {600, 500, kBackdrop, "far away"},
    };
    Picture p = draw("bands");
    ASSERT_TRUE(p.ok());
    for (const Probe& q : probes) EXPECT_TRUE(near(p.at(q.x, q.y), q.colour)) << q.what << ": " << show(p.at(q.x, q.y));

    // Moved with its group and scaled by the group's own scale.
    g->x = 100, g->xScale = 0.5;
    Picture moved = draw("moved");
    ASSERT_TRUE(moved.ok());
    EXPECT_TRUE(near(moved.at(182, 100), red)) << "first band now at x 180..190";
    EXPECT_TRUE(near(moved.at(203, 100), kBackdrop)) << "third band now at x 200..210";
    EXPECT_TRUE(near(moved.at(165, 100), kBackdrop)) << "left of the moved mask";

    // A mask picture that cannot be found leaves the group unmasked.
    g->mask->path = "missing.png";
    Picture unmasked = draw("unmasked");
    ASSERT_TRUE(unmasked.ok());
    EXPECT_TRUE(near(unmasked.at(600, 500), red));
}

TEST_P(PainterMaskTest, AMaskedContainerAlsoKeepsToItsOwnBox) {
    auto box = std::make_shared<Container>(60, 60);  // x 170..230, y 70..130
    box->x = 200, box->y = 100;
    e_->stage().insert(box);
    newRect(box.get(), 0, 0, 400, 400, Color{0, 0, 1, 1});
    box->mask = Mask{"bands.png", 40, 0, 4, 4};  // x 160..320 in bands of 40, y 60..140
    Picture p = draw("container");
    ASSERT_TRUE(p.ok());
    const SDL_Color blue{0, 0, 255, 255}, halfBlue{10, 12, 152, 255};
    EXPECT_TRUE(near(p.at(175, 100), blue)) << "first band inside the box";
    EXPECT_TRUE(near(p.at(225, 100), halfBlue)) << "second band inside the box: " << show(p.at(225, 100));
    EXPECT_TRUE(near(p.at(165, 100), kBackdrop)) << "first band outside the box";
    EXPECT_TRUE(near(p.at(185, 65), kBackdrop)) << "inside the mask, above the box";
}

TEST_P(PainterMaskTest, TouchesAreNotLimitedByTheMask) {
    auto g = newGroup(&e_->stage(), "masked");
    auto field = newRect(g.get(), 512, 384, 1024, 768, Color{1, 0, 0, 1});
    g->mask = Mask{"bands.png", 200, 100, 2, 3};
    int taps = 0;
    field->onTap([&](const TouchEvent&) { return ++taps, true; });
    for (Point at : {Point{205, 100}, Point{600, 500}}) e_->tap(at.x, at.y);
    EXPECT_EQ(taps, 2) << "both where the mask hides the field and far outside it";
}

INSTANTIATE_TEST_SUITE_P(BothPaths, PainterMaskTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "IntoTheSurface" : "ThroughTheRenderer"; });

}  // namespace
}  // namespace engine
