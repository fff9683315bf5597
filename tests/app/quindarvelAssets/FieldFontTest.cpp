// The form pages' fields all take one font size from the screen's width in device pixels,
// whatever their own height.
#include "quindarvelAssets/quindarvel.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {

TEST(QuindarvelFieldFont, IsTheLargerOfTenAndEightPer960PixelsOfWidth) {
    const struct {
        int width;
        // The larger of 10 and width * 8 / 960: at 1200 both come to 10, so the floor ends there,
        // and 1440 gives 12.
        double size;
    } cases[] = {
        {800, 10}, {1024, 10}, {1200, 10}, {1440, 12}, {1920, 16}, {2048, 2048 * 8.0 / 960}, {2880, 24},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.width);
        HeadlessOptions o;
        o.windowWidth = c.width;
        // The height changes along with the width at 4:3, so these cases vary the size of the
        // window and not its shape.
        o.windowHeight = c.width * 3 / 4;
        o.config.qvBackEndBase = "http://127.0.0.1:1/";
        o.config.qvFeedBase = "http://127.0.0.1:1";
        HeadlessApp h(o);
        auto& r = h.app().quindarvel();
        r.init();
        h.advance(400);
        // Gives -1 for a name that is not found or is no text field. No case expects that size, so
        // a missing field fails the comparison instead of being skipped.
        auto sizeOf = [&](const char* name) {
            auto* f = dynamic_cast<engine::TextField*>(h.find(name));
            return f ? f->options().fontSize : -1.0;
        };
        r.loadSignIn();
        h.advance(400);
        for (auto n : {"signInLogin", "signInPassword"}) EXPECT_DOUBLE_EQ(sizeOf(n), c.size) << n;
        r.loadSignUp();
        h.advance(400);
        for (auto n : {"signUpUser", "signUpEmail", "signUpPassword"}) EXPECT_DOUBLE_EQ(sizeOf(n), c.size) << n;
        r.loadAddChild();
        h.advance(400);
        for (auto n : {"childName", "childDay", "childMonth", "childYear"}) EXPECT_DOUBLE_EQ(sizeOf(n), c.size) << n;
    }
}

}  // namespace
