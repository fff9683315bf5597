/*
 * Runs one reward from offer to save. "newReward" opens the touch gate, redraws the stickers
 * earned earlier and offers four random ones; touch() then drags a sticker and, on a valid drop,
 * closes the gate, stores the choice and starts the wait that ends in cleanUp(). The gate is a
 * flag in the settings, read on every touch. Subclasses change the gate, the acceptance and the
 * wait through the virtual hooks.
 */
#include "Classes/Rewards/RewardsPopUp.h"

#include "App.h"

namespace Classes::Rewards {

std::shared_ptr<engine::Image> RewardsPopUp::sticker(engine::Group* parent, int frame, double x, double y) {
    auto s = engine::newImage(parent, "images/rewards/dunfirra.png", x, y, kFrameSize, kFrameSize);
    // The sheet has seven stickers to a row and frames count from 1: frame 10 becomes index 9,
    // column 2, row 1, so its rectangle starts at (256, 128). Clamping keeps an out-of-range saved
    // frame on the sheet.
    int index = std::clamp(frame, 1, kFrames) - 1;
    int size = static_cast<int>(kFrameSize);
    s->frameRect = std::array<int, 4>{(index % 7) * size, (index / 7) * size, size, size};
    s->xScale = s->yScale = kScale;
    return s;
}

void RewardsPopUp::onGameState(const engine::Event& e) {
    if (e.phase == "newReward") startGame();
    else if (e.phase == "homeBtn") leaveScene();
}

void RewardsPopUp::startGame() {
    openGate();
    held_ = false;
    group->isVisible = true;
    // Every reward draws from the current second: two rewards started within one second of
    // the wall clock offer the same four stickers.
    app_.reseed(static_cast<uint32_t>(app_.engine().clock().epochSeconds()));
    createOldRewards();
    const double xs[] = {350, 480, 610, 740};
    for (double x : xs) {
        int frame = app_.randomInt(1, kFrames);
        auto s = sticker(group.get(), frame, x, 680);
        s->name = "rewardSticker";
        // The listener is stored on the sticker itself, so a strong pointer in it would keep the
        // sticker alive for good.
        std::weak_ptr<engine::Image> weak = s;
        s->onTouch([this, weak, frame](const engine::TouchEvent& e) {
            auto self = weak.lock();
            return self ? touch(self, frame, e) : true;
        });
    }
    if (bus_) bus_->dispatch("onGameState", "text", {{"text", "Pick a reward"}});
    app_.app.dispatch("onGameState", "onPickAReward");
}

void RewardsPopUp::openGate() { (*app_.ztSettings)[gateKey()] = true; }

void RewardsPopUp::waitThenCleanUp(const std::shared_ptr<engine::Image>& placed) {
    // A transition that changes nothing: it only times the wait, and goes with the component.
    tween(placed, {}, {.time = 2500, .onComplete = [this] { cleanUp(); }});
}

void RewardsPopUp::createOldRewards() {
    auto& earned = (*app_.ztSettings)["rewardsArray"];
    // Also guarantees the array that touch() appends to.
    if (!earned.is_array()) earned = engine::Json::array();
    app_.log("number of previous images =" + std::to_string(earned.size()));
    for (auto& entry : earned) {
        if (!entry.is_array() || entry.size() < 3 || !entry[0].is_number() || !entry[1].is_number() || !entry[2].is_number())
            continue;
        // These get no touch listener, so earned stickers stay where they were placed.
        auto s = sticker(group.get(), entry[0].get<int>(), entry[1].get<double>(), entry[2].get<double>());
        s->name = "earnedSticker";
    }
}

bool RewardsPopUp::touch(const std::shared_ptr<engine::Image>& s, int frame, const engine::TouchEvent& e) {
    auto& zt = *app_.ztSettings;
    // Once a choice is saved the gate is shut, and the stickers left over ignore touches.
    if (!zt.getBool(gateKey())) return true;
    auto& touches = app_.engine().touches();
    switch (e.phase) {
        case engine::TouchPhase::Began:
            touches.setFocus(s.get());
            if (s->parent()) s->parent()->toFront(s.get());
            held_ = true;
            // Keeps the grip point: a sticker at x 350 seized at 340 has offset 10, so a finger at
            // 500 puts it at 510.
            offsetX_ = s->x - e.x;
            offsetY_ = s->y - e.y;
            break;
        case engine::TouchPhase::Moved:
            if (held_) {
                s->x = e.x + offsetX_;
                s->y = e.y + offsetY_;
            }
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Cancelled:
            if (!held_) break;
            held_ = false;
            touches.setFocus(nullptr);
            // The board is tested first, so a miss does not use up the single placement the older
            // pop-up allows. A sticker dropped outside stays there and can be picked up again.
            if (!onBoard(s->x, s->y) || !acceptPlacement()) break;
            if (bus_) bus_->dispatch("onGameState", "particles", {{"x", s->x}, {"y", s->y}});
            zt[gateKey()] = false;
            app_.log("saving to rewards array");
            // Same order as createOldRewards() reads: frame, x, y.
            zt["rewardsArray"].push_back(engine::Json::array({frame, s->x, s->y}));
            zt["numberOfQuestionsRight"] = 0;
            zt.setSync(false);
            // A failed save is only logged; the reward still runs to its end.
            if (!zt.save()) app_.log("settings could not be saved: " + zt.lastError());
            waitThenCleanUp(s);
            break;
    }
    return true;
}

void RewardsPopUp::cleanUp() {
    cancelTimersAndTweens();
    clearGroup();
    if (bus_) bus_->dispatch("onGameState", "rewardFinished");
}

// Cancelling the wait stops a pending cleanUp(), so no "rewardFinished" follows once the scene is
// left.
void RewardsPopUp::leaveScene() {
    cancelTimersAndTweens();
    clearGroup();
}

}  // namespace Classes::Rewards
