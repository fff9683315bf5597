#pragma once
// Not loaded by the running app; "scenesettings old": the full-screen audio settings: a "Settings" title, a board with the
// music and sound-effects switches, and a pulsing home button back to the main menu.
#include "AppScene.h"
#include "Classes/music/AudioSwitch.h"

#include <memory>

class SceneSettingsOld : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void destroy() override;

    Classes::music::AudioSwitch* musicSwitch() { return music_.get(); }
    Classes::music::AudioSwitch* soundSwitch() { return sound_.get(); }
    engine::Group* title() { return title_.get(); }

private:
    std::unique_ptr<Classes::music::AudioSwitch> music_, sound_;
    std::shared_ptr<engine::Group> title_;
    double pulse_ = 0, pulseStep_ = 0.002;
};
