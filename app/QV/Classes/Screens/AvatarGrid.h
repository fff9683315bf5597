#pragma once
// The fourteen avatar tiles in a paging scroll view, as the avatar chooser and the awards
// panel show them: the window, two rows of seven tiles in its content, and paging by 170
// units with the arrows.
#include "engine/display/Display.h"
#include "engine/time/Timers.h"
#include "engine/ui/ScrollView.h"

#include <memory>
#include <string>
#include <vector>

class App;

namespace QV::Classes::Screens {

inline constexpr int kAvatarCount = 14;

// "images/qv/avatar/avatar-N.png", the 100 x 100 picture of avatar N.
std::string avatarPicture(int n);

struct AvatarGrid {
    std::shared_ptr<engine::ScrollView> view;
    // Tile n's frame at [n - 1]; named tilePrefix + n.
    std::vector<std::shared_ptr<engine::Image>> frames;
};

// Builds the scroll view (window top-left (145, 310), 732 x 412; content 1400 x 400, vertical
// scrolling off) with the tiles into parent. Its listener only logs the ends a drag reaches.
AvatarGrid buildAvatarGrid(App& app, engine::Group* parent, const std::string& tilePrefix);

// Where the arrows page to from the content's horizontal position x (0 at the start,
// negative when moved left): forward never past -510, back never past 0.
double forwardPage(double x);
double backPage(double x);
// The content's horizontal position as the paging reads it.
double contentX(const engine::ScrollView& view);
// Scrolls the content to x in 600 ms, the vertical position unchanged; logs "Completed
// Scroll" at the end. The transition belongs to owner.
void pageTo(App& app, engine::ScrollView& view, double x, engine::Owner owner);
// Pages from where the content stands to where next (forwardPage or backPage) puts it.
void turnPage(App& app, engine::ScrollView& view, double (*next)(double), engine::Owner owner);

// A title drawn twice: a dark-brown copy 3 units right of the white one, which lies on top.
std::shared_ptr<engine::Text> shadowedTitle(engine::Group* parent, const std::string& text, double size, double x,
                                            double y);

}  // namespace QV::Classes::Screens
