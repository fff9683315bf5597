/*
 * Turns the training setting into a class name, has the registry build that class and puts the
 * result in the overlay group. ActivityChooser does this work; GameController triggers it from
 * staticInit() and again whenever a question finishes. A name that is empty or not registered ends
 * the pick with nothing placed.
 */
#include "Classes/GameController.h"

#include "App.h"

#include <cctype>

namespace Classes {

engine::DisplayPtr ActivityClasses::make(const std::string& name) const {
    auto it = makers_.find(name);
    return it == makers_.end() ? nullptr : it->second();
}

// Building a chooser overwrites any training value already in the shared settings, so a choice has
// to be written after this.
ActivityChooser::ActivityChooser(App& app) : app_(app) {
    // Until something else is chosen, a pick makes the sizes activity.
    (*app_.ztSettings)["training"] = "shadowgame";
}

std::string ActivityChooser::classFor(const std::string& training, int draw) {
    static const std::map<std::string, std::string> kTable = {
        {"shapes", "Shapes"}, {"numbers", "Counting"}, {"colors", "Colors"}, {"animals", "Animals"},
        {"letters", "Letters"}, {"sizes", "Sizes"}, {"shadowgame", "Sizes"},
    };
    // A draw of 2 or 5 gives "Shapes", so it comes up twice as often as each of the other three;
    // "Counting" and "Sizes" are not in the mix. A draw outside 1 to 5 gives "".
    if (training == "all") {
        static const char* const kMixed[] = {"Letters", "Shapes", "Colors", "Animals", "Shapes"};
        return draw >= 1 && draw <= 5 ? kMixed[draw - 1] : "";
    }
    auto it = kTable.find(training);
    return it == kTable.end() ? "" : it->second;
}

int ActivityChooser::mixedDraw() const {
    // Seeded from the clock each time: two picks within one second make the same activity.
    std::mt19937 gen(static_cast<uint32_t>(app_.engine().clock().epochSeconds()));
    return std::uniform_int_distribution<int>(1, 5)(gen);
}

void ActivityChooser::decideActivity() {
    // Counted before the pick is resolved, so picks that place nothing count too.
    ++gameNumber_;
    app_.log("gameNumber in chooseActivity = " + std::to_string(gameNumber_));
    const std::string training = app_.ztSettings->getString("training");
    const bool mixed = training == "all";
    const std::string name = classFor(training, mixed ? mixedDraw() : 0);
    if (name.empty()) return;
    if (!classes_.has(name)) {
        app_.log("chooser: no activity class " + name);
        return;
    }
    auto obj = classes_.make(name);
    if (!obj) return;
    if (app_.overlayGroup) app_.overlayGroup->insert(obj);
    std::string lower = name;
    for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Replaces the instance kept earlier for the same class, so "Counting" is found under
    // "counting". Animals from a mixed pick are not kept, and instance("animals") goes on
    // returning what it did before.
    if (!(mixed && name == "Animals")) kept_[lower] = obj;
}

// The raw pointer is borrowed from kept_; a later pick of the same class can release the object
// behind it.
engine::DisplayObject* ActivityChooser::instance(const std::string& lowerName) const {
    auto it = kept_.find(lowerName);
    return it == kept_.end() ? nullptr : it->second.get();
}

void GameController::staticInit(const Params& p) {
    // Drops the earlier subscription first, as a second listener would make two picks for each
    // finished question.
    stopListening();
    bus_ = p.scene;
    group = std::make_shared<engine::Group>();
    group->isVisible = false;
    disp = p.disp ? p.disp : p.view;
    decideActivity();
    if (bus_) listen(*bus_, "onGameState", [this](const engine::Event& e) { onGameState(e); });
}

void GameController::init(const Params& p) {
    Component::init(p);
    group->isVisible = false;
}

void GameController::onGameState(const engine::Event& e) {
    if (e.phase == "questionFinished") decideActivity();
}

void ChooserComponent::decideActivity() {
    if (group) group->isVisible = true;
    chooser_.decideActivity();
}

}  // namespace Classes
