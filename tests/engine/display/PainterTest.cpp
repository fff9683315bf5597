// Draws display trees with the headless software renderer and checks the pixels of the PNG.
#include "engine/core/Engine.h"
#include "engine/display/Painter.h"
#include "support/EngineFolders.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each test builds an engine without a window, hangs objects on its stage, renders a frame to a
// PNG and reads the pixels back. Stage units are 1024 × 768, so at the default output size one
// unit is one pixel and probe points can be worked out from an object's position and size. Probes
// keep a few pixels away from edges, so edge smoothing does not decide a result. The text tests
// also read the measured sizes, and the fallback and cache tests read the log and the painter's
// counters. Tests that map "Sans" need the font file at the path below.
const char* const kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Pixels where nothing is drawn must come out in this colour, so it is what every "outside" probe
// is compared with.
constexpr SDL_Color kBackground{20, 24, 48, 255};
// Display colours run from 0 to 1 while pixels read back run from 0 to 255, so this fill is
// expected as {255, 0, 0}.
const Color kRed{1, 0, 0, 1};

std::string show(SDL_Color c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Compares red, green and blue one by one and ignores alpha. The default tolerance of 3 absorbs
// rounding when colours are blended.
bool near(SDL_Color a, SDL_Color b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

using Frame = Picture;

// Writes a picture split down the middle, so the colour found in a frame tells both which file was
// loaded and which part of it was drawn. PNG is lossless, so the colours come back exactly.
void writeSolidPng(const fs::path& file, int w, int h, SDL_Color left, SDL_Color right) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    // The right half takes whatever the integer division leaves over, so an odd width still has no
    // unpainted column.
    SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, 255));
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, 255));
    fs::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

class PainterTest : public ::testing::Test {
protected:
    // The asset folder lies inside the test's own temporary folder, so a picture has to be written
    // there before it can be found. With no font map given, the engine gets an empty one.
    std::unique_ptr<Engine> makeEngine(int w = 1024, int h = 768, std::map<std::string, fs::path> fonts = {}) {
        EngineOptions o;
        o.headless = true;
        o.windowWidth = w;
        o.windowHeight = h;
        o.assetDir = dir_ / "assets";
        putFoldersIn(o, dir_.path());
        o.fonts = std::move(fonts);
        auto e = std::make_unique<Engine>(std::move(o));
        // A check that returns on failure needs a void function in GoogleTest, so helpers that
        // return a value use EXPECT.
        EXPECT_NE(e->painter(), nullptr);
        return e;
    }
    // Each call overwrites the same frame.png, so the picture is loaded straight away, before
    // another render replaces the file.
    std::unique_ptr<Frame> render(Engine& e) {
        fs::path png = dir_ / "frame.png";
        EXPECT_TRUE(e.renderToPNG(png));
        auto f = std::make_unique<Frame>(png);
        EXPECT_TRUE(f->ok());
        return f;
    }
    fs::path asset(const std::string& name) const { return dir_ / "assets" / name; }

    // GoogleTest makes a new fixture for every test, so files never pass from one test to the
    // next. Engines are locals of the test body and are destroyed before this folder.
    TempDir dir_;
};

// Goes on after a mismatch, so one run reports every wrong point. Coordinates are output pixels,
// not stage units; the two only agree at 1024 × 768.
void expectColourAt(const Frame& f, const std::vector<Point>& points, SDL_Color want, const std::string& what) {
    for (const Point& p : points) {
        SDL_Color got = f.at(static_cast<int>(p.x), static_cast<int>(p.y));
        EXPECT_TRUE(near(got, want)) << what << " at (" << p.x << "," << p.y << "): " << show(got) << ", want "
                                     << show(want);
    }
}

// Points come in pairs of lists because filling too much and filling too little are separate
// failures: the inside list catches gaps, the outside list catches spill.
struct ShapeCase {
    const char* name;
    std::function<void(Group&)> build;
    std::vector<Point> inside;   // red
    std::vector<Point> outside;  // background
};

// The first rect, 100 × 80 at (200, 150), covers x 150..250 and y 110..190, so (152, 112) is
// inside and (146, 150) is not. The circle is probed on its diagonal: (566, 434) is about 48 from
// the centre and inside the radius of 50, (562, 362) is about 54 away and outside.
TEST_F(PainterTest, ShapesFillExactlyTheirOutline) {
    const std::vector<ShapeCase> cases = {
        {"rect centred on its position", [](Group& s) { newRect(&s, 200, 150, 100, 80, kRed); },
         {{200, 150}, {152, 112}, {247, 187}}, {{146, 150}, {254, 150}, {200, 108}, {200, 193}}},
        {"rect anchored at its top left",
         [](Group& s) {
             auto r = newRect(&s, 100, 100, 50, 50, kRed);
             // Anchor 0 puts the position at the top left corner, so the rect covers 100..150 both
             // ways instead of 75..125.
             r->anchorX = r->anchorY = 0;
         },
         {{102, 102}, {147, 147}}, {{97, 120}, {153, 120}, {120, 97}}},
        {"rounded rect leaves its corners empty", [](Group& s) { newRect(&s, 400, 300, 200, 100, kRed, 30); },
         {{400, 300}, {303, 300}, {400, 253}, {330, 260}}, {{302, 252}, {497, 347}, {302, 347}}},
        {"circle", [](Group& s) { newCircle(&s, 600, 400, 50, kRed); },
         {{600, 400}, {600, 353}, {646, 400}, {566, 434}}, {{562, 362}, {600, 453}, {638, 438}}},
        {"concave polygon keeps its notch empty",
         [](Group& s) {
             // A U turned upside down: the notch is x 340..380, y 540..600 on the stage. Filling
             // the convex hull would colour (360, 570), while (360, 520) checks that the bridge
             // above the notch is still filled.
             auto p = std::make_shared<Polygon>(std::vector<Point>{
                 {0, 0}, {120, 0}, {120, 100}, {80, 100}, {80, 40}, {40, 40}, {40, 100}, {0, 100}});
             p->x = 300, p->y = 500, p->fill = kRed;
             s.insert(p);
         },
         {{320, 550}, {400, 550}, {360, 520}, {302, 598}}, {{360, 570}, {360, 598}, {350, 545}, {342, 590}, {378, 590}, {425, 550}, {295, 550}}},
        {"open line follows its points",
         [](Group& s) {
             // The false leaves the outline open. (250, 650) lies in the triangle the three points
             // span, so it would turn red if the line were filled.
             auto l = std::make_shared<Polygon>(std::vector<Point>{{0, 0}, {200, 0}, {200, 100}}, false);
             l->x = 100, l->y = 600, l->stroke = kRed, l->strokeWidth = 6;
             s.insert(l);
         },
         {{150, 600}, {299, 600}, {300, 650}}, {{150, 610}, {250, 650}, {150, 700}}},
        {"stroke is a band on the outline",
         [](Group& s) {
             // The fill is fully transparent, so only the stroke can leave red. The left edge is
             // at x 750: 753 must be in the band, while 740 and 770 must be clear of it.
             auto r = newRect(&s, 800, 200, 100, 100, Color{0, 0, 0, 0});
             r->stroke = kRed;
             r->strokeWidth = 10;
         },
         {{750, 200}, {753, 200}, {847, 200}, {800, 152}, {800, 253}}, {{800, 200}, {740, 200}, {770, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine per case gives an empty stage, so no shape of an earlier case can satisfy
        // or spoil a probe.
        auto e = makeEngine();
        c.build(e->stage());
        auto f = render(*e);
        expectColourAt(*f, c.inside, {255, 0, 0, 255}, "inside");
        expectColourAt(*f, c.outside, kBackground, "outside");
    }
}

struct TransformCase {
    const char* name;
    std::function<void(Group&)> build;
    std::vector<Point> inside, outside;
};

// The plain bar covers x 412..612, y 364..404. Turned by 90 it covers x 492..532, y 284..484, so
// the first two cases swap their inside and outside points. Scaling works about the centre: half
// the width leaves x 462..562, which clears both 454 and 570.
TEST_F(PainterTest, TransformsMoveRotateAndScaleShapes) {
    const std::vector<TransformCase> cases = {
        {"not rotated", [](Group& s) { newRect(&s, 512, 384, 200, 40, kRed); }, {{600, 384}, {424, 384}},
         {{512, 470}, {512, 300}}},
        {"rotated by 90 stands upright",
         [](Group& s) { newRect(&s, 512, 384, 200, 40, kRed)->rotation = 90; },
         {{512, 470}, {512, 300}}, {{600, 384}, {424, 384}}},
        {"scaled down by half",
         [](Group& s) { newRect(&s, 512, 384, 200, 40, kRed)->xScale = 0.5; },
         {{550, 384}}, {{570, 384}, {454, 384}}},
        {"a child takes its group's rotation",
         [](Group& s) {
             // With y pointing down, a turn of 90 takes the child's offset (50, 0) to (0, 50), so
             // its centre lands at (100, 150). The 40 × 10 bar stands upright there, over y
             // 130..170; without the group's rotation it would cover (150, 100).
             auto g = newGroup(&s);
             g->x = 100, g->y = 100, g->rotation = 90;
             newRect(g.get(), 50, 0, 40, 10, kRed);
         },
         {{100, 150}, {100, 168}}, {{150, 100}, {100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine();
        c.build(e->stage());
        auto f = render(*e);
        expectColourAt(*f, c.inside, {255, 0, 0, 255}, "inside");
        expectColourAt(*f, c.outside, kBackground, "outside");
    }
}

// The two axes have different scales on purpose, so one factor used for both would fail. The
// rect's x 150..250 becomes 300..500 and its y 110..190 becomes 165..285.
TEST_F(PainterTest, StageStretchesToTheOutputInBothDirections) {
    auto e = makeEngine(2048, 1152);  // 2 pixels per unit across, 1.5 down
    newRect(&e->stage(), 200, 150, 100, 80, kRed);
    auto f = render(*e);
    ASSERT_EQ(f->width(), 2048);
    expectColourAt(*f, {{400, 225}, {304, 168}, {496, 282}}, {255, 0, 0, 255}, "inside");
    expectColourAt(*f, {{296, 225}, {504, 225}, {400, 162}, {400, 288}}, kBackground, "outside");
}

struct AlphaCase {
    const char* name;
    double groupAlpha;
    bool groupVisible;
    double objectAlpha;
    bool objectVisible;
    float fillAlpha;
    double expected;  // share of red over the background
};

TEST_F(PainterTest, AlphaMultipliesDownTheTreeAndHiddenObjectsAreSkipped) {
    const std::vector<AlphaCase> cases = {
        {"opaque", 1, true, 1, true, 1, 1},
        {"object alpha", 1, true, 0.5, true, 1, 0.5},
        {"fill alpha", 1, true, 1, true, 0.5f, 0.5},
        {"group alpha", 0.5, true, 1, true, 1, 0.5},
        {"group and object alpha multiply", 0.5, true, 0.5, true, 1, 0.25},
        {"alpha zero", 1, true, 0, true, 1, 0},
        {"invisible object", 1, true, 1, false, 1, 0},
        {"invisible group", 1, false, 1, true, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEngine();
        auto g = newGroup(&e->stage());
        g->alpha = c.groupAlpha;
        g->isVisible = c.groupVisible;
        auto r = newRect(g.get(), 512, 384, 100, 100, Color{1, 0, 0, c.fillAlpha});
        r->alpha = c.objectAlpha;
        r->isVisible = c.objectVisible;
        auto f = render(*e);
        // Blends red over the background by the expected share. At 0.25 the red channel is 255 ×
        // 0.25 + 20 × 0.75 = 78.75, rounded to 79.
        auto mix = [&](int red, int bg) { return static_cast<Uint8>(std::lround(red * c.expected + bg * (1 - c.expected))); };
        SDL_Color want{mix(255, kBackground.r), mix(0, kBackground.g), mix(0, kBackground.b), 255};
        expectColourAt(*f, {{512, 384}, {470, 350}, {555, 420}}, want, "blended");
    }
}

// A container's box is centred on its position, and so is its children's origin: at (300, 300) the
// box is 250..350 both ways, and the 400 × 400 child reaches well past it on all sides.
TEST_F(PainterTest, ContainerClipsItsChildrenAndOnlyThem) {
    auto e = makeEngine();
    auto outer = std::make_shared<Container>(100, 100);
    outer->x = 300, outer->y = 300;
    e->stage().insert(outer);
    newRect(outer.get(), 0, 0, 400, 400, kRed);

    auto outer2 = std::make_shared<Container>(100, 100);
    outer2->x = 600, outer2->y = 300;
    e->stage().insert(outer2);
    // The inner box is centred at (650, 350), covering x 600..700, y 300..400. (675, 375) is
    // inside it but outside the parent, so red there would mean the inner clip replaced the
    // parent's instead of being cut by it.
    auto inner = std::make_shared<Container>(100, 100);  // over its parent's bottom right quarter
    inner->x = 50, inner->y = 50;
    outer2->insert(inner);
    newRect(inner.get(), 0, 0, 400, 400, kRed);

    newRect(&e->stage(), 900, 650, 40, 40, kRed);  // drawn after both: no clip left behind

    auto f = render(*e);
    expectColourAt(*f, {{300, 300}, {251, 251}, {348, 348}, {900, 650}}, {255, 0, 0, 255}, "inside");
    expectColourAt(*f, {{353, 300}, {300, 353}, {246, 246}, {100, 100}}, kBackground, "clipped");
    // The nested container only shows where both boxes overlap: 600..650 × 300..350.
    expectColourAt(*f, {{625, 325}, {602, 302}, {648, 348}}, {255, 0, 0, 255}, "overlap");
    expectColourAt(*f, {{575, 275}, {675, 375}, {625, 275}, {575, 325}}, kBackground, "outside the overlap");
}

// The placeholder must fill the size asked for, here x 440..560, y 340..460, with at least nine
// tenths of the pixels clearly unlike the background.
TEST_F(PainterTest, MissingImageDrawsAPlaceholderAndLogsOnce) {
    auto e = makeEngine();
    newImage(&e->stage(), "nope/absent.png", 500, 400, 120, 120);
    std::unique_ptr<Frame> f;
    // Several frames ask for the same absent file, which shows that the message and the counter go
    // by path and not by draw.
    for (int i = 0; i < 3; ++i) f = render(*e);
    int marked = f->count(440, 340, 560, 460, [](SDL_Color c) { return !near(c, kBackground, 10); });
    EXPECT_GT(marked, 120 * 120 * 9 / 10);
    EXPECT_TRUE(near(f->at(300, 400), kBackground));
    EXPECT_EQ(e->log().count("image missing: nope/absent.png"), 1u);
    EXPECT_EQ(e->painter()->missingImages(), 1u);
}

// The output size sets the scale, 1 or 2, and the two flags say which files exist. The frame is x,
// y, width and height in pixels of the plain file, whichever file is drawn.
struct PictureCase {
    const char* name;
    int outputW, outputH;
    bool plainFile, denseFile;
    std::optional<std::array<int, 4>> frame;
    std::optional<Color> tint;
    SDL_Color expected;
};

// The four file colours differ, so the pixel names the file and the half. The frame {10, 0, 10,
// 10} is the right half of the 20 × 10 plain file; on the 40 × 20 dense one it has to be doubled
// to {20, 0, 20, 20}, which is yellow, since undoubled it would land on blue.
TEST_F(PainterTest, ImagesPickTheirFileFrameAndTint) {
    const SDL_Color green{0, 200, 0, 255}, blue{0, 0, 220, 255}, yellow{230, 230, 0, 255}, white{255, 255, 255, 255};
    const std::vector<PictureCase> cases = {
        {"plain file at scale 1", 1024, 768, true, true, std::nullopt, std::nullopt, green},
        {"dense file at scale 2", 2048, 1536, true, true, std::nullopt, std::nullopt, blue},
        {"plain file at scale 2 when there is no dense one", 2048, 1536, true, false, std::nullopt, std::nullopt,
         green},
        {"dense file when the plain one is absent", 1024, 768, false, true, std::nullopt, std::nullopt, blue},
        {"frame of a sheet", 1024, 768, true, false, std::array<int, 4>{10, 0, 10, 10}, std::nullopt, white},
        {"frame of the dense sheet in plain pixels", 2048, 1536, true, true, std::array<int, 4>{10, 0, 10, 10},
         std::nullopt, yellow},
        {"tint multiplies the picture", 1024, 768, true, false, std::array<int, 4>{10, 0, 10, 10}, Color{0, 0, 1, 1},
         {0, 0, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::error_code ec;
        // Files left by the previous case have to go first, or a case without a dense file would
        // still find one. The error code keeps a failed removal from throwing.
        fs::remove_all(asset(""), ec);
        // Left halves are the colour of the whole picture in the cases without a frame.
        if (c.plainFile) writeSolidPng(asset("pics/pic.png"), 20, 10, green, white);
        if (c.denseFile) writeSolidPng(asset("pics/pic@2x.png"), 40, 20, blue, yellow);
        auto e = makeEngine(c.outputW, c.outputH);
        auto img = newImage(&e->stage(), "pics/pic.png", 512, 384, c.frame ? 100 : 200, 100);
        // The whole picture is 200 wide, so moving its centre to x 562 makes it cover 462..662,
        // with its left half over the probed x 512.
        if (!c.frame) img->x += 50;  // the left half of the picture covers the middle of the stage
        img->frameRect = c.frame;
        img->tint = c.tint;
        auto f = render(*e);
        // The probe is the stage's centre in output pixels: (512, 384) at scale 1, (1024, 768) at
        // scale 2.
        int px = static_cast<int>(e->scaleX() * 512), py = static_cast<int>(e->scaleY() * 384);
        EXPECT_TRUE(near(f->at(px, py), c.expected)) << show(f->at(px, py)) << ", want " << show(c.expected);
        EXPECT_EQ(e->painter()->missingImages(), 0u);
    }
}

// Measured sizes are read only after the render, which fills them in. Red and green are counted
// with strict limits, so smoothed edge pixels that mix the two count for neither.
TEST_F(PainterTest, TextDrawsGlyphsInItsColourAndMeasuresItself) {
    auto e = makeEngine(1024, 768, {{"Sans", kSans}});
    auto t = newText(&e->stage(), "Hello", "Sans", 48, 512, 384, kRed);
    t->emboss = Color{0, 1, 0, 1};
    auto f = render(*e);
    ASSERT_GT(t->measuredW, 48);
    ASSERT_GT(t->measuredH, 40);
    int x0 = static_cast<int>(512 - t->measuredW / 2), y0 = static_cast<int>(384 - t->measuredH / 2);
    // The 2 extra pixels on the right and bottom leave room for the emboss copy, which is shifted
    // that way.
    int x1 = static_cast<int>(512 + t->measuredW / 2) + 2, y1 = static_cast<int>(384 + t->measuredH / 2) + 2;
    int red = f->count(x0, y0, x1, y1, [](SDL_Color c) { return c.r > 200 && c.g < 60; });
    int green = f->count(x0, y0, x1, y1, [](SDL_Color c) { return c.g > 200 && c.r < 60; });
    EXPECT_GT(red, 200);
    EXPECT_GT(green, 20);  // the emboss copy shows along the lower right of each stroke
    // Nothing may be drawn above the measured box, so a text placed higher than its measured
    // height says would show up here.
    EXPECT_EQ(f->count(0, 0, 1024, y0 - 2, [](SDL_Color c) { return !near(c, kBackground); }), 0);
}

// The texts are never put on a stage; measuring needs only the painter and its fonts. Height comes
// out the same for "Hi" and for a line with descenders, so it follows the font and not the letters
// present.
TEST_F(PainterTest, MeasureNeedsNoDrawAndFollowsTheText) {
    auto e = makeEngine(1024, 768, {{"Sans", kSans}});
    Text shortText("Hi", "Sans", 30), longText("Hi there, how are you", "Sans", 30), empty("", "Sans", 30);
    e->painter()->measure(shortText);
    e->painter()->measure(longText);
    e->painter()->measure(empty);
    EXPECT_GT(shortText.measuredW, 0);
    EXPECT_GT(longText.measuredW, 3 * shortText.measuredW);
    EXPECT_NEAR(longText.measuredH, shortText.measuredH, 1);
    EXPECT_EQ(empty.measuredW, 0);

    Text wrapped("one two three four five six seven eight nine ten", "Sans", 30);
    wrapped.wrapWidth = 200;
    e->painter()->measure(wrapped);
    EXPECT_EQ(wrapped.measuredW, 200);  // a wrapping text's box is its wrap width
    // More than three times the height of one line shows that the text really was broken into
    // lines, not just given the wrap width.
    EXPECT_GT(wrapped.measuredH, 3 * shortText.measuredH);
}

// Sizes must be reported in stage units. If they were left in output pixels, the second text would
// measure about twice the first.
TEST_F(PainterTest, TextSizeFollowsTheOutputScale) {
    auto small = makeEngine(1024, 768, {{"Sans", kSans}});
    auto large = makeEngine(2048, 1536, {{"Sans", kSans}});
    auto a = newText(&small->stage(), "Scale me", "Sans", 24, 512, 384);
    auto b = newText(&large->stage(), "Scale me", "Sans", 24, 512, 384);
    render(*small);
    render(*large);
    // Same size in stage units, drawn from a font twice as many pixels tall.
    EXPECT_NEAR(a->measuredW, b->measuredW, a->measuredW * 0.05);
    EXPECT_NEAR(a->measuredH, b->measuredH, 1);
}

TEST_F(PainterTest, UnknownFontFallsBackAndLogsOncePerName) {
    auto e = makeEngine(1024, 768, {{"Sans", kSans}});
    auto t = newText(&e->stage(), "Fallback", "NoSuchFont", 40, 512, 384, Color{1, 1, 1, 1});
    newText(&e->stage(), "Again", "NoSuchFont", 40, 512, 500, Color{1, 1, 1, 1});
    std::unique_ptr<Frame> f;
    // Two texts over three frames use the unknown name, yet one log line is expected.
    for (int i = 0; i < 3; ++i) f = render(*e);
    EXPECT_GT(t->measuredW, 0);
    // The rows 340..430 hold only the first text; the second is centred at y 500.
    EXPECT_GT(f->count(0, 340, 1024, 430, [](SDL_Color c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 100);
    EXPECT_EQ(e->log().count("font unknown: NoSuchFont"), 1u);
}

// Here the font map is empty, so there is no mapped font to fall back on and the text must still
// get a size.
TEST_F(PainterTest, TextWithoutAnyFontMapUsesTheDefaultFont) {
    auto e = makeEngine();
    auto t = newText(&e->stage(), "Default", "whatever", 40, 512, 384, Color{1, 1, 1, 1});
    render(*e);
    EXPECT_GT(t->measuredW, 0);
}

// The painter holds one texture per text drawn and lets go of those unused for a while; 400 frames
// must be enough for that. The loops call render, which writes no PNG.
TEST_F(PainterTest, TextsNoLongerDrawnAreDroppedFromTheCache) {
    auto e = makeEngine(1024, 768, {{"Sans", kSans}});
    auto kept = newText(&e->stage(), "kept", "Sans", 20, 100, 100);
    auto gone = newText(&e->stage(), "gone", "Sans", 20, 100, 200);
    e->render();
    EXPECT_EQ(e->painter()->cachedTextures(), 2u);
    gone->removeSelf();
    for (int i = 0; i < 400; ++i) e->render();
    EXPECT_EQ(e->painter()->cachedTextures(), 1u);
    // Changed text needs a new texture, and the old one is then no longer used. A count of 1 shows
    // it was dropped, while 2 would mean each edit leaves a texture behind.
    kept->text = "changed";
    for (int i = 0; i < 400; ++i) e->render();
    EXPECT_EQ(e->painter()->cachedTextures(), 1u);
}

}  // namespace
}  // namespace engine
