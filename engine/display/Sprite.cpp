/*
 * Picks the frame from elapsed clock time instead of counting calls, so late updates do not slow
 * the animation. Playing only arms the start; the next update fixes the start time, and later ones
 * derive index_ from it. The index then selects the sheet rectangle that goes into frameRect.
 */
#include "display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Sprite::Sprite(std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences, double w, double h)
    : Image(sheet ? sheet->path : "", w, h), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // At least 1, so the clamp range stays valid without a sheet. With 4 sheet frames, 0 becomes 1
    // and 9 becomes 4.
    int last = sheet_ ? std::max(sheet_->frameCount(), 1) : 1;
    for (auto& s : sequences_) {
        for (int& f : s.frames) f = std::clamp(f, 1, last);
        // Indexing by index_ and dividing by the frame count both rely on a non-empty list.
        if (s.frames.empty()) s.frames.push_back(1);
    }
    if (!sequences_.empty()) current_ = &sequences_.front();
    showFrame();
}

bool Sprite::setSequence(const std::string& name) {
    for (auto& s : sequences_) {
        if (s.name != name) continue;
        current_ = &s;
        index_ = 0;
        playing_ = false;
        showFrame();
        return true;
    }
    return false;
}

void Sprite::play() {
    if (!current_ || playing_) return;
    playing_ = true;
    needsStart_ = true;  // the clock's time is known at the next update
}

void Sprite::pause() { playing_ = false; }

int Sprite::sheetFrame() const { return current_ ? current_->frames[index_] : 1; }

void Sprite::update(double nowMs) {
    if (!playing_ || !current_) return;
    if (needsStart_) {
        // The current frame counts from the moment play was asked for.
        needsStart_ = false;
        double per = current_->timeMs / current_->frames.size();
        // Back-dated so a paused position is kept: at index_ 2 with 100 ms per frame, a start at
        // 1000 becomes 800.
        startMs_ = nowMs - index_ * per;
        return;
    }
    int count = static_cast<int>(current_->frames.size());
    double per = current_->timeMs > 0 ? current_->timeMs / count : 0;
    // The small addition stops a quotient rounded just under a whole number from giving the
    // previous frame. With 4 frames in 400 ms, 250 ms gives step 2.
    long step = per > 0 ? static_cast<long>(std::floor((nowMs - startMs_) / per + 1e-9)) : count;
    if (current_->loopCount > 0 && step >= static_cast<long>(count) * current_->loopCount) {
        index_ = count - 1;
        playing_ = false;
    } else {
        index_ = static_cast<int>(step % count);
    }
    showFrame();
}

void Sprite::showFrame() {
    if (!sheet_ || sheet_->frames.empty()) {
        frameRect.reset();
        return;
    }
    frameRect = sheet_->frames[sheetFrame() - 1];
}

std::shared_ptr<Sprite> newSprite(Group* parent, Timers& timers, std::shared_ptr<const ImageSheet> sheet,
                                  std::vector<SpriteSequence> sequences, double w, double h) {
    auto sprite = std::make_shared<Sprite>(std::move(sheet), std::move(sequences), w, h);
    if (parent) parent->insert(sprite);
    std::weak_ptr<Sprite> weak = sprite;
    // The callback cancels itself through this shared slot, because its handle is known only once
    // onFrame has returned.
    auto handle = std::make_shared<TimerHandle>();
    *handle = timers.onFrame([weak, handle, &timers](double now) {
        if (auto s = weak.lock()) {
            s->update(now);
            return;
        }
        timers.cancel(*handle);
    });
    return sprite;
}

}  // namespace engine
