#include "store/UnsavedBoxes.h"

#include "store/Box.h"

#include <algorithm>

namespace engine {

UnsavedBoxes::~UnsavedBoxes() {
    for (Box* box : boxes_) box->watcher_ = nullptr;
}

void UnsavedBoxes::watch(Box& box) {
    if (box.watcher_ == this) return;
    if (box.watcher_) box.watcher_->forget(box);
    box.watcher_ = this;
    boxes_.push_back(&box);
}

void UnsavedBoxes::forget(Box& box) {
    boxes_.erase(std::remove(boxes_.begin(), boxes_.end(), &box), boxes_.end());
    if (box.watcher_ == this) box.watcher_ = nullptr;
}

size_t UnsavedBoxes::saveAgain() {
    size_t still = 0;
    // A copy: a save touches nothing here, but the list must not move under the loop.
    for (Box* box : std::vector<Box*>(boxes_))
        if (box->unsaved() && !box->save()) ++still;
    return still;
}

size_t UnsavedBoxes::unsaved() const {
    return static_cast<size_t>(std::count_if(boxes_.begin(), boxes_.end(), [](Box* b) { return b->unsaved(); }));
}

}  // namespace engine
