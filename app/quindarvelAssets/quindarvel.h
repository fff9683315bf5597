#pragma once
// Not loaded by the running app; the page router of the second family front end: one full-screen layer over the stage that
// shows one page at a time, slides pages in and out, keeps the play-time total and the answer
// counts, and says whether a parent ever signed in on this device. One per App, made at the
// front end's first use.
#include "engine/display/Display.h"
#include "engine/event/Bus.h"
#include "engine/ui/TextField.h"
#include "quindarvelAssets/PasswordSeal.h"
#include "quindarvelAssets/Readers.h"
#include "quindarvelAssets/TextFiles.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class App;

namespace quindarvelAssets {

class BackEnd;
class Page;

class Quindarvel {
public:
    // Asks for the recommendation feed and starts counting play time at exit and suspend.
    // The key store keeps the key that seals stored passwords; none: the platform's store.
    explicit Quindarvel(App& app, std::unique_ptr<QV::Classes::Models::KeyStore> keys = nullptr);
    ~Quindarvel();

    void init();
    void loadSignIn();
    void loadSignUp();
    void loadAddChild();
    void loadAccountPage(bool animate = false);
    void loadRecommendedPage(bool animate = false);
    void loadStatsPage(bool animate = false);
    void remove();
    bool hasLoggedIn() const;

    struct PlayTime {
        long long hours = 0, minutes = 0;
    };
    PlayTime updateTime();
    struct Stat {
        std::optional<std::string> id;
        std::optional<long long> corrects, total;
    };
    void updateStat(const Stat& stat);
    // The answer counts of a stat's file; none when it is missing or of the wrong shape (then
    // logged once, and `wrongShape` set).
    std::optional<readers::Counts> readStat(const std::string& id, bool* wrongShape = nullptr);

    App& app() { return app_; }
    BackEnd& backEnd() { return *backEnd_; }
    TextFiles& files() { return files_; }
    PasswordSeal& seal() { return seal_; }
    engine::TextInput& input() { return input_; }
    bool isOpen() const { return open_; }
    engine::Group* layer() { return mainPage_.get(); }
    // Where the pages' text fields float, above the layer.
    engine::Group* nativeLayer() { return nativeLayer_.get(); }
    Page* currentPage() { return currentPage_.get(); }
    double dW() const;
    double dH() const;
    // The password of a sealed line, or nothing.
    std::optional<std::string> unsealLine(const std::string& line) { return seal_.unseal(line); }

private:
    using Maker = std::function<std::shared_ptr<Page>(Quindarvel&)>;
    void buildLayer();
    void showFirst(std::shared_ptr<Page> page);
    void slideTo(const Maker& make);
    void swapTo(const Maker& make);
    void moveFields(Page& page, double dx, bool into);
    // Keeps a page that left alive until release() has taken it down.
    Page* retire(const std::shared_ptr<Page>& page);
    void release(Page* page);

    App& app_;
    TextFiles files_;
    std::unique_ptr<QV::Classes::Models::KeyStore> keys_;
    PasswordSeal seal_;
    engine::TextInput input_;
    std::unique_ptr<BackEnd> backEnd_;
    engine::GroupPtr mainPage_, nativeLayer_;
    std::shared_ptr<engine::Image> background_;
    std::shared_ptr<Page> currentPage_, oldPage_;
    std::vector<std::shared_ptr<Page>> leaving_;
    bool open_ = false;
    long long counted_ = 0;
    engine::ListenerHandle systemListener_;
};

}  // namespace quindarvelAssets
