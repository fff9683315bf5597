#pragma once
// Not loaded by the running app; the sign-up promotion loader: fetches the maker's sign-up promotion feed and downloads the
// three pictures (backdrop, join and no buttons) that its first record names.
#include "Classes/xpromo/PromoFetch.h"

#include <optional>
#include <string>

class App;

namespace Classes {

class qvpromo {
public:
    static constexpr const char* kFeedPath = "/recommendation/popup/popup.json";
    static constexpr const char* kFeedFile = "latest.txt";

    explicit qvpromo(App& app);
    // What loading the module does: fetches the feed again (a load under way is dropped).
    void load();
    bool busy() const { return fetch_.busy(); }

    // The records of a feed: the elements of its array that are objects; others are skipped.
    struct Records {
        size_t count = 0;
        size_t skipped = 0;
        const engine::Json* first = nullptr;
    };
    static Records recordsOf(const engine::Json& feed);
    // A picture's address in a record: a text that is not empty.
    static std::optional<std::string> addressOf(const engine::Json& record, const char* key);

private:
    void nextPicture(size_t k);

    App& app_;
    xpromo::PromoFetch fetch_;
    engine::Json record_;
};

}  // namespace Classes
