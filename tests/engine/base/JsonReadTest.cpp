// Checked reads of outside JSON: each reader gives a value only for its own type, and parse
// refuses text that is not JSON or nests too deeply, all without throwing.
#include "engine/base/JsonRead.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace jr = engine::jsonread;

namespace {

// Depth counts the object too: one object plus depth - 1 arrays, so nested(3) is {"v":[[]]}. The
// depth must be at least 2, since with 1 nothing follows the colon and the text is no longer JSON.
std::string nested(size_t depth) {
    return std::string("{\"v\":") + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// One row of the table. An empty optional means that reader has to come back with no value, so a
// row filled only in s also checks that the number, integer and boolean readers refuse a string.
struct Case {
    std::string doc;  // whole text handed to parse; every read asks for member "v"
    bool parses;
    std::optional<std::string> s;
    std::optional<double> n;
    std::optional<long long> i;
    std::optional<bool> b;
    bool isObject = false;
    bool isArray = false;
};

}  // namespace

TEST(JsonRead, EachReaderTakesOnlyItsOwnTypeAndParseRefusesBadText) {
    const std::vector<Case> cases = {
        {R"({"v":"7"})", true, "7", {}, {}, {}},
        {R"({"v":""})", true, "", {}, {}, {}},
        {R"({"v":7})", true, {}, 7.0, 7, {}},
        {R"({"v":-3})", true, {}, -3.0, -3, {}},
        {R"({"v":7.0})", true, {}, 7.0, 7, {}},
        {R"({"v":7.5})", true, {}, 7.5, {}, {}},
        {R"({"v":1e300})", true, {}, 1e300, {}, {}},
        {R"({"v":null})", true, {}, {}, {}, {}},
        {R"({"v":true})", true, {}, {}, {}, true},
        {R"({"v":false})", true, {}, {}, {}, false},
        {R"({"v":["7"]})", true, {}, {}, {}, {}, false, true},
        {R"({"v":{"v":"7"}})", true, {}, {}, {}, {}, true, false},
        {R"({"w":"7"})", true, {}, {}, {}, {}},
        {R"([{"v":"7"}])", true, {}, {}, {}, {}},
        {R"("v")", true, {}, {}, {}, {}},
        {R"({"v":"[[[{{{"})", true, "[[[{{{", {}, {}, {}},
        {R"({"v":"7")", false, {}, {}, {}, {}},
        {"not json", false, {}, {}, {}, {}},
        {"", false, {}, {}, {}, {}},
        {R"({"v":7} trailing)", false, {}, {}, {}, {}},
        {nested(jr::kMaxDepth), true, {}, {}, {}, {}, false, true},
        {nested(jr::kMaxDepth + 1), false, {}, {}, {}, {}},
        {std::string(300000, '['), false, {}, {}, {}, {}},
    };
    // The integer reader goes by value, not spelling: 7.0 gives 7, while 7.5 and 1e300 give none
    // though num reads both.
    for (const auto& c : cases) {
        // Cut to 40 characters, because one row is 300000 brackets long.
        SCOPED_TRACE(c.doc.substr(0, 40));
        auto parsed = jr::parse(c.doc);
        ASSERT_EQ(parsed.has_value(), c.parses);
        // A refused row has nothing to read, so its remaining columns play no part.
        if (!parsed) continue;
        const auto& j = *parsed;
        EXPECT_EQ(jr::str(j, "v"), c.s);
        // The fallback stands in for a missing or wrongly typed member only. An empty string is a
        // value: the row with "" expects "", not "fallback".
        EXPECT_EQ(jr::strOr(j, "v", "fallback"), c.s.value_or("fallback"));
        EXPECT_EQ(jr::num(j, "v"), c.n);
        EXPECT_EQ(jr::numOr(j, "v", -1.5), c.n.value_or(-1.5));
        EXPECT_EQ(jr::integer(j, "v"), c.i);
        EXPECT_EQ(jr::boolean(j, "v"), c.b);
        EXPECT_EQ(jr::object(j, "v") != nullptr, c.isObject);
        EXPECT_EQ(jr::array(j, "v") != nullptr, c.isArray);
    }
}
