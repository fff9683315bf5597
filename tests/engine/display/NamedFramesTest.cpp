/*
 * Checks the path from a JSON table of named boxes to an image that shows one of them. Parsing
 * yields either a frames object or an error text, and the result tests true only for the former.
 * newFrameImage then looks a name up in those frames and sets the image's frameRect when it finds
 * it.
 */
#include "engine/display/NamedFrames.h"

#include <gtest/gtest.h>

namespace {

TEST(NamedFrames, ReadsEachFrameBox) {
    auto r = engine::parseNamedFrames(
        R"({"sheet":{"width":204,"height":60},"frames":[{"name":"on-btn","x":0,"y":0,"w":102,"h":60},)"
        R"({"name":"off-btn","x":102,"y":0,"w":102,"h":60}]})",
        "images/x.png");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.frames->path, "images/x.png");
    EXPECT_EQ(r.frames->frames.at("off-btn"), (std::array<int, 4>{102, 0, 102, 60}));
}

// Each text breaks one thing, from not being JSON to a box of no width or a number given as a
// string. In the last, x 90 plus width 20 reaches 110 on a sheet 100 wide.
TEST(NamedFrames, BadTablesAreRefusedWithAReason) {
    const char* bad[] = {
        "",
        "not json",
        "[1,2]",
        R"({"frames":[]})",
        R"({"frames":[{"x":0,"y":0,"w":1,"h":1}]})",
        R"({"frames":[{"name":"a","x":0,"y":0,"w":0,"h":1}]})",
        R"({"frames":[{"name":"a","x":"0","y":0,"w":1,"h":1}]})",
        R"({"sheet":{"width":100,"height":50},"frames":[{"name":"a","x":90,"y":0,"w":20,"h":10}]})",
    };
    for (const char* text : bad) {
        auto r = engine::parseNamedFrames(text, "p.png");
        EXPECT_FALSE(r) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

TEST(NamedFrames, MissingFileIsAnError) {
    auto r = engine::loadNamedFrames("/nonexistent", "t.json", "p.png");
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("missing"), std::string::npos);
}

// This table has no sheet size and is still accepted. An unknown name or a null table is no error
// either: the image is made without a frameRect.
TEST(NamedFrames, FrameImageCutsItsFrameOrShowsThePicture) {
    auto r = engine::parseNamedFrames(R"({"frames":[{"name":"a","x":4,"y":5,"w":6,"h":7}]})", "p.png");
    engine::Group g;
    auto known = engine::newFrameImage(&g, r.frames.get(), "a", 10, 20, 30, 40);
    // Checked with ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(known->frameRect.has_value());
    EXPECT_EQ(*known->frameRect, (std::array<int, 4>{4, 5, 6, 7}));
    auto unknown = engine::newFrameImage(&g, r.frames.get(), "b", 10, 20, 30, 40);
    EXPECT_FALSE(unknown->frameRect.has_value());
    auto none = engine::newFrameImage(&g, nullptr, "a", 0, 0, 1, 1);
    EXPECT_FALSE(none->frameRect.has_value());
}

}  // namespace
