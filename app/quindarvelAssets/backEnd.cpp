#include "quindarvelAssets/backEnd.h"

#include "App.h"
#include "engine/net/Http.h"
#include "quindarvelAssets/quindarvel.h"

#include <nlohmann/json.hpp>

namespace quindarvelAssets {

namespace {
using Json = nlohmann::json;
using Ordered = nlohmann::ordered_json;

constexpr const char* kLoggedUser = "loggedUser.txt";
constexpr const char* kRegisterUser = "registerUser.txt";
constexpr const char* kChild = "childRegistered.txt";
constexpr const char* kFeed = "reccomendedData.txt";

std::string param(const BackEnd::Params& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? std::string() : it->second;
}

// The reply as JSON, when it is a 2xx answer whose body parses; a server error, a refused
// port or a timeout is never read as data.
std::optional<Json> parsed(const engine::HttpReply& r) {
    if (!r.ok()) return std::nullopt;
    Json j = Json::parse(r.body, nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return j;
}

// A member as text: strings as they are, numbers in decimal; "" when absent or null.
std::string text(const Json& j, const std::string& key) {
    if (!j.is_object() || !j.contains(key)) return "";
    const Json& v = j[key];
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    return v.dump();
}

bool hasMember(const Json& j, const std::string& key) {
    return j.is_object() && j.contains(key) && !j[key].is_null() && text(j, key) != "";
}
}  // namespace

std::string BackEnd::url(const std::string& path) const { return router_.app().config().qvBackEndBase + path; }

void BackEnd::nextAfterSignIn() {
    if (router_.files().exists(kChild))
        router_.loadRecommendedPage(true);
    else
        getChild();
}

void BackEnd::loginUser(const Params& params) {
    if (offlineMODE) {
        router_.files().exists(kChild) ? router_.loadAccountPage(true) : router_.loadAddChild();
        return;
    }
    std::string login = params.count("email") ? param(params, "email") : param(params, "username");
    std::string password = param(params, "password");
    Ordered body = {{"email", login}, {"passWord", password}};
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.method = "POST";
    req.url = url("/user/login");
    req.headers = {{"Content-Type", "application/json"}};
    req.body = body.dump();
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, login, password, &app](const engine::HttpReply& r) {
        // The reply may carry account data: the log says only what became of it.
        auto j = parsed(r);
        bool ok = j && j->is_object() && hasMember(*j, "userId");
        app.log(std::string("LOGIN USER ") + (ok ? "succeeded" : "failed"));
        if (!ok) {
            app.engine().alerts().show(
                "Login Error", "Couldn't Login the user. Please check your internet connection or try later on.", {"OK"});
            return;
        }
        parentID = text(*j, "userId");
        getUser(password);
        if (auto sealed = router_.seal().seal(password)) router_.files().write(kLoggedUser, {login, *sealed});
        nextAfterSignIn();
    });
}

void BackEnd::registerUser(const Params& params) {
    if (offlineMODE) {
        router_.files().exists(kChild) ? router_.loadAccountPage(true) : router_.loadAddChild();
        return;
    }
    Params copy = params;
    std::string user = param(params, "username"), email = param(params, "email"), password = param(params, "password");
    Ordered body = {{"userName", user}, {"email", email}, {"passWord", password}};
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.method = "POST";
    req.url = url("/user/register");
    req.headers = {{"Content-Type", "application/json"}};
    req.body = body.dump();
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, copy, user, email, password, &app](const engine::HttpReply& r) {
        auto j = parsed(r);
        if (j && hasMember(*j, "_id")) {
            parentID = text(*j, "_id");
            if (auto sealed = router_.seal().seal(password)) {
                router_.files().write(kRegisterUser, {user, email, *sealed});
                router_.files().write(kLoggedUser, {email, *sealed});
            }
            nextAfterSignIn();
        } else if (j && text(*j, "error") == "UserNameExists") {
            loginUser(copy);
        } else {
            app.engine().alerts().show(
                "Registration Error",
                "Couldn't register the user. Please check your internet connection or try later on.", {"OK"});
        }
    });
}

void BackEnd::registerChild(const Params& params) {
    std::string name = param(params, "childName"), birthday = param(params, "birthday");
    std::string avatar = param(params, "avatar");
    if (avatar.empty()) avatar = "1";
    if (offlineMODE) {
        router_.files().write(kChild, {name, birthday, avatar});
        router_.loadAccountPage();
        return;
    }
    Ordered body = {{"parentId", parentID.value_or("")}, {"childName", name}, {"birthday", birthday},
                    {"avatarId", avatar}};
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.method = "POST";
    req.url = url("/child/add");
    req.headers = {{"Content-Type", "application/json"}};
    req.body = body.dump();
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, name, birthday, avatar, &app](const engine::HttpReply& r) {
        auto j = parsed(r);
        if (j && hasMember(*j, "_id")) {
            app.engine().alerts().show("Child registered", "Succesfully registered the child", {"OK"});
            router_.files().write(kChild, {name, birthday, avatar});
            router_.loadRecommendedPage(true);
        } else {
            app.engine().alerts().show(
                "Registration Error",
                "Couldn't register the child. Please check your internet connection or try later on.", {"OK"});
        }
    });
}

void BackEnd::getUser(const std::string& password) {
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.url = url("/user/get/?userId=" + engine::Http::encode(parentID.value_or("")));
    router_.app().engine().http().request(std::move(req), [this, password](const engine::HttpReply& r) {
        auto j = parsed(r);
        if (!j || !hasMember(*j, "_id")) return;
        if (auto sealed = router_.seal().seal(password))
            router_.files().write(kRegisterUser, {text(*j, "userName"), text(*j, "email"), *sealed});
    });
}

void BackEnd::getChild() {
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.url = url("/child/list?userId=" + engine::Http::encode(parentID.value_or("")));
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, &app](const engine::HttpReply& r) {
        auto j = parsed(r);
        bool error = !j || (j->is_object() && j->contains("error")) || !(j->is_array() || j->is_object());
        if (error) {
            app.engine().alerts().show("Error", "Can't retrieve child data", {"OK"});
            return;
        }
        if (j->is_array() && !j->empty()) {
            const Json& child = j->back();
            std::string avatar = text(child, "avatarId");
            if (avatar.empty()) avatar = "1";
            router_.files().write(kChild, {text(child, "childName"), text(child, "birthday"), avatar});
            router_.loadRecommendedPage(true);
        } else {
            router_.loadAddChild();
        }
    });
}

void BackEnd::download(const std::string& name) {
    App& app = router_.app();
    if (!TextFiles::isPlainName(name)) return;
    engine::HttpRequest req;
    req.url = app.config().qvFeedBase + "/recommendation/appicons/" + engine::Http::encode(name);
    // The engine writes a temporary file and renames it only on a 2xx answer, so a good
    // cached picture is never replaced by an error page.
    req.downloadTo = app.engine().platform().cachesDir() / name;
    req.maxReplyBytes = engine::kPictureLimitBytes;
    app.engine().http().request(std::move(req), [&app](const engine::HttpReply& r) {
        if (!r.ok()) app.log("Network error - download failed");
    });
}

void BackEnd::retrieveReccomended() {
    App& app = router_.app();
    bool android = app.engine().platform().systemName() == "Android";
    app.engine().analytics().logEvent(android ? "Android Feed Called" : "iOS Feed Called");
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.url = app.config().qvFeedBase +
              (android ? "/recommendation/recommendationfeedandroid.json" : "/recommendation/recommendationfeed.json");
    app.engine().http().request(std::move(req), [this, &app](const engine::HttpReply& r) {
        auto j = parsed(r);
        // Only a feed object replaces the saved one.
        if (!j || !j->is_object()) return;
        router_.files().writeRaw(kFeed, r.body);
        auto caches = app.engine().platform().cachesDir();
        if (j->contains("AppsFeed") && (*j)["AppsFeed"].is_object()) {
            const Json& apps = (*j)["AppsFeed"];
            for (int i = 1;; ++i) {
                auto key = "app" + std::to_string(i);
                if (!apps.contains(key)) break;
                std::string icon = text(apps[key], "iconUrl");
                if (icon.empty() || !TextFiles::isPlainName(icon)) continue;
                std::error_code ec;
                if (std::filesystem::is_regular_file(caches / icon, ec)) continue;
                app.log("icloud off " + icon);
                download(icon);
            }
        }
        if (j->contains("metaSettings") && (*j)["metaSettings"].is_object()) {
            const Json& meta = (*j)["metaSettings"];
            for (const char* block : {"accBlock1", "accBlock2", "statsBlock1", "statsBlock2"}) {
                if (!meta.contains(block)) continue;
                std::string image = text(meta[block], "imageUrl");
                if (!image.empty()) download(image);
            }
        }
    });
}

}  // namespace quindarvelAssets
