#pragma once
// Not loaded by the running app; "sceneinfo": the small about board shown over a menu: the app's name, the maker, the music
// credit and the maker's address in a scrolling panel, closed by its cross.
#include "AppScene.h"

#include "engine/ui/ScrollView.h"

class SceneInfo : public AppScene {
public:
    using AppScene::AppScene;
    void create(const engine::Json& params) override;
    void close();

    engine::ScrollView* panel() const { return panel_.get(); }

private:
    std::shared_ptr<engine::ScrollView> panel_;
    bool closing_ = false;
};
