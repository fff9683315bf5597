#pragma once
// Not loaded by the running app; the active child's avatar picture and name as the older badge and the older profile info
// show them, with their cross-fade: the new name shows at once over the old one, the old
// picture fades out in 300 ms, both old items go, the new picture fades in in 300 ms. A
// change asked for while one runs is ignored.
#include "engine/display/Display.h"
#include "engine/event/Event.h"

#include <functional>
#include <memory>
#include <string>

class App;

namespace QV::Classes::Old {

struct PortraitLayout {
    double pictureLeft = 0, pictureTop = 0, pictureSize = 100;  // the picture's top-left corner and side
    // Draws the child's name into the group.
    std::function<std::shared_ptr<engine::Text>(engine::Group*, const std::string&)> makeName;
};

class ChildPortrait {
public:
    // owner: whose transitions these are (they stop with it).
    ChildPortrait(App& app, engine::Group* group, const void* owner, PortraitLayout layout);

    // Draws the active child; nothing when there is no active child to show.
    void draw();
    // The cross-fade to the active child as the family box now holds it. afterOldGone runs
    // when the old picture and name have been removed.
    void change(std::function<void()> afterOldGone = {});
    bool changing() const { return changing_; }

    engine::Image* picture() const { return picture_.get(); }
    engine::Text* name() const { return name_.get(); }

private:
    void make(double alpha);

    App& app_;
    engine::Group* group_;
    const void* owner_;
    PortraitLayout layout_;
    bool changing_ = false;
    std::shared_ptr<engine::Image> picture_;
    std::shared_ptr<engine::Text> name_;
};

// The active child's entry gets avatar 1 in slot 3 where it has none (an entry that is not a
// list is left as it is).
void fillUnsetAvatar(engine::Json& qvData, size_t index);

}  // namespace QV::Classes::Old
