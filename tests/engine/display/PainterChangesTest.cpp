// Frames that draw only what changed: an unchanged stage draws nothing, a change redraws its
// own region, and whatever a run of frames changed, the picture equals a full redraw. Runs
// of one picture go out as one batch and look like the pictures drawn one by one.
#include "engine/core/Engine.h"
#include "engine/display/Painter.h"
#include "engine/display/Sprite.h"
#include "support/Breath.h"
#include "support/EngineFolders.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class PainterChangesTest : public ::testing::Test {
protected:
    void SetUp() override {
        writeSoftPicture(dir_ / "assets/star.png", 32);
        writeSoftPicture(dir_ / "assets/ball.png", 48);
        EngineOptions o;
        o.headless = true;
        o.assetDir = dir_ / "assets";
        putFoldersIn(o, dir_.path());
        o.fonts = {{"Sans", kSans}};
        e_ = std::make_unique<Engine>(std::move(o));
        ASSERT_NE(e_->painter(), nullptr);
    }
    Painter::Frame frame() { return e_->painter()->drawChanges(e_->stage(), e_->scaleX(), e_->scaleY(), true); }
    Group& stage() { return e_->stage(); }

    // Pixels that differ between what the frames left on the surface and a full redraw.
    int differencesFromFullRedraw(const std::string& what) {
        const fs::path kept = dir_ / ("kept-" + what + ".png"), full = dir_ / ("full-" + what + ".png");
        EXPECT_TRUE(e_->video()->savePNG(kept));
        EXPECT_TRUE(e_->renderToPNG(full));
        Picture a(kept), b(full);
        if (!a.ok() || !b.ok()) return -1;
        int diff = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                SDL_Color p = a.at(x, y), q = b.at(x, y);
                if (p.r != q.r || p.g != q.g || p.b != q.b) ++diff;
            }
        return diff;
    }

    TempDir dir_;
    std::unique_ptr<Engine> e_;
};

long areaOf(const Painter::Frame& f) {
    long a = 0;
    for (const PixelRect& r : f.regions) a += long(r.w) * r.h;
    return a;
}

bool covers(const Painter::Frame& f, int x, int y) {
    for (const PixelRect& r : f.regions)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

TEST_F(PainterChangesTest, AnUnchangedStageDrawsNothingAndAChangeOnlyItsRegion) {
    newRect(&stage(), 512, 384, 1024, 768, Color::rgb(200, 220, 240));
    auto ball = newCircle(&stage(), 200, 200, 30, Color{1, 0, 0, 1});
    auto button = newImage(&stage(), "ball.png", 700, 500, 120, 120);
    newText(&stage(), "Play", "Sans", 40, 500, 100);

    Painter::Frame first = frame();
    EXPECT_TRUE(first.drawn);
    EXPECT_TRUE(first.regions.empty()) << "the first frame draws everything";
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(frame().drawn) << "nothing moved, so nothing is drawn";

    ball->x += 40;
    Painter::Frame moved = frame();
    ASSERT_TRUE(moved.drawn);
    ASSERT_FALSE(moved.regions.empty());
    EXPECT_TRUE(covers(moved, 172, 200)) << "where the ball was";
    EXPECT_TRUE(covers(moved, 268, 200)) << "where the ball is";
    EXPECT_FALSE(covers(moved, 700, 500)) << "the button did not change";
    EXPECT_LT(areaOf(moved), 120 * 80);

    // A breathing button costs its own rectangle, not the stage.
    for (double s : {1.02, 1.04, 1.06}) {
        button->xScale = button->yScale = s;
        Painter::Frame breath = frame();
        ASSERT_TRUE(breath.drawn);
        EXPECT_TRUE(covers(breath, 700, 500));
        EXPECT_LT(areaOf(breath), 140 * 140) << "scale " << s;
    }
    EXPECT_FALSE(frame().drawn);
    EXPECT_EQ(differencesFromFullRedraw("breath"), 0);
}

TEST_F(PainterChangesTest, WhateverChangesTheKeptPictureEqualsAFullRedraw) {
    auto back = newGroup(&stage(), "back");
    newRect(back.get(), 512, 384, 1024, 768, Color::rgb(90, 140, 90));
    auto box = std::make_shared<Container>(300, 200);
    box->x = 650, box->y = 250;
    stage().insert(box);
    newRect(box.get(), 0, 0, 300, 200, Color::rgb(250, 240, 200));
    auto inBox = newCircle(box.get(), 0, 0, 40, Color{0, 0, 1, 1});
    auto front = newGroup(&stage(), "front");
    auto a = newRect(front.get(), 200, 200, 120, 80, Color{1, 0, 0, 1}, 12);
    a->stroke = Color{0, 0, 0, 1}, a->strokeWidth = 4;
    auto b = newImage(front.get(), "ball.png", 260, 230, 96, 96);
    auto t = newText(front.get(), "seven", "Sans", 36, 300, 500, Color{0, 0, 0, 1});
    t->emboss = Color{1, 1, 1, 1};
    auto tri = std::make_shared<Polygon>(std::vector<Point>{{0, 0}, {80, 0}, {40, 70}});
    tri->x = 100, tri->y = 600, tri->fill = Color{1, 1, 0, 1};
    front->insert(tri);
    // A sprite of four frames of the ball picture, stretched, changing frame in place.
    auto sheet = std::make_shared<ImageSheet>(
        ImageSheet{"ball.png", {{0, 0, 24, 24}, {24, 0, 24, 24}, {0, 24, 24, 24}, {24, 24, 24, 24}}});
    auto sprite = std::make_shared<Sprite>(sheet, std::vector<SpriteSequence>{{"all", {1, 2, 3, 4}, 400, 0}}, 60, 60);
    sprite->x = 480, sprite->y = 420;
    front->insert(sprite);
    sprite->setSequence("all");
    sprite->play();
    sprite->update(0);
    std::shared_ptr<Image> added;

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"move", [&] { a->x += 35; }},
        {"scale and rotate", [&] { b->xScale = 1.3, b->yScale = 0.8, b->rotation = 33; }},
        {"fade", [&] { b->alpha = 0.4; }},
        {"tint", [&] { b->tint = Color{0.2f, 1, 0.5f, 1}; }},
        {"picture path", [&] { b->path = "star.png"; }},
        {"new text", [&] { t->text = "seventeen"; }},
        {"emboss colour", [&] { t->emboss = Color{1, 0.8f, 0, 1}; }},
        {"corner radius", [&] { a->cornerRadius = 30; }},
        {"sprite frame", [&] { sprite->update(150); }},
        {"sprite frame again", [&] { sprite->update(310); }},
        {"depth", [&] { front->toBack(b.get()); }},
        {"points", [&] { tri->points[2] = {90, 40}; }},
        {"hide", [&] { a->isVisible = false; }},
        {"group moves", [&] { front->x -= 50, front->y += 20; }},
        {"child leaves the clip", [&] { inBox->x = 160; }},
        {"clip moves", [&] { box->x -= 100; }},
        {"container masked", [&] { box->mask = Mask{"star.png", 0, 0, 8, 5}; }},
        {"mask moves", [&] { box->mask->x += 30; }},
        {"mask scales", [&] { box->mask->yScale = 3; }},
        // Less than half a pixel: the mask's pixels stay, its texels under them move.
        {"mask nudged", [&] { box->mask->x += 0.4; }},
        {"under the mask", [&] { inBox->x = 20, inBox->y = -30; }},
        {"group masked", [&] { front->mask = Mask{"ball.png", 300, 400, 9, 7}; }},
        {"in the masked group", [&] { sprite->update(520); }},
        {"group mask gone", [&] { front->mask.reset(); }},
        {"added", [&] { added = newImage(&stage(), "star.png", 900, 650, 64, 64); }},
        {"removed", [&] { t->removeSelf(); }},
        {"group alpha", [&] { front->alpha = 0.5; }},
        {"removed again", [&] { added->removeSelf(); }},
    };
    frame();
    for (const Step& s : steps) {
        s.change();
        EXPECT_TRUE(frame().drawn) << s.what;
        EXPECT_EQ(differencesFromFullRedraw(s.what), 0) << s.what;
    }
}

// Stars of one picture side by side (one run), or each parted from the next by a hidden rectangle.
void addStars(Group& stage, bool parted, double rotation) {
    stage.removeAll();
    for (int i = 0; i < 76; ++i) {
        auto s = newImage(&stage, "star.png", 60 + (i % 19) * 50, 120 + (i / 19) * 120, 20 + i % 45, 20 + i % 45);
        s->tint = Color{(i % 3) / 2.f, 1 - (i % 5) / 4.f, 0.6f, 1};
        s->alpha = 0.4 + (i % 6) / 10.0;
        s->rotation = rotation * i;
        if (parted) newRect(&stage, 0, 0, 1, 1, Color{1, 1, 1, 1})->isVisible = false;
    }
}

TEST_F(PainterChangesTest, ARunOfOnePictureIsOneBatchThatLooksLikeSeparateCopies) {
    // Through the renderer's own geometry, as on a GPU.
    e_->painter()->setSoftwareSurface(nullptr);
    // The same stars twice: side by side (one run), and each parted from the next by a hidden
    // rectangle (drawn one by one).
    auto drawStars = [&](bool parted, double rotation) {
        stage().removeAll();
        for (int i = 0; i < 76; ++i) {
            auto s = newImage(&stage(), "star.png", 60 + (i % 19) * 50, 120 + (i / 19) * 120, 20 + i % 45, 20 + i % 45);
            s->tint = Color{(i % 3) / 2.f, 1 - (i % 5) / 4.f, 0.6f, 1};
            s->alpha = 0.4 + (i % 6) / 10.0;
            s->rotation = rotation * i;
            if (parted) newRect(&stage(), 0, 0, 1, 1, Color{1, 1, 1, 1})->isVisible = false;
        }
        e_->painter()->redrawAll();
        Painter::Frame f = frame();
        fs::path png = dir_ / ("stars-" + std::to_string(parted) + ".png");
        EXPECT_TRUE(e_->video()->savePNG(png));
        return std::make_pair(f, png);
    };
    for (double rotation : {0.0, 7.0}) {
        SCOPED_TRACE(rotation ? "turned" : "upright");
        auto [batched, batchedPng] = drawStars(false, rotation);
        auto [single, singlePng] = drawStars(true, rotation);
        EXPECT_EQ(batched.geometryCalls, 1);
        EXPECT_EQ(batched.copies, 0);
        EXPECT_EQ(single.geometryCalls + single.copies, 76);
        Picture p(batchedPng), q(singlePng);
        ASSERT_TRUE(p.ok() && q.ok());
        int off = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                SDL_Color c = p.at(x, y), d = q.at(x, y);
                if (std::abs(c.r - d.r) > 2 || std::abs(c.g - d.g) > 2 || std::abs(c.b - d.b) > 2) ++off;
            }
        EXPECT_EQ(off, 0);
    }
}

TEST_F(PainterChangesTest, ARunDrawnStraightIntoTheSurfaceLooksLikeTheRenderersOwn) {
    // The same run drawn into the surface's pixels and through the renderer: colours, tint,
    // alpha and placement agree; where they differ at all it is a pixel's shift along an edge.
    for (double rotation : {0.0, 7.0}) {
        SCOPED_TRACE(rotation ? "turned" : "upright");
        addStars(stage(), false, rotation);
        e_->painter()->setSoftwareSurface([this] { return e_->video()->softwareSurface(); });
        e_->painter()->redrawAll();
        Painter::Frame direct = frame();
        EXPECT_EQ(direct.geometryCalls, 0);
        const fs::path directPng = dir_ / "direct.png", rendererPng = dir_ / "renderer.png";
        ASSERT_TRUE(e_->video()->savePNG(directPng));
        e_->painter()->setSoftwareSurface(nullptr);
        e_->painter()->redrawAll();
        EXPECT_EQ(frame().geometryCalls, 1);
        ASSERT_TRUE(e_->video()->savePNG(rendererPng));

        Picture p(directPng), q(rendererPng);
        ASSERT_TRUE(p.ok() && q.ok());
        auto within = [](SDL_Color c, SDL_Color d, int by) {
            return std::abs(c.r - d.r) <= by && std::abs(c.g - d.g) <= by && std::abs(c.b - d.b) <= by;
        };
        auto near = [&](SDL_Color c, SDL_Color d) { return within(c, d, 2); };
        const SDL_Color backdrop{Backdrop::r, Backdrop::g, Backdrop::b, 255};
        constexpr int kShade = 24;
        int covered = 0, coveredDirect = 0, differing = 0, unexplained = 0;
        for (int y = 1; y + 1 < p.height(); ++y)
            for (int x = 1; x + 1 < p.width(); ++x) {
                const SDL_Color c = p.at(x, y);
                if (!near(q.at(x, y), backdrop)) ++covered;
                if (!near(c, backdrop)) ++coveredDirect;
                if (near(c, q.at(x, y))) continue;
                ++differing;
                bool shifted = false;
                for (int dy = -1; dy <= 1 && !shifted; ++dy)
                    for (int dx = -1; dx <= 1 && !shifted; ++dx) shifted = near(c, q.at(x + dx, y + dy));
                // A neighbouring texel of a smooth picture is a shade off, no more.
                if (!shifted && !within(c, q.at(x, y), kShade)) ++unexplained;
            }
        ASSERT_GT(covered, 20000);
        // The renderer's own triangles take a few pixels more along turned edges and sit up to
        // a pixel and a half from the pixel-centre rule the raster follows (its byte-exact
        // check is the raster's own test): about a third of the upright pixels and three fifths
        // of the turned ones differ by a shade. A raster a texel off differs in more.
        EXPECT_LE(std::abs(coveredDirect - covered) * 100, covered * 5) << coveredDirect << " pixels for " << covered;
        EXPECT_LE(differing * 100, covered * (rotation ? 62 : 36)) << differing << " of " << covered << " differ";
        EXPECT_LE(unexplained * 100, covered);
    }
}

TEST_F(PainterChangesTest, AStretchedSeeThroughPictureFromItsKeptCopyLooksLikeTheRenderersOwn) {
    // A button-sized soft picture, stretched as a breathing button is, drawn from its kept
    // stretched copy (the software path) and by the renderer itself: the same pixels.
    writeSoftPicture(dir_ / "assets/button.png", 120);
    struct Case {
        const char* what;
        double xScale, yScale, alpha;
        std::optional<Color> tint;
    };
    const Case cases[] = {
        {"wider and lower", 1.032, 0.92, 1, std::nullopt},
        {"narrower and taller", 0.98, 1.05, 1, std::nullopt},
        {"half see-through", 1.02, 0.95, 0.5, std::nullopt},
        {"tinted", 1.01, 0.97, 1, Color{0.8f, 0.5f, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stage().removeAll();
        auto under = newImage(&stage(), "ball.png", 512, 420, 300, 200);  // something to blend over
        auto b = newImage(&stage(), "button.png", 512, 420, 414, 127);
        b->xScale = c.xScale, b->yScale = c.yScale, b->alpha = c.alpha, b->tint = c.tint;
        (void)under;
        e_->painter()->setSoftwareSurface([this] { return e_->video()->softwareSurface(); });
        e_->painter()->redrawAll();
        EXPECT_GE(frame().copies, 2);
        const fs::path keptPng = dir_ / "kept-stretch.png", rendererPng = dir_ / "renderer-stretch.png";
        ASSERT_TRUE(e_->video()->savePNG(keptPng));
        e_->painter()->setSoftwareSurface(nullptr);
        e_->painter()->redrawAll();
        frame();
        ASSERT_TRUE(e_->video()->savePNG(rendererPng));
        Picture p(keptPng), q(rendererPng);
        ASSERT_TRUE(p.ok() && q.ok());
        int covered = 0, off = 0, worst = 0;
        const SDL_Color backdrop{Backdrop::r, Backdrop::g, Backdrop::b, 255};
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) {
                const SDL_Color m = p.at(x, y), n = q.at(x, y);
                if (n.r != backdrop.r || n.g != backdrop.g || n.b != backdrop.b) ++covered;
                const int d = std::max({std::abs(m.r - n.r), std::abs(m.g - n.g), std::abs(m.b - n.b)});
                worst = std::max(worst, d);
                if (d > 0) ++off;
            }
        EXPECT_GT(covered, 40000);
        EXPECT_EQ(off, 0) << "worst difference " << worst;
    }
}

TEST_F(PainterChangesTest, ABreathingPictureDrawnFromKeptCopiesEqualsAFullRedrawEveryFrame) {
    writeSoftPicture(dir_ / "assets/button.png", 120);
    stage().removeAll();
    const Breath breath(stage());
    frame();
    // Up and down through the sizes twice, so that kept copies are reused.
    for (int i = 1; i < 60; ++i) {
        const int step = breath.at(i);
        const Painter::Frame f = frame();
        if (step == 0) continue;  // back at the starting size: the same picture as two frames ago
        if (!f.drawn) {
            // Kept pixels that the screen already shows (the same whole-pixel size as the
            // frame before) are not sent again; the screen must still be right.
            ASSERT_GT(f.reused, 0) << "frame " << i;
            SCOPED_TRACE("unsent frame " + std::to_string(i));
            EXPECT_EQ(differencesFromFullRedraw("unsent"), 0);
            frame();
            continue;
        }
        ASSERT_FALSE(f.regions.empty()) << "frame " << i;
        if (i % 7 == 0) {
            SCOPED_TRACE("frame " + std::to_string(i));
            EXPECT_EQ(differencesFromFullRedraw("breathing"), 0);
        }
    }
}

TEST_F(PainterChangesTest, ALoopingBreathCopiesItsRegionsBackAndStillEqualsAFullRedraw) {
    writeSoftPicture(dir_ / "assets/button.png", 120);
    stage().removeAll();
    const Breath breath(stage());
    frame();
    // A breath of 30 frames, repeated: from the third breath on its regions come back.
    int unsent = 0;
    auto breathe = [&](int from, int to, int& reused, int checkEvery) {
        for (int i = from; i < to; ++i) {
            breath.at(i);
            const Painter::Frame f = frame();
            reused += f.reused;
            unsent += f.drawn ? 0 : 1;
            if (checkEvery > 0 && i % checkEvery == 0) {
                SCOPED_TRACE("frame " + std::to_string(i));
                EXPECT_EQ(differencesFromFullRedraw("loop"), 0);
                frame();  // the full redraw left the next frame to draw everything
            }
        }
    };
    int reused = 0;
    breathe(1, 30, reused, 0);
    EXPECT_EQ(reused, 0) << "the first breath is drawn";
    breathe(30, 90, reused, 0);
    EXPECT_GE(reused, 40) << "the next breaths come back";
    EXPECT_EQ(differencesFromFullRedraw("third"), 0);
    frame();
    reused = 0;
    breathe(90, 180, reused, 11);
    EXPECT_GT(reused, 40);
    // Some steps keep the button's whole-pixel size: those frames send nothing.
    EXPECT_GT(unsent, 0);

    // Something else in the regions changes: nothing comes back from before the change
    // (half a breath, so that no region comes a third time since).
    breath.star->tint = Color{0.4f, 0.9f, 0.3f, 1};
    frame();
    reused = 0;
    breathe(180, 195, reused, 0);
    EXPECT_EQ(reused, 0);
    EXPECT_EQ(differencesFromFullRedraw("tinted"), 0);
}

// A copy a screen keeps of a region: the pixels the region had when it was kept.
struct HeldCopy : ScreenCopy {
    using ScreenCopy::ScreenCopy;
    std::vector<Uint32> pixels;
};

TEST_F(PainterChangesTest, WhereRegionsComeBackFromScreenCopiesAndKeptPixelsTheScreenEqualsAFullRedraw) {
    writeSoftPicture(dir_ / "assets/button.png", 120);
    stage().removeAll();
    const Breath breath(stage());
    SDL_Surface* target = e_->video()->softwareSurface();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(target->format->BytesPerPixel, 4);
    const int w = target->w, h = target->h;
    auto row = [&](int x, int y) {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + x;
    };
    // The screen keeps every other region it is asked for; the others are kept as pixels.
    int asked = 0;
    e_->painter()->setScreenCopies([&](const PixelRect& r) -> std::shared_ptr<ScreenCopy> {
        if (++asked % 2 == 0) return nullptr;
        auto copy = std::make_shared<HeldCopy>(r);
        for (int y = 0; y < r.h; ++y)
            copy->pixels.insert(copy->pixels.end(), row(r.x, r.y + y), row(r.x, r.y + y) + r.w);
        return copy;
    });
    // What the frames send to the screen: the regions drawn from the target, the copies from
    // what the screen kept.
    std::vector<Uint32> screen(size_t(w) * h);
    auto put = [&](const PixelRect& r, const Uint32* from, int pitch) {
        for (int y = 0; y < r.h; ++y)
            std::copy(from + size_t(y) * pitch, from + size_t(y) * pitch + r.w, &screen[size_t(r.y + y) * w + r.x]);
    };
    int fromCopies = 0, fromPixels = 0;
    auto show = [&](const Painter::Frame& f) {
        if (!f.drawn) return;
        if (f.regions.empty() && f.again.empty()) put({0, 0, w, h}, row(0, 0), target->pitch / 4);
        for (const PixelRect& r : f.regions) put(r, row(r.x, r.y), target->pitch / 4);
        for (const auto& c : f.again) put(c->at, static_cast<const HeldCopy&>(*c).pixels.data(), c->at.w);
        fromCopies += int(f.again.size());
        fromPixels += f.reused - int(f.again.size());
    };
    auto differences = [&](int i) {
        const fs::path full = dir_ / ("full-" + std::to_string(i) + ".png");
        EXPECT_TRUE(e_->renderToPNG(full));
        Picture p(full);
        if (!p.ok()) return -1;
        int diff = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const SDL_Color c = p.at(x, y);
                const Uint32 s = screen[size_t(y) * w + x];
                diff += ((s >> 16 & 255) != c.r) || ((s >> 8 & 255) != c.g) || ((s & 255) != c.b);
            }
        show(frame());  // the full redraw leaves the next frame to show everything
        return diff;
    };
    show(frame());
    for (int i = 1; i < 150; ++i) {
        breath.at(i);
        show(frame());
        if (i % 11 == 0) {
            SCOPED_TRACE("frame " + std::to_string(i));
            EXPECT_EQ(differences(i), 0);
        }
    }
    EXPECT_GT(fromCopies, 20);
    EXPECT_GT(fromPixels, 20);
}

}  // namespace
}  // namespace engine
