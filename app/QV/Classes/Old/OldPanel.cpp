#include "QV/Classes/Old/OldPanel.h"

#include "App.h"
#include "QV/sceneqv.h"

namespace QV::Classes::Old {

engine::Bus& engineBus(App& app) { return app.engine().system(); }

Models::Parse* firstParseClient(App& app) {
    auto* family = dynamic_cast<SceneQV*>(app.scenes().get("QV.sceneqv"));
    return family ? &family->parseRest() : nullptr;
}

OldPanel::OldPanel(App& app) : group(std::make_shared<engine::Group>()), app_(app) {}

OldPanel::~OldPanel() {
    retire();
    children_.clear();
    if (group) group->removeSelf();
}

void OldPanel::retire() {
    if (retired_) return;
    retired_ = true;
    listeners_.clear();
    app_.timers().cancelOwner(this);
    app_.transitions().cancelOwner(this);
    for (auto& c : children_) c->retire();
}

void OldPanel::listen(const std::string& eventName, std::function<void()> fn) {
    if (retired_) return;
    listeners_.push_back(engineBus(app_).listen(eventName, [fn = std::move(fn)](const engine::Event&) { fn(); }));
}

engine::TimerHandle OldPanel::after(double ms, std::function<void()> fn) {
    return app_.timers().after(ms, std::move(fn), this);
}

engine::TimerHandle OldPanel::tween(const engine::DisplayPtr& obj, engine::Props to, engine::TweenOptions opt) {
    opt.owner = this;
    return app_.transitions().to(obj, to, std::move(opt));
}

std::shared_ptr<engine::Image> qvPicture(engine::Group* g, const std::string& path, double x, double y, double w,
                                         double h) {
    return engine::newImage(g, "images/qv/" + path, x, y, w, h);
}

std::shared_ptr<engine::Image> qvPictureTopLeft(engine::Group* g, const std::string& path, double x, double y,
                                                double w, double h) {
    auto img = qvPicture(g, path, x, y, w, h);
    img->anchorX = img->anchorY = 0;
    return img;
}

std::shared_ptr<engine::Text> shadowedText(engine::Group* g, const std::string& text, const std::string& font,
                                           double size, double x, double y, ShadowOptions o) {
    auto shadow = engine::newText(g, text, font, size, x + o.dx, y + o.dy, kShadowBrown);
    auto white = engine::newText(g, text, font, size, x, y, engine::Color{1, 1, 1, 1});
    if (o.topLeft) {
        for (auto* t : {shadow.get(), white.get()}) {
            t->anchorX = t->anchorY = 0;
            t->align = engine::Text::Align::Left;
        }
    }
    return white;
}

std::unique_ptr<engine::ClipPlayer> makeClickPlayer(App& app) {
    auto p = std::make_unique<engine::ClipPlayer>(app.engine().audio(), std::vector<int>{4, 2, 3, 5, 6}, 0.5);
    p->add("popbutton", "media/audio/popbutton.mp3");
    return p;
}

}  // namespace QV::Classes::Old
