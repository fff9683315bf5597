#pragma once
// The scroller of fourteen avatar tiles that the older avatar chooser and the older awards
// panel both show: a horizontal scroll view with two rows of seven framed pictures, paged
// by 170 units at a time.
#include "engine/ui/ScrollView.h"

#include <memory>
#include <vector>

class App;

namespace QV::Classes {

inline constexpr int kAvatarCount = 14;

struct AvatarScroller {
    std::shared_ptr<engine::ScrollView> view;
    // The tile frames, avatar 1 first.
    std::vector<std::shared_ptr<engine::Image>> frames;
};

// Builds the scroll view into parent with the tiles in its content; its listener only logs.
AvatarScroller newAvatarScroller(App& app, engine::Group* parent);

// Where a page step leaves the content's horizontal position x (0 at the start, negative
// once moved left): forward never goes past -510, back from the start stays at 0.
double avatarPageTarget(double x, bool forward);

// Scrolls the view's content to the next page in 600 ms, a transition of `owner`; the end of
// the scroll is logged.
void pageAvatars(App& app, const std::weak_ptr<engine::ScrollView>& view, bool forward, const void* owner);

}  // namespace QV::Classes
