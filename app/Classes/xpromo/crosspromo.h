#pragma once
// Not loaded by the running app; the cross-promotion loader: fetches the maker's feed of its other apps, downloads the
// thirteen pictures of this app's entry and keeps them, with their names, places and links,
// in the box "crosspromo" that the cross-promotion pop-up shows.
#include "Classes/xpromo/PromoFetch.h"
#include "engine/store/Box.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class App;

namespace Classes::xpromo {

class crosspromo {
public:
    static constexpr int kPictures = 13;
    static constexpr const char* kFeedPath = "/crosspromo/crosspromo-gplay.json";
    static constexpr const char* kFeedFile = "crosspromo.txt";

    explicit crosspromo(App& app);

    // What loading the module does: opens the box (with what it kept before), takes the
    // app's number and fetches the feed again. A load under way is dropped first.
    void load();

    engine::Box& box() { return *crossPromo_; }
    int appID() const { return appID_; }
    // A feed or a picture is still on its way.
    bool busy() const { return fetch_.busy(); }

    // The picture file of picture i: "ad-" i ".png".
    static std::string pictureFile(int i);

    // What a feed entry says of picture i, read through checked accessors.
    struct Picture {
        // The address to download; absent when it is missing, not a text or empty.
        std::optional<std::string> downloadURL;
        // The box keys the picture writes once it has arrived: "image" i and the four copied
        // from the entry; a copied key whose entry value is missing or of the wrong type is
        // null (no value in the box).
        engine::Json keys = engine::Json::object();
        // One line per entry value of the wrong type, which is left out.
        std::vector<std::string> problems;
    };
    static Picture readPicture(const engine::Json& entry, int i);
    // The entry of appID in a feed, when the feed is an object and the entry one too.
    static const engine::Json* entryOf(const engine::Json& feed, int appID);

private:
    void fill(const engine::Json& entry);
    void nextPicture(int i);
    void writeKeys(int i);

    App& app_;
    PromoFetch fetch_;
    std::unique_ptr<engine::Box> crossPromo_;
    int appID_ = 1;
    engine::Json entry_;
};

}  // namespace Classes::xpromo
