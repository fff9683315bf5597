#pragma once
// Not loaded by the running app; "QV.scenesignupoverlay": the overlay scene that shows one older family panel, the one that
// `qvSettings.activeScreen` names (or the one named in the showing's "panel" parameter).
// Once the panel is up it sends the panel's create event on the engine bus; before the panel
// goes it sends "removeTextObjects" (and "removeFunctions" where the panel asks for it) and
// the panel's listeners stop. A tap outside the panel's fields sends "backgroundTapped". A
// number that names no panel draws nothing and logs one line.
#include "AppScene.h"
#include "QV/Classes/Old/OldPanel.h"

#include <memory>
#include <vector>

class SceneSignUpOverlay : public AppScene {
public:
    explicit SceneSignUpOverlay(App& app) : AppScene(app) {}
    ~SceneSignUpOverlay() override;

    void create(const engine::Json& params) override;
    void show(engine::ScenePhase phase, const engine::Json& params) override;
    void hide(engine::ScenePhase phase) override;

    // The panel on show; null when the number named none.
    QV::Classes::Old::OldPanel* panel() const { return panel_.get(); }

private:
    void buildPanel(const engine::Json& params);
    void sendRemovals(QV::Classes::Old::OldPanel& p);
    // Slides a panel that is still in the view (shown again during its exit) away to the left.
    void slideAway(std::unique_ptr<QV::Classes::Old::OldPanel> p);

    std::unique_ptr<QV::Classes::Old::OldPanel> panel_;
    // The panel whose exit is under way with the view.
    std::unique_ptr<QV::Classes::Old::OldPanel> leaving_;
    struct Sliding {
        engine::GroupPtr holder;
        std::unique_ptr<QV::Classes::Old::OldPanel> panel;
    };
    std::vector<Sliding> sliding_;
    engine::DisplayPtr catcher_;
};
