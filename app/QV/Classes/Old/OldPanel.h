#pragma once
// Not loaded by the running app; the shape of the older family panels: a panel's constructor builds the whole panel at once
// into a fresh display group (`group`), which its host inserts. A panel keeps the engine-bus
// listeners, timers and transitions it makes, and drops them all when its group goes, so a
// panel built again never answers an event twice. Also the conventions the older panels
// share: the shadowed texts, the pictures of the family area and the click sound.
#include "engine/audio/ClipPlayer.h"
#include "engine/display/Display.h"
#include "engine/event/Bus.h"
#include "engine/time/Timers.h"
#include "engine/anim/Transitions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class App;

namespace QV::Classes::Models {
class Parse;
}

namespace QV::Classes::Old {

// The engine's global event dispatcher, on which the older panels talk with plain events.
engine::Bus& engineBus(App& app);

// The direct Parse client that the older panels call: the family area's own, once the family
// scene (which also sets up the family box they read) is loaded; null before.
Models::Parse* firstParseClient(App& app);

class OldPanel {
public:
    // Makes the fresh, empty group; the subclass's constructor builds into it.
    explicit OldPanel(App& app);
    virtual ~OldPanel();
    OldPanel(const OldPanel&) = delete;
    OldPanel& operator=(const OldPanel&) = delete;

    // The engine-bus event that makes the panel's text fields, sent by the host once the
    // panel is up; empty for a panel without fields.
    virtual std::string createEvent() const { return ""; }
    // Whether the host sends "removeFunctions" before the panel goes.
    virtual bool removesFunctions() const { return false; }

    // The panel leaves: its listeners, timers and transitions stop (its sub-panels' too).
    // The group stays where it is, so that the host can still slide it away.
    void retire();
    bool retired() const { return retired_; }

    engine::GroupPtr group;

protected:
    void listen(const std::string& eventName, std::function<void()> fn);
    engine::TimerHandle after(double ms, std::function<void()> fn);
    engine::TimerHandle tween(const engine::DisplayPtr& obj, engine::Props to, engine::TweenOptions opt = {});
    // Keeps a sub-panel (a fields module, a list) and puts its group into this panel's group.
    template <class T>
    T& adopt(std::unique_ptr<T> child) {
        T& ref = *child;
        group->insert(child->group);
        children_.push_back(std::move(child));
        return ref;
    }

    App& app_;

private:
    std::vector<engine::ListenerHandle> listeners_;
    std::vector<std::unique_ptr<OldPanel>> children_;
    bool retired_ = false;
};

// A picture of the family area by its path under "QV/images/" ("addchild/name-box.png"),
// centred at (x, y), or with its top-left corner there.
std::shared_ptr<engine::Image> qvPicture(engine::Group* g, const std::string& path, double x, double y, double w,
                                         double h);
std::shared_ptr<engine::Image> qvPictureTopLeft(engine::Group* g, const std::string& path, double x, double y,
                                                double w, double h);

struct ShadowOptions {
    bool topLeft = false;  // (x, y) is the text's top-left corner rather than its centre
    double dx = 4, dy = 3;  // where the dark copy lies, right of and below the white one
};
// A title or label drawn twice: an opaque dark-brown copy under the white one, which is returned.
std::shared_ptr<engine::Text> shadowedText(engine::Group* g, const std::string& text, const std::string& font,
                                           double size, double x, double y, ShadowOptions o = {});
inline const engine::Color kShadowBrown = engine::Color::rgb(57, 39, 5);

// A module's own click: "popbutton" on channels 4, 2, 3, 5 and 6 at half volume.
std::unique_ptr<engine::ClipPlayer> makeClickPlayer(App& app);

}  // namespace QV::Classes::Old
