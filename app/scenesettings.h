#pragma once
// "scenesettings": the settings overlay over the dimmed main menu: seven buttons on a board
// (rate, contact, social page, music, privacy policy, more games, credits) and a close cross.
// It is built afresh at every opening and discarded when it closes.
#include "AppScene.h"
#include "Classes/Component.h"

#include <memory>
#include <vector>

class SceneSettings : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;
    void destroy() override;

    // The close cross: the click, then the overlay leaves upwards.
    void close();

private:
    std::vector<std::unique_ptr<Classes::Component>> components_;
    // The layers of the scene underneath, given back when the overlay goes.
    engine::Scene* under_ = nullptr;
    engine::Group *underBack_ = nullptr, *underMid_ = nullptr, *underOverlay_ = nullptr;
    bool closing_ = false;
};
