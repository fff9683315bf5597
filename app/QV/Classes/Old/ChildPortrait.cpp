#include "QV/Classes/Old/ChildPortrait.h"

#include "App.h"
#include "QV/QVGlobals.h"

namespace QV::Classes::Old {

void fillUnsetAvatar(engine::Json& qvData, size_t index) {
    if (!qvData.contains("childrensObjects") || !qvData["childrensObjects"].is_array()) return;
    auto& list = qvData["childrensObjects"];
    if (index < 1 || index > list.size() || !list[index - 1].is_array()) return;
    auto& entry = list[index - 1];
    while (entry.size() < 3) entry.push_back(nullptr);
    if (!entry[2].is_number()) entry[2] = 1;
}

ChildPortrait::ChildPortrait(App& app, engine::Group* group, const void* owner, PortraitLayout layout)
    : app_(app), group_(group), owner_(owner), layout_(std::move(layout)) {}

void ChildPortrait::make(double alpha) {
    picture_.reset();
    name_.reset();
    auto entry = QV::activeChildEntry(*app_.qvSettings);
    if (!entry) {
        app_.log("older family panel: no active child to show");
        return;
    }
    std::string path = "images/qv/avatar/avatar-" + std::to_string(QV::avatarNumberOf(*entry)) + ".png";
    double s = layout_.pictureSize;
    picture_ = engine::newImage(group_, path, layout_.pictureLeft, layout_.pictureTop, s, s);
    picture_->anchorX = picture_->anchorY = 0;
    picture_->alpha = alpha;
    if (layout_.makeName) name_ = layout_.makeName(group_, QV::childNameOf(*entry));
}

void ChildPortrait::draw() { make(1); }

void ChildPortrait::change(std::function<void()> afterOldGone) {
    if (changing_) return;
    changing_ = true;
    auto oldPicture = picture_, newPicture = std::shared_ptr<engine::Image>();
    auto oldName = name_;
    make(0);
    newPicture = picture_;
    auto& tweens = app_.transitions();
    auto fadeIn = [this, oldPicture, oldName, newPicture, afterOldGone] {
        if (oldPicture) oldPicture->removeSelf();
        if (oldName) oldName->removeSelf();
        if (afterOldGone) afterOldGone();
        if (!newPicture) {
            changing_ = false;
            return;
        }
        app_.transitions().to(newPicture, {.alpha = 1.0},
                              {.time = 300, .onComplete = [this] { changing_ = false; }, .owner = owner_});
    };
    if (oldPicture) tweens.to(oldPicture, {.alpha = 0.0}, {.time = 300, .onComplete = fadeIn, .owner = owner_});
    else app_.timers().after(300, fadeIn, owner_);
}

}  // namespace QV::Classes::Old
