// The oldest top bar: the bar picture and the older Home button, which asks for panel 11.
#include "app/QV/Classes/OldRun.h"
#include "QV/Classes/HUD.h"

namespace {

TEST(OldestTopBar, HoldsTheBarPictureAndTheOlderHomeButton) {
    OldRun r;
    r.open();
    QV::Classes::OldestHUD bar(r.h.app());
    ASSERT_EQ(bar.group->numChildren(), 2u);
    auto* pic = dynamic_cast<engine::Image*>(bar.group->children()[0].get());
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->path, "images/qv/hud/hud-bg.png");
    EXPECT_DOUBLE_EQ(pic->w, 1024);
    EXPECT_DOUBLE_EQ(pic->h, 115);
    auto corner = pic->localToContent(-pic->anchorX * pic->w, -pic->anchorY * pic->h);
    EXPECT_DOUBLE_EQ(corner.x, 0);
    EXPECT_DOUBLE_EQ(corner.y, 0);

    // The Home button lies above the bar, in the bar's group.
    EXPECT_EQ(bar.group->children()[1], bar.homeButton().group);
    auto& home = bar.homeButton().picture();
    EXPECT_EQ(home.path, "images/qv/hud/home-hud.png");
    EXPECT_DOUBLE_EQ(home.w, 100);
    EXPECT_DOUBLE_EQ(home.h, 90);
    r.h.engine().stage().insert(bar.group);
    r.h.advance(1300);  // popped in
    auto homeCorner = home.localToContent(-home.anchorX * home.w, -home.anchorY * home.h);
    EXPECT_NEAR(homeCorner.x, 5, 1e-9);
    EXPECT_NEAR(homeCorner.y, 5, 1e-9);

    r.qv()["activeScreen"] = 0;
    r.h.engine().audio().clearRecords();
    r.h.tap(55, 50);
    EXPECT_EQ(r.qv().getNumber("activeScreen"), 11);
    size_t clicks = 0;
    for (const auto& a : r.h.engine().audio().records())
        clicks += a.what == "play" && a.file == "media/audio/popbutton.mp3";
    EXPECT_EQ(clicks, 1u);
}

}  // namespace
