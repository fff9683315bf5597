// The add-a-child page's avatars: eight in two rows of four, each a plain picture with its
// selected picture on the same centre, one selected at a time.
#include "engine/ui/ScrollView.h"
#include "quindarvelAssets/quindarvel.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

namespace {

struct AddChildRig {
    HeadlessApp h{[] {
        HeadlessOptions o;
        o.config.qvBackEndBase = "http://127.0.0.1:1/";
        o.config.qvFeedBase = "http://127.0.0.1:1";
        return o;
    }()};
    AddChildRig() {
        auto& r = h.app().quindarvel();
        r.init();
        h.advance(400);
        r.loadAddChild();
        h.advance(600);
    }
    engine::Image* plain(int k) { return dynamic_cast<engine::Image*>(h.find("avatar" + std::to_string(k))); }
    engine::Image* selected(int k) { return dynamic_cast<engine::Image*>(h.find("avatarSelected" + std::to_string(k))); }
};

TEST(AddChildAvatars, EightInTwoRowsOfFourWithTheirSelectedPictures) {
    // Centres on the 1024 x 768 stage, in the view: x = 0.078 W (2c + 1), rows 0.187 H apart.
    const double xs[] = {79.872, 239.616, 399.36, 559.104};
    AddChildRig r;
    auto* view = dynamic_cast<engine::ScrollView*>(r.h.find("avatarView"));
    ASSERT_NE(view, nullptr);
    auto* first = r.plain(1);
    ASSERT_NE(first, nullptr);
    const double top = first->y;  // the first row's centre
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        auto *p = r.plain(k), *s = r.selected(k);
        ASSERT_TRUE(p && s);
        EXPECT_EQ(p->parent(), &view->content());
        EXPECT_EQ(s->parent(), &view->content());
        const std::string n = "0" + std::to_string(k);
        EXPECT_EQ(p->path, "images/quindarvel/avatars/avatar-" + n + ".png");
        EXPECT_EQ(s->path, "images/quindarvel/avatars/avatar-" + n + "-selected.png");
        const int c = (k - 1) % 4, row = (k - 1) / 4;
        EXPECT_NEAR(p->x, xs[c], 1e-9);
        EXPECT_NEAR(p->y, top + row * 143.616, 1e-9);
        EXPECT_DOUBLE_EQ(s->x, p->x);
        EXPECT_DOUBLE_EQ(s->y, p->y);
        EXPECT_NEAR(p->w, 133.12, 1e-9);  // 0.13 W by 0.16 H
        EXPECT_NEAR(p->h, 122.88, 1e-9);
        EXPECT_NEAR(s->w, 143.36, 1e-9);  // 0.14 W by 0.17 H
        EXPECT_NEAR(s->h, 130.56, 1e-9);
        EXPECT_TRUE(p->isVisible);
        EXPECT_FALSE(s->isVisible);
    }
    // The first row stands at least 30 H / 320 down the view.
    EXPECT_GE(top, 72 - 1e-9);
}

TEST(AddChildAvatars, ATapSelectsThatAvatarAlone) {
    AddChildRig r;
    for (int k : {3, 5, 5, 8}) {
        SCOPED_TRACE(k);
        auto* p = r.plain(k);
        ASSERT_NE(p, nullptr);
        if (!p->isVisible) continue;  // already selected: its plain picture is hidden
        auto at = p->localToContent(0, 0);
        r.h.tap(at.x, at.y);
        for (int j = 1; j <= 8; ++j) {
            EXPECT_EQ(r.selected(j)->isVisible, j == k) << j;
            EXPECT_EQ(r.plain(j)->isVisible, j != k) << j;
        }
    }
}

}  // namespace
