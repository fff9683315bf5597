/*
 * Runs a sorting game: balloons of shuffled sizes are dragged sideways until they stand in rising
 * order. balloons_ owns them, while slots_ maps a place, counted from 1, to the balloon now there,
 * and a balloon's id names its place in return. touch() keeps both in step on a swap and has
 * judge() look at the row on release. A solved row is popped one by one, then cleaned up.
 */
#include "SizesSortingOrder.h"

#include "App.h"

// Walks down from the end, swapping place i with a drawn place j; with i = 4 and j = 2, list[3]
// and list[1] trade. Lists of none or one are left alone.
void SizesSortingOrder::shuffle(App& app, std::vector<double>& list) {
    for (size_t i = list.size(); i >= 2; --i) {
        size_t j = static_cast<size_t>(app.randomInt(1, static_cast<int>(i)));
        std::swap(list[i - 1], list[j - 1]);
    }
}

SizesSortingOrder::SizesSortingOrder(App& app) : GameActivity(app, "newSizesSortingOrder", "", "") {}

void SizesSortingOrder::start() {
    solved_ = false;
    dragged_ = nullptr;
    balloons_.clear();
    // These are bare pointers to what balloons_ owns, so they are reset together with it.
    slots_.fill(nullptr);
    (*app_.ztSettings)["piecesTouchable"] = true;
    shuffle(app_, sizes_);
    for (int s = 1; s <= kSlots; ++s) {
        auto b = std::make_unique<Balloon>();
        const bool end = s == 1 || s == kSlots;
        // The scale is also the number compared, so a larger picture is a larger number; slot 2
        // takes sizes_[0].
        const double scale = end ? 1 : sizes_[s - 2];
        b->number = s == 1 ? 0 : s == kSlots ? 100 : scale;
        b->id = s;
        b->image = engine::newImage(group.get(), "images/balloon/white-ballon.png", kSlotX[s], kSlotY, 175, 391);
        b->image->xScale = b->image->yScale = scale;
        b->image->name = "sizeBalloon" + std::to_string(s);
        Balloon* raw = b.get();
        b->image->onTouch([this, raw](const engine::TouchEvent& e) { return touch(*raw, e); });
        slots_[s] = raw;
        balloons_.push_back(std::move(b));
    }
    sendTitle("Put the Numbers in order", "counting");
}

bool SizesSortingOrder::inOrder() const {
    // Compares the pairs 2-3 to 5-6. An equal pair or an empty slot counts as not in order.
    for (int s = 2; s < 6; ++s) {
        if (!slots_[s] || !slots_[s + 1]) return false;
        if (!(slots_[s]->number < slots_[s + 1]->number)) return false;
    }
    return true;
}

bool SizesSortingOrder::touch(Balloon& b, const engine::TouchEvent& e) {
    auto& img = *b.image;
    switch (e.phase) {
        case engine::TouchPhase::Began: {
            if (solved_ || !app_.ztSettings->getBool("piecesTouchable", true)) return true;
            // The end balloons hold the row's ends; they never move.
            if (b.id == 1 || b.id == kSlots) return true;
            dragged_ = &b;
            app_.engine().touches().setFocus(&img);
            if (img.parent()) img.parent()->toFront(&img);
            app_.transitions().cancelObject(&img);
            // Keeps the grip: with the balloon at 300 and the finger at 320 this is -20, so a
            // finger at 350 puts it at 330.
            grabDx_ = img.x - e.x;
            grabDy_ = img.y - e.y;
            return true;
        }
        case engine::TouchPhase::Moved: {
            if (dragged_ != &b) return true;
            img.x = e.x + grabDx_;
            img.y = e.y + grabDy_;
            const int s = b.id;
            // Here s is the place before the swap. The neighbour slides into it, while the dragged
            // balloon stays under the finger and just gets a new id.
            auto swapWith = [&](int n) {
                Balloon* other = slots_[n];
                tween(other->image, {.x = kSlotX[s]}, {.time = kSlideMs});
                std::swap(slots_[s], slots_[n]);
                other->id = s;
                b.id = n;
            };
            // Only balloons on screen trade places: slots 2 to 6.
            if (s > 2 && slots_[s - 1] && img.x < slots_[s - 1]->image->x) swapWith(s - 1);
            else if (s < 6 && slots_[s + 1] && img.x > slots_[s + 1]->image->x) swapWith(s + 1);
            return true;
        }
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled: {
            if (dragged_ != &b) return true;
            dragged_ = nullptr;
            app_.engine().touches().setFocus(nullptr);
            tween(b.image, {.x = kSlotX[b.id], .y = kSlotY}, {.time = kSlideMs});
            judge();
            return true;
        }
    }
    return true;
}

void SizesSortingOrder::judge() {
    if (solved_ || !inOrder()) return;
    youGotItRight();
}

void SizesSortingOrder::youGotItRight() {
    if (solved_) return;
    solved_ = true;
    state_ = State::Finishing;
    sendApp("onCorrectAnswer");
    for (int s = 2; s <= 6; ++s) {
        after(kPopStepMs * s, [this, s] {
            sendScene("ballonPop", {{"x", kSlotX[s]}, {"y", kSlotY - 50}});
            if (Balloon* b = slots_[s]) {
                // The slide from the last release may still be running on this image.
                app_.transitions().cancelObject(b->image.get());
                b->image->removeSelf();
                slots_[s] = nullptr;
            }
            sendApp("button");
        });
    }
    // Counted from the first pop, at s = 2, not from the last.
    finishTimer_ = after(kPopStepMs * 2 + kEndAfterFirstPopMs, [this] { cleanUp(); });
}

void SizesSortingOrder::leaveScene() {
    // Cleared first, so that late moves and releases are ignored.
    dragged_ = nullptr;
    GameActivity::leaveScene();
}
