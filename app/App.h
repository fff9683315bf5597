#pragma once
// One run of the app: the engine, the buses `app` and `QV`, the settings record, the services
// brought up at start-up, the screen globals and a seedable random generator. Components
// reach it through the App& they are set up with; tests build as many as they like.
#include "config.h"
#include "engine/core/Engine.h"
#include "engine/event/Bus.h"
#include "engine/store/Box.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Classes::Ads { class AdController; }
namespace quindarvelAssets { class Quindarvel; }
namespace Classes::Utils {
class Days;
class SecondsTracker;
class Database;
class Sound;
class GameAnalytics;
class Performance;
class RateMe;
}

// The app's folder under the user's data and cache folders.
inline constexpr const char* kAppFolder = "pemdor-grade3";

struct AppOptions {
    engine::EngineOptions engine;
    AppConfig config;
    uint32_t seed = 0;  // 0: seeded from the clock
};

// The screen globals: viewable and content sizes of the stage.
struct ScreenGlobals {
    double _W = 0, _H = 0, dW = 0, dH = 0;
};

class App {
public:
    explicit App(AppOptions opt);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the start-up sequence once and opens the main menu.
    void start();

    engine::Engine& engine() { return *engine_; }
    engine::Timers& timers() { return engine_->timers(); }
    engine::Transitions& transitions() { return engine_->transitions(); }
    engine::SceneManager& scenes() { return engine_->scenes(); }
    void log(const std::string& line) { engine_->log().log(line); }
    std::mt19937& random() { return rng_; }
    // Starts the random numbers again from seed.
    void reseed(uint32_t seed) { rng_.seed(seed); }
    // A whole number from lo to hi, both included.
    int randomInt(int lo, int hi);
    const AppConfig& config() const { return config_; }
    const std::filesystem::path& documentsDir() { return engine_->platform().documentsDir(); }
    // The box of that id in the documents folder, loaded; a save of it that fails is tried
    // again at the next chance and at exit.
    std::unique_ptr<engine::Box> openBox(const std::string& id);

    // The buses: app-wide events, and the second group on which nothing listens.
    engine::Bus app{"app"};
    engine::Bus QV{"QV"};
    // The display group `app`: parent of the service components, never on the stage.
    engine::GroupPtr appGroup = std::make_shared<engine::Group>();

    std::unique_ptr<engine::Box> ztSettings;
    // Plain record of day keys until the family area binds it to its box.
    std::unique_ptr<engine::Box> qvSettings = std::make_unique<engine::Box>("qvSettings");
    bool PROD_MODE = false;
    ScreenGlobals screen;

    // What start-up brought up, in order.
    const std::vector<std::string>& startupSteps() const { return startupSteps_; }
    void noteStartupStep(const std::string& step) { startupSteps_.push_back(step); }

    // The layer groups of the menu scene on screen (main menu, subject menu, settings).
    engine::Group* backGroup = nullptr;
    engine::Group* midGroup = nullptr;
    engine::Group* overlayGroup = nullptr;

    Classes::Ads::AdController* adController() { return adController_.get(); }
    Classes::Utils::Days* days() { return days_.get(); }
    Classes::Utils::SecondsTracker* secondsTracker() { return secondsTracker_.get(); }
    Classes::Utils::Database* database() { return database_.get(); }
    Classes::Utils::Sound* sound() { return sound_.get(); }
    Classes::Utils::GameAnalytics* gameAnalytics() { return gameAnalytics_.get(); }
    Classes::Utils::RateMe* rateMe() { return rateMe_.get(); }

    // The one record of State that a module keeps for all its instances in this run (the
    // character's busy flag, say), made empty at its first use.
    template <class State>
    State& moduleState() {
        auto& slot = moduleStates_[std::type_index(typeid(State))];
        if (!slot) slot = std::make_shared<State>();
        return *std::static_pointer_cast<State>(slot);
    }

    // Today's day stamp by the app's clock.
    int64_t today();

    // The second family front end's page router, made at its first use.
    quindarvelAssets::Quindarvel& quindarvel();

private:
    void registerScenes();

    AppConfig config_;
    std::unique_ptr<engine::Engine> engine_;
    std::mt19937 rng_;
    std::vector<std::string> startupSteps_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> moduleStates_;
    bool started_ = false;

    std::unique_ptr<Classes::Ads::AdController> adController_;
    std::unique_ptr<Classes::Utils::RateMe> rateMe_;
    std::unique_ptr<Classes::Utils::Performance> performance_;
    std::unique_ptr<Classes::Utils::Days> days_;
    std::unique_ptr<Classes::Utils::SecondsTracker> secondsTracker_;
    std::unique_ptr<Classes::Utils::Database> database_;
    std::unique_ptr<Classes::Utils::Sound> sound_;
    std::unique_ptr<Classes::Utils::GameAnalytics> gameAnalytics_;
    // Last, so it goes first: its pages lie on the stage and use the services above. Its
    // deleter comes with it from the front end's own source, so that nothing on the running
    // app's path needs the front end's headers.
    std::unique_ptr<quindarvelAssets::Quindarvel, void (*)(quindarvelAssets::Quindarvel*)> quindarvel_{nullptr,
                                                                                                     nullptr};
};
