/*
 * Sends the account, child and feed requests and acts on each answer inside its callback, so a
 * call usually returns before anything has changed. Sign-in and registration set parentID first,
 * because the user and child look-ups put it in their address, then store the sealed password and
 * go on to the child step. Replies pass through the readers, and their result decides whether
 * files are written, an alert is shown or the router is asked for a page. In offline mode sign-in,
 * registration and adding a child skip the network and go straight to a page.
 */
#include "quindarvelAssets/backEnd.h"

#include "App.h"
#include "engine/net/Http.h"
#include "quindarvelAssets/quindarvel.h"

#include "quindarvelAssets/Readers.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace quindarvelAssets {

namespace {
using Ordered = nlohmann::ordered_json;
namespace rd = readers;

// Line order is part of each file's format: login and sealed password here; user name, email and
// sealed password in the next; child name, birthday and avatar in the third. The router's init()
// reads this one back by line number.
constexpr const char* kLoggedUser = "loggedUser.txt";
constexpr const char* kRegisterUser = "registerUser.txt";
constexpr const char* kChild = "childRegistered.txt";
// Written with writeRaw as the reply came, unlike the three line files above.
constexpr const char* kFeed = "reccomendedData.txt";

// A missing key reads as an empty string, so callers can't tell an absent field from a blank one;
// registerChild gives both the same default avatar.
std::string param(const BackEnd::Params& p, const std::string& key) {
    auto it = p.find(key);
    return it == p.end() ? std::string() : it->second;
}

// A request for one of the back end's JSON answers, read up to the reply limit.
engine::HttpRequest jsonRequest(std::string url) {
    engine::HttpRequest req;
    req.maxReplyBytes = engine::kReplyLimitBytes;
    req.url = std::move(url);
    return req;
}

// The same with body posted as JSON.
engine::HttpRequest jsonPost(std::string url, const Ordered& body) {
    // Built on the plain request, so the reply limit set there holds for posts too.
    engine::HttpRequest req = jsonRequest(std::move(url));
    req.method = "POST";
    req.headers = {{"Content-Type", "application/json"}};
    // ordered_json keeps the keys in the order the caller listed them; dump() throws if a string
    // is not valid UTF-8.
    req.body = body.dump();
    return req;
}

// The body of a 2xx answer; a server error, a refused port or a timeout is never read as data.
std::string_view replyBody(const engine::HttpReply& r) { return r.ok() ? std::string_view(r.body) : std::string_view(); }
}  // namespace

// Only logs; the caller still has to stop or show its alert. Callers test r.ok() first, so a
// failed request, whose body is read as empty, is not reported as a reply of the wrong shape.
void BackEnd::wrongShape(const std::string& what, const std::string& fault) {
    router_.app().log("quindarvel: " + what + " of the wrong shape (" + fault + "), nothing changed");
}

// Nothing is added between base and path, and query values must already be encoded, as getUser and
// getChild do.
std::string BackEnd::url(const std::string& path) const { return router_.app().config().qvBackEndBase + path; }

// The child file stands for a child already known on this device: with it the recommended page
// slides in at once, without it getChild asks the back end and picks the page from the answer.
void BackEnd::nextAfterSignIn() {
    if (router_.files().exists(kChild))
        router_.loadRecommendedPage(true);
    else
        getChild();
}

// Takes an email or a username; the email wins whenever its key is present, even if blank. Either
// one is sent under the "email" key, which is how init() can pass the stored login as "username".
void BackEnd::loginUser(const Params& params) {
    // Offline, parentID and the files stay as they are, and the child file alone picks between the
    // account page and the child form.
    if (offlineMODE) {
        router_.files().exists(kChild) ? router_.loadAccountPage(true) : router_.loadAddChild();
        return;
    }
    std::string login = params.count("email") ? param(params, "email") : param(params, "username");
    std::string password = param(params, "password");
    Ordered body = {{"email", login}, {"passWord", password}};
    engine::HttpRequest req = jsonPost(url("/user/login"), body);
    App& app = router_.app();
    // login and password are captured by value, as the caller's params may be gone when the reply
    // arrives.
    app.engine().http().request(std::move(req), [this, login, password, &app](const engine::HttpReply& r) {
        // The reply may carry account data: the log says only what became of it.
        auto reply = rd::readLoginReply(replyBody(r));
        // The request's own failure is tested before the reader's fault, since a failed request
        // has no body worth judging.
        if (!r.ok())
            app.log("LOGIN USER failed");
        else if (!reply.fault.empty())
            app.log("LOGIN USER failed: reply of the wrong shape (" + reply.fault + "), nothing changed");
        else
            app.log(std::string("LOGIN USER ") + (reply.userId ? "succeeded" : "failed"));
        if (!reply.userId) {
            app.engine().alerts().show(
                "Login Error", "Couldn't Login the user. Please check your internet connection or try later on.", {"OK"});
            return;
        }
        // Must come before getUser and getChild: both put parentID in their query and would send
        // an empty userId without it.
        parentID = *reply.userId;
        getUser(password);
        // If sealing gives nothing, the stored login stays as it was and the sign-in still goes on
        // for this run.
        if (auto sealed = router_.seal().seal(password)) router_.files().write(kLoggedUser, {login, *sealed});
        nextAfterSignIn();
    });
}

void BackEnd::registerUser(const Params& params) {
    if (offlineMODE) {
        router_.files().exists(kChild) ? router_.loadAccountPage(true) : router_.loadAddChild();
        return;
    }
    // Kept whole for the callback, which may hand it on to loginUser.
    Params copy = params;
    std::string user = param(params, "username"), email = param(params, "email"), password = param(params, "password");
    Ordered body = {{"userName", user}, {"email", email}, {"passWord", password}};
    engine::HttpRequest req = jsonPost(url("/user/register"), body);
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, copy, user, email, password, &app](const engine::HttpReply& r) {
        auto reply = rd::readRegisterReply(replyBody(r));
        if (r.ok() && !reply.fault.empty()) wrongShape("registration reply", reply.fault);
        if (reply.id) {
            parentID = *reply.id;
            if (auto sealed = router_.seal().seal(password)) {
                // The sealed text serves both files. The second one gets the email as its login,
                // so the next init() signs in by email.
                router_.files().write(kRegisterUser, {user, email, *sealed});
                router_.files().write(kLoggedUser, {email, *sealed});
            }
            nextAfterSignIn();
        } else if (reply.userNameExists) {
            // A user name already taken turns the registration into a sign-in with the same
            // fields, and loginUser then prefers the email.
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
    // Absent or blank, the avatar becomes "1", so both the request and the file's third line have
    // a value.
    if (avatar.empty()) avatar = "1";
    // Offline the child file is the whole registration, and the account page is swapped in without
    // a slide.
    if (offlineMODE) {
        router_.files().write(kChild, {name, birthday, avatar});
        router_.loadAccountPage();
        return;
    }
    Ordered body = {{"parentId", parentID.value_or("")}, {"childName", name}, {"birthday", birthday},
                    {"avatarId", avatar}};
    engine::HttpRequest req = jsonPost(url("/child/add"), body);
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, name, birthday, avatar, &app](const engine::HttpReply& r) {
        auto reply = rd::readChildAddReply(replyBody(r));
        if (r.ok() && !reply.fault.empty()) wrongShape("child reply", reply.fault);
        // The child file is written only once an id has come back, so a failed request leaves no
        // child that nextAfterSignIn would take as registered.
        if (reply.id) {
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

// Fetches the parent record just to fill the register file with the user name and email; the
// password comes from the caller. A failure shows no alert and leaves that file alone, so the
// sign-in is not held up.
void BackEnd::getUser(const std::string& password) {
    engine::HttpRequest req = jsonRequest(url("/user/get/?userId=" + engine::Http::encode(parentID.value_or(""))));
    router_.app().engine().http().request(std::move(req), [this, password](const engine::HttpReply& r) {
        auto reply = rd::readParentReply(replyBody(r));
        if (r.ok() && !reply.fault.empty()) wrongShape("parent record", reply.fault);
        if (!reply.parent) return;
        if (auto sealed = router_.seal().seal(password))
            router_.files().write(kRegisterUser, {reply.parent->userName, reply.parent->email, *sealed});
    });
}

void BackEnd::getChild() {
    engine::HttpRequest req = jsonRequest(url("/child/list?userId=" + engine::Http::encode(parentID.value_or(""))));
    App& app = router_.app();
    app.engine().http().request(std::move(req), [this, &app](const engine::HttpReply& r) {
        auto reply = rd::readChildListReply(replyBody(r));
        if (r.ok() && !reply.fault.empty()) wrongShape("child list", reply.fault);
        // Having no child is a normal answer and opens the child form; a failed look-up shows an
        // alert and leaves the current page up.
        switch (reply.kind) {
            case rd::ChildListReply::Kind::Child: {
                const auto& c = reply.child;
                router_.files().write(kChild, {c.childName, c.birthday, c.avatar});
                router_.loadRecommendedPage(true);
                break;
            }
            case rd::ChildListReply::Kind::NoChild: router_.loadAddChild(); break;
            case rd::ChildListReply::Kind::Failed:
                app.engine().alerts().show("Error", "Can't retrieve child data", {"OK"});
                break;
        }
    });
}

void BackEnd::download(const std::string& name) {
    App& app = router_.app();
    // The name becomes both a file name in the caches folder and the last part of the address, so
    // one that is not plain is dropped before either use.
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
    // Any system other than "Android", a desktop included, gets the iOS event and the iOS feed.
    bool android = app.engine().platform().systemName() == "Android";
    app.engine().analytics().logEvent(android ? "Android Feed Called" : "iOS Feed Called");
    engine::HttpRequest req =
        jsonRequest(app.config().qvFeedBase +
                    (android ? "/recommendation/recommendationfeedandroid.json" : "/recommendation/recommendationfeed.json"));
    app.engine().http().request(std::move(req), [this, &app](const engine::HttpReply& r) {
        std::string fault;
        auto feed = rd::readFeed(replyBody(r), &fault);
        // Only a feed object replaces the saved one.
        if (!feed) {
            if (r.ok()) wrongShape("recommendation feed", fault);
            return;
        }
        if (!feed->fault.empty())
            app.log("quindarvel: recommendation feed partly of the wrong shape (" + feed->fault + "), those parts left out");
        // The raw reply is saved, not the parsed feed, so parts left out above are still in the
        // file.
        router_.files().writeRaw(kFeed, r.body);
        auto caches = app.engine().platform().cachesDir();
        for (const auto& a : feed->apps) {
            if (a.iconUrl.empty() || !TextFiles::isPlainName(a.iconUrl)) continue;
            std::error_code ec;
            // An icon already on disk is not fetched again. With the error_code form a failed
            // check does not throw but gives false, and the icon is downloaded.
            if (std::filesystem::is_regular_file(caches / a.iconUrl, ec)) continue;
            app.log("icloud off" + a.iconUrl);
            download(a.iconUrl);
        }
        // Block pictures are fetched for every accepted feed, even when cached, so a new picture
        // under an old name can replace the old one. download() does the name check for them.
        for (const char* block : {"accBlock1", "accBlock2", "statsBlock1", "statsBlock2"}) {
            auto it = feed->blocks.find(block);
            if (it != feed->blocks.end() && !it->second.imageUrl.empty()) download(it->second.imageUrl);
        }
    });
}

}  // namespace quindarvelAssets
