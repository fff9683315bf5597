/*
 * Owns the layer, its pages, the text files, the keys and the back end client, and moves between
 * pages. init() builds the layer and picks the first page, the load calls slide or swap in the
 * next one, and remove() takes the layer off. Back end replies use the same load calls, which do
 * nothing once the layer is closed. A leaving page is parked in leaving_ until its group is down
 * and a posted step has run. Play time and answer counts are updated by reading their file, adding
 * and writing it back.
 */
#include "quindarvelAssets/quindarvel.h"

#include "App.h"
#include "QV/Classes/Models/SecretServiceKeyStore.h"
#include "quindarvelAssets/Page.h"
#include "quindarvelAssets/Pages.h"
#include "quindarvelAssets/Readers.h"
#include "quindarvelAssets/backEnd.h"

#include <algorithm>
#include <cmath>

namespace quindarvelAssets {

namespace {
constexpr double kSlideMs = 200;
constexpr const char* kSavedTime = "savedTime.txt";
constexpr const char* kLoggedUser = "loggedUser.txt";

std::unique_ptr<QV::Classes::Models::KeyStore> defaultKeys(App& app) {
    // A file only this user may read, beside the documents. A headless run (tests,
    // benchmarks) always keeps its key there and never touches the desktop's credential
    // store, whether or not a session bus is around.
    auto own = [&] { return std::make_unique<QV::Classes::Models::FileKeyStore>(app.documentsDir() / ".quindarvel-keys"); };
    if (app.engine().headless()) return own();
    if (auto secrets = QV::Classes::Models::openSecretServiceKeyStore()) return secrets;
    return own();
}
}  // namespace

// Members are built in the order the class declares them, not the order listed here: seal_ needs
// *keys_, so keys_ must stay declared before it.
Quindarvel::Quindarvel(App& app, std::unique_ptr<QV::Classes::Models::KeyStore> keys)
    : app_(app),
      files_(app.documentsDir()),
      keys_(keys ? std::move(keys) : defaultKeys(app)),
      seal_(*keys_),
      input_(app.engine().system()),
      backEnd_(std::make_unique<BackEnd>(*this)) {
    backEnd_->retrieveReccomended();
    // Between two saves the play time exists only as the engine clock's reading, so it is written
    // when the app may be about to stop.
    systemListener_ = app.engine().system().listen("system", [this](const engine::Event& e) {
        if (e.phase == "applicationExit" || e.phase == "applicationSuspend") updateTime();
    });
}

Quindarvel::~Quindarvel() {
    // The slides' end callbacks hold a plain this, so they are cancelled before anything is taken
    // down.
    app_.engine().transitions().cancelOwner(this);
    if (mainPage_) mainPage_->removeSelf();
    if (nativeLayer_) nativeLayer_->removeSelf();
}

// Both sizes fall back to 1024 by 768 while the App has no positive size, so pages are not laid
// out at zero.
double Quindarvel::dW() const { return app_.screen.dW > 0 ? app_.screen.dW : 1024; }
double Quindarvel::dH() const { return app_.screen.dH > 0 ? app_.screen.dH : 768; }

// Tests only that the file exists; whether its password still unseals is found out in init().
bool Quindarvel::hasLoggedIn() const { return files_.exists(kLoggedUser); }

void Quindarvel::buildLayer() {
    auto& stage = app_.engine().stage();
    mainPage_ = engine::newGroup(&stage, "quindarvelLayer");
    background_ = engine::newImage(mainPage_.get(), art("background.png"), dW() / 2, dH() / 2, dW(), dH());
    background_->name = "quindarvelBackground";
    // Nothing beneath the open layer reacts.
    background_->onTouch([](const engine::TouchEvent&) { return true; });
    background_->onTap([](const engine::TouchEvent&) { return true; });
    // Added to the stage after the layer, so it lies on top. The fields are therefore not children
    // of any page group and do not move with it.
    nativeLayer_ = engine::newGroup(&stage, "quindarvelFields");
}

// Gives a page's text fields the same slide as its group. At dW 1024 a field at 300 comes in from
// 1324 to 300, and leaves with dx -1024 to -724.
void Quindarvel::moveFields(Page& page, double dx, bool into) {
    for (auto& f : page.native) {
        double home = f->x;
        if (into) {
            f->x = home + dx;
            app_.engine().transitions().to(f, {.x = home}, {.time = kSlideMs, .owner = this});
        } else {
            app_.engine().transitions().to(f, {.x = home + dx}, {.time = kSlideMs, .owner = this});
        }
    }
}

void Quindarvel::showFirst(std::shared_ptr<Page> page) {
    mainPage_->insert(page->group);
    currentPage_ = page;
    // The background is placed by its centre and the page group by its origin: at dW 1024 they run
    // from 1536 to 512 and from 1024 to 0, the same distance.
    background_->x = dW() + background_->w / 2;
    app_.engine().transitions().to(background_, {.x = dW() / 2}, {.time = kSlideMs, .owner = this});
    page->group->x = dW();
    app_.engine().transitions().to(page->group, {.x = 0.0}, {.time = kSlideMs, .owner = this});
    moveFields(*page, dW(), true);
}

void Quindarvel::init() {
    // Runs before the open test, so a call while the layer is up still saves the play time.
    updateTime();
    if (open_) return;
    buildLayer();
    if (backEnd_->parentID) {
        // Set before the load call, because slideTo() returns at once while open_ is false. A
        // parentID means a sign-in already happened in this run, so no sign-in page is needed.
        open_ = true;
        background_->x = dW() + background_->w / 2;
        app_.engine().transitions().to(background_, {.x = dW() / 2}, {.time = kSlideMs, .owner = this});
        loadRecommendedPage(true);
    } else if (hasLoggedIn()) {
        std::string login = files_.line(kLoggedUser, 0);
        auto password = seal_.unseal(files_.line(kLoggedUser, 1));
        // loginUser may load a page straight away in offline mode, so the layer must already count
        // as open.
        open_ = true;
        showFirst(signInAssets::signIn(*this));
        // A password that no longer unseals counts as no stored details: the page stays for
        // the parent to sign in by hand.
        if (password) backEnd_->loginUser({{"username", login}, {"password", *password}});
    } else {
        auto page = firstPageAssets::firstPage(*this);
        showFirst(page);
        open_ = true;
    }
}

void Quindarvel::slideTo(const Maker& make) {
    // A reply that arrives after the layer closed has no page to change.
    if (!open_ || !mainPage_) return;
    auto page = make(*this);
    mainPage_->insert(page->group);
    oldPage_ = currentPage_;
    currentPage_ = page;
    // There is no page to push out when init() comes here directly for a parent already signed in.
    if (oldPage_) {
        // The end callback keeps only a raw pointer; the entry in leaving_ keeps it valid even
        // after a further slide overwrites oldPage_.
        Page* leaving = retire(oldPage_);
        app_.engine().transitions().to(leaving->group, {.x = -dW()},
                                       {.time = kSlideMs, .onComplete = [this, leaving] { release(leaving); },
                                        .owner = this});
        moveFields(*leaving, -dW(), false);
    }
    page->group->x = dW();
    app_.engine().transitions().to(page->group, {.x = 0.0}, {.time = kSlideMs, .owner = this});
    moveFields(*page, dW(), true);
}

// No transition here: the new page stands in place at once and the old one is released in the same
// call.
void Quindarvel::swapTo(const Maker& make) {
    if (!open_ || !mainPage_) return;
    auto page = make(*this);
    mainPage_->insert(page->group);
    oldPage_ = currentPage_;
    currentPage_ = page;
    if (oldPage_) release(retire(oldPage_));
}

Page* Quindarvel::retire(const std::shared_ptr<Page>& page) {
    leaving_.push_back(page);
    return page.get();
}

void Quindarvel::release(Page* page) {
    page->removeGroup();
    // The page goes at the next frame, outside the touch, timer or transition that is
    // running now and may belong to it.
    app_.engine().post([this, page] {
        // Erases all entries of this page, as remove() can park a page that slideTo() had already
        // parked.
        std::erase_if(leaving_, [page](const std::shared_ptr<Page>& p) { return p.get() == page; });
    });
}

void Quindarvel::loadSignIn() { slideTo(signInAssets::signIn); }
void Quindarvel::loadSignUp() { slideTo(signUpAssets::signUp); }
void Quindarvel::loadAddChild() { slideTo(addChildAssets::addChild); }
void Quindarvel::loadAccountPage(bool animate) {
    animate ? slideTo(accountAssets::account) : swapTo(accountAssets::account);
}
void Quindarvel::loadRecommendedPage(bool animate) {
    animate ? slideTo(reccomendedAssets::reccomended) : swapTo(reccomendedAssets::reccomended);
}
void Quindarvel::loadStatsPage(bool animate) {
    animate ? slideTo(statsAssets::stats) : swapTo(statsAssets::stats);
}

void Quindarvel::remove() {
    if (!mainPage_) return;
    input_.setFocus(nullptr);
    // The fields are not children of the layer, so they are taken away now instead of sliding out
    // with it.
    if (currentPage_) removeNativeObjects(*currentPage_);
    if (oldPage_) removeNativeObjects(*oldPage_);
    open_ = false;
    // The groups move into locals and the members are cleared, so init() can build a new layer
    // while this one is still sliding out.
    auto layer = mainPage_;
    auto fields = nativeLayer_;
    Page* current = currentPage_ ? retire(currentPage_) : nullptr;
    Page* old = oldPage_ ? retire(oldPage_) : nullptr;
    mainPage_.reset();
    nativeLayer_.reset();
    background_.reset();
    currentPage_.reset();
    oldPage_.reset();
    app_.engine().transitions().to(layer, {.x = -dW()},
                                   {.time = kSlideMs,
                                    .onComplete =
                                        [this, layer, fields, current, old] {
                                            if (current) release(current);
                                            // The same page must not be released twice in this
                                            // callback.
                                            if (old && old != current) release(old);
                                            layer->removeAll();
                                            layer->removeSelf();
                                            if (fields) fields->removeSelf();
                                        },
                                    .owner = this});
}

Quindarvel::PlayTime Quindarvel::updateTime() {
    long long run = static_cast<long long>(std::floor(app_.engine().clock().nowMs() / 1000.0));
    std::string fault;
    // No text and an empty fault means there is no file yet, which counts as a total of 0; a fault
    // means the file is there but can't be used.
    auto raw = files_.readRaw(kSavedTime, &fault);
    readers::SavedTime saved;
    if (raw)
        saved = readers::readSavedTime(*raw);
    else if (fault.empty())
        saved.seconds = 0;  // no file yet
    else
        saved.fault = fault;
    if (!saved.seconds) {
        // A total that cannot be read is left as it is, and no second is counted against it.
        app_.log("quindarvel: " + std::string(kSavedTime) + " of the wrong shape (" + saved.fault + "), nothing changed");
        // counted_ is left alone too, so these seconds are added by the first later call that can
        // read the total.
        return {};
    }
    // run counts from the clock's start and counted_ is the part already saved: 100 saved, run 50
    // and counted_ 20 give 130.
    long long total = *saved.seconds + run - counted_;
    counted_ = run;
    files_.write(kSavedTime, {std::to_string(total)});
    if (total < 0) total = 0;
    // 7384 seconds give 2 hours and 3 minutes; the odd seconds are dropped.
    return {total / 3600, (total / 60) % 60};
}

// Nothing returned can mean no counts yet or a file that can't be read. wrongShape tells them
// apart, and updateStat needs that to avoid writing over the second kind.
std::optional<readers::Counts> Quindarvel::readStat(const std::string& id, bool* wrongShape) {
    if (wrongShape) *wrongShape = false;
    if (!TextFiles::isPlainName(id)) return std::nullopt;
    std::string name = id + ".txt", fault;
    if (!files_.exists(name)) return std::nullopt;
    auto raw = files_.readRaw(name, &fault);
    auto counts = raw ? readers::readCounts(*raw) : readers::CountsRead{std::nullopt, fault};
    if (!counts.counts) {
        app_.log("quindarvel: " + name + " of the wrong shape (" + counts.fault + "), nothing changed");
        if (wrongShape) *wrongShape = true;
    }
    return counts.counts;
}

void Quindarvel::updateStat(const Stat& stat) {
    if (!stat.id || !stat.corrects || !stat.total) return;
    // An id that is not a plain name never becomes a file name.
    if (!TextFiles::isPlainName(*stat.id)) return;
    // Negative or too large input is dropped whole, not clamped, before it is added to the stored
    // counts.
    if (*stat.corrects < 0 || *stat.total < 0 || *stat.corrects > readers::kMaxCount ||
        *stat.total > readers::kMaxCount)
        return;
    bool wrongShape = false;
    auto old = readStat(*stat.id, &wrongShape);
    if (wrongShape) return;
    long long corrects = *stat.corrects, total = *stat.total;
    // 3 of 5 on top of a stored 10 of 20 is saved as 13 and 25; without a stored file the new
    // counts are saved alone.
    if (old) {
        corrects += old->right;
        total += old->total;
    }
    // The sums are capped, so a count at the top stays at kMaxCount instead of growing past it.
    corrects = std::min(corrects, readers::kMaxCount);
    total = std::min(total, readers::kMaxCount);
    files_.write(*stat.id + ".txt", {std::to_string(corrects), std::to_string(total)});
}

}  // namespace quindarvelAssets

// The first call builds the router, whose constructor already sends the feed request. The deleter
// is given here, where Quindarvel is a complete type.
quindarvelAssets::Quindarvel& App::quindarvel() {
    if (!quindarvel_)
        quindarvel_ = {new quindarvelAssets::Quindarvel(*this), [](quindarvelAssets::Quindarvel* q) { delete q; }};
    return *quindarvel_;
}
