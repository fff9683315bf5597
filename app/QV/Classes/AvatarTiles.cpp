/*
 * Places the tiles by arithmetic on their number and hands the view back together with its frames,
 * so a caller can attach touches by index. Paging stores no page number: each step is worked out
 * from where the content stands at that moment, once any step still running on it has been
 * cancelled.
 */
#include "QV/Classes/AvatarTiles.h"

#include "App.h"

#include <string>

namespace QV::Classes {

AvatarScroller newAvatarScroller(App& app, engine::Group* parent) {
    AvatarScroller s;
    s.view = engine::newScrollView(parent, {.left = 145,
                                            .top = 310,
                                            .width = 732,
                                            .height = 412,
                                            .scrollWidth = 1400,
                                            .scrollHeight = 400,
                                            .verticalScrollDisabled = true,
                                            .maskFile = "images/qv/avatar/avatar-mask2.png",
                                            .friction = 0.972});
    s.view->name = "avatarScroller";
    s.view->onScroll([&app](const engine::ScrollEvent& e) {
        if (!e.limitReached) return;
        if (e.direction == "left") app.log("Reached Left Limit");
        else if (e.direction == "right") app.log("Reached Right Limit");
    });
    auto& content = s.view->content();
    for (int n = 1; n <= kAvatarCount; ++n) {
        // Tile 10 falls in column (10 - 1) % 7 = 2, so its left is 20 + 336 = 356, and being past
        // 7 it takes the second row at 200.
        double left = 20 + 168.0 * ((n - 1) % 7);
        double top = n <= 7 ? 20 : 200;
        auto frame = engine::newImage(&content, "images/qv/avatar/avatar-pic-bg.png", left, top, 153, 168);
        frame->anchorX = frame->anchorY = 0;
        frame->name = "avatarTile" + std::to_string(n);
        auto picture = engine::newImage(&content, "images/qv/avatar/avatar-" + std::to_string(n) + ".png", left + 25,
                                        top + 5, 100, 100);
        picture->anchorX = picture->anchorY = 0;
        engine::newText(&content, "Avatar " + std::to_string(n), "MarkerFelt-Wide", 24, left + 90, top + 125)->name =
            "avatarLabel" + std::to_string(n);
        s.frames.push_back(frame);
    }
    return s;
}

// The limit is applied before the step. Forward from -100 gives -270, while -400 is first raised
// to -340 and ends at -510. Back from -400 gives -230, while 0 first becomes -170 and so ends at
// 0.
double avatarPageTarget(double x, bool forward) {
    if (forward) {
        if (x < -340) x = -340;
        return x - 170;
    }
    if (x > -1) x = -170;
    return x + 170;
}

void pageAvatars(App& app, const std::weak_ptr<engine::ScrollView>& view, bool forward, const void* owner) {
    auto v = view.lock();
    if (!v) return;
    const auto& content = v->contentGroup();
    // Cancelled before content->x is read, so that two transitions never pull at the same content.
    // A second forward tap that catches it at -60 aims for -230.
    app.transitions().cancelObject(content.get());
    app.transitions().to(content, {.x = avatarPageTarget(content->x, forward)},
                         {.time = 600, .onComplete = [&app] { app.log("Completed Scroll"); }, .owner = owner});
}

}  // namespace QV::Classes
