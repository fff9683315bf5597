#pragma once
// Not loaded by the running app; the pre-school activity chooser: from ztSettings.training it picks one of six activity
// classes (letters, shapes, colours, animals, counting, sizes) and places a new question of
// it in the current overlay layer. Only classes entered in its registry exist; a pick of any
// other class places nothing.
#include "Classes/Component.h"

#include <functional>
#include <map>
#include <random>
#include <string>

namespace Classes {

// The activity classes the chooser can make: name ("Letters", "Shapes", ...) → a maker that
// builds one question and returns its display object.
class ActivityClasses {
public:
    using Maker = std::function<engine::DisplayPtr()>;
    void add(const std::string& name, Maker make) { makers_[name] = std::move(make); }
    bool has(const std::string& name) const { return makers_.count(name) > 0; }
    engine::DisplayPtr make(const std::string& name) const;

private:
    std::map<std::string, Maker> makers_;
};

// The pick shared by both choosers.
class ActivityChooser {
public:
    explicit ActivityChooser(App& app);

    // The class a value of ztSettings.training names, "" for none. draw is the mixed pick's
    // number in [1, 5].
    static std::string classFor(const std::string& training, int draw);
    // The mixed pick's number, from a generator seeded afresh with the clock's whole seconds.
    int mixedDraw() const;

    // Counts the pick, then makes and places what ztSettings.training names.
    void decideActivity();

    ActivityClasses& classes() { return classes_; }
    int gameNumber() const { return gameNumber_; }
    // The instance kept for a class (under its lower-case name), or null.
    engine::DisplayObject* instance(const std::string& lowerName) const;

private:
    App& app_;
    ActivityClasses classes_;
    int gameNumber_ = 0;
    std::map<std::string, engine::DisplayPtr> kept_;
};

// What both choosers share: a component that shows its group and makes the pick when asked.
class ChooserComponent : public Component {
public:
    explicit ChooserComponent(App& app) : Component(app), chooser_(app) {}
    void decideActivity();

    ActivityChooser& chooser() { return chooser_; }

private:
    ActivityChooser chooser_;
};

// The chooser that picks when set up with staticInit and again at each "questionFinished".
class GameController : public ChooserComponent {
public:
    using ChooserComponent::ChooserComponent;
    void staticInit(const Params& p);
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;
};

}  // namespace Classes
