/*
 * Moves a panel through up to three owners. buildPanel() puts it in panel_; the start of the exit
 * retires it and moves it to leaving_, so it stays drawn while the view goes; the end of the exit
 * frees it. If the scene is shown again before that, slideAway() takes the old panel into
 * sliding_, and the new one can use the view at once.
 */
#include "QV/sceneSignUpOverlay.h"

#include "App.h"
#include "QV/Classes/Old/OldPanelTable.h"

using namespace QV::Classes::Old;

// The holders sit in the view's parent, not in the view, so they are taken off here; slides left
// running would call back into a destroyed scene.
SceneSignUpOverlay::~SceneSignUpOverlay() {
    for (auto& s : sliding_) {
        app_.transitions().cancelObject(s.holder.get());
        s.holder->removeSelf();
    }
}

void SceneSignUpOverlay::create(const engine::Json&) {
    // Under the panel, over the whole stage: a tap that no part of the panel takes drops the
    // keyboard focus of the fields, and still reaches what lies below.
    auto catcher = engine::newRect(view.get(), 512, 384, 1024, 768, engine::Color{0, 0, 0, 0});
    catcher->name = "overlayBackground";
    catcher->isVisible = false;
    catcher->isHitTestable = true;
    catcher->onTap([this](const engine::TouchEvent&) {
        engineBus(app_).dispatch("backgroundTapped", "");
        return false;
    });
    catcher_ = catcher;
}

void SceneSignUpOverlay::show(engine::ScenePhase phase, const engine::Json& params) {
    if (phase == engine::ScenePhase::Will) {
        buildPanel(params);
        return;
    }
    if (panel_ && !panel_->createEvent().empty()) engineBus(app_).dispatch(panel_->createEvent(), "");
}

void SceneSignUpOverlay::hide(engine::ScenePhase phase) {
    if (phase == engine::ScenePhase::Will) {
        if (panel_) {
            // The removal events go out before retire(), while the panel's listeners can still
            // hear them.
            sendRemovals(*panel_);
            panel_->retire();
            leaving_ = std::move(panel_);
        }
        return;
    }
    leaving_.reset();
}

void SceneSignUpOverlay::buildPanel(const engine::Json& params) {
    // hide() has already sent this one's removals and retired it, unlike the panel below.
    if (leaving_) slideAway(std::move(leaving_));
    if (panel_) {
        // Shown again while up, without a close in between.
        sendRemovals(*panel_);
        panel_->retire();
        slideAway(std::move(panel_));
    }
    int number = static_cast<int>(app_.qvSettings->getNumber("activeScreen"));
    std::string name = params.is_object() ? params.value("panel", "") : "";
    const OldPanelRow* row = findOldPanel(number, name);
    if (!row) {
        app_.log("QV.scenesignupoverlay: no panel for screen " + std::to_string(number) +
                 (name.empty() ? "" : " (" + name + ")") + "; nothing is drawn");
        return;
    }
    panel_ = row->make(app_);
    if (panel_) view->insert(panel_->group);
}

void SceneSignUpOverlay::sendRemovals(OldPanel& p) {
    auto& bus = engineBus(app_);
    if (!p.createEvent().empty()) bus.dispatch("removeTextObjects", "");
    if (p.removesFunctions()) bus.dispatch("removeFunctions", "");
}

void SceneSignUpOverlay::slideAway(std::unique_ptr<OldPanel> p) {
    engine::Group* layer = view->parent();
    if (!layer || !p->group) return;  // not on the stage: it simply goes
    auto holder = engine::newGroup(layer, "leavingPanel");
    // The holder takes the view's position, so the panel does not jump as it changes parent.
    holder->x = view->x;
    holder->y = view->y;
    holder->insert(p->group);
    // The raw pointer serves as a key: the callback finds its own entry by it, whatever other
    // slides are still running.
    engine::Group* h = holder.get();
    sliding_.push_back({holder, std::move(p)});
    app_.transitions().to(holder, {.x = -engine::Engine::kStageWidth}, {.time = 500, .onComplete = [this, h] {
                                                          std::erase_if(sliding_, [h](Sliding& s) {
                                                              if (s.holder.get() != h) return false;
                                                              s.holder->removeSelf();
                                                              return true;
                                                          });
                                                      }});
}
