// A box file nested hundreds of thousands of levels deep (a damaged or planted file) is set
// aside like any other damaged box: loading, saving and reading it never overflow the stack.
#include "engine/base/JsonRead.h"
#include "engine/store/Box.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// nested(2) gives "[[]]"; nested(0) gives an empty string.
std::string nested(size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

TEST(BoxNesting, AFileNestedTooDeepLoadsEmptyAndIsSetAside) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto docs = std::filesystem::path(testing::TempDir()) / ("box-nesting-" + std::to_string(::getpid()));
    std::filesystem::remove_all(docs);
    std::filesystem::create_directories(docs / "boxes");
    // The object around the array is a level of its own: kMaxDepth - 1 arrays make exactly
    // kMaxDepth levels and load, one more array is too deep.
    const struct {
        size_t levels;
        bool loads;
    } cases[] = {{engine::jsonread::kMaxDepth - 1, true}, {engine::jsonread::kMaxDepth, false}, {400000, false}};
    for (const auto& c : cases) {
        {
            std::ofstream out(docs / "boxes" / "deep.box");
            out << R"({"kept":"yes","deep":)" << nested(c.levels) << "}";
        }
        engine::Box box(docs, "deep");
        EXPECT_EQ(box.loadState() == engine::Box::LoadState::Loaded, c.loads) << c.levels;
        EXPECT_EQ(box.has("kept"), c.loads) << c.levels;
        EXPECT_EQ(box.setAside().has_value(), !c.loads) << c.levels;
        // A box that loaded empty must still be able to write a good file under the same name,
        // which the second Box then loads.
        ASSERT_TRUE(box.save()) << c.levels;
        engine::Box again(docs, "deep");
        EXPECT_EQ(again.loadState(), engine::Box::LoadState::Loaded) << c.levels;
        EXPECT_EQ(again.data(), box.data()) << c.levels;
    }
    std::filesystem::remove_all(docs);
}

// The depth is the largest number of brackets open at once. Closing brackets with no opening one
// do not take the count below zero, so "]]]][[" gives 2.
TEST(BoxNesting, DepthIsCountedOutsideStringsOnly) {
    const struct {
        std::string text;
        size_t depth;
    } cases[] = {
        {"1", 0},
        {"[]", 1},
        {R"({"a":[{"b":[]}]})", 4},
        {R"(["[[[[", "\"[[", "\\"])", 1},
        {R"({"k\"{[":"}]]]"})", 1},
        {"]]]][[", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::jsonread::nestingDepth(c.text), c.depth) << c.text;
    // Bare arrays here, without an object around them, so the limit itself is accepted and one
    // more is refused.
    EXPECT_TRUE(engine::jsonread::parse(nested(engine::jsonread::kMaxDepth)));
    EXPECT_FALSE(engine::jsonread::parse(nested(engine::jsonread::kMaxDepth + 1)));
}

}  // namespace
