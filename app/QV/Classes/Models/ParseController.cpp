/*
 * Turns the onParseState phases of the app bus into requests through client_ and turns each reply
 * into qvSettings entries, log lines and new events. An operation checks what it needs, sends, and
 * leaves the rest to its on... handler, which runs later with the decoded reply. Some handlers
 * start the next request: a log-in leads to the children query, and a photo record leads to the
 * upload and then the attach. pendingChildId_ and watchId_ carry record ids from one reply to a
 * later one. init must run first, since it gives the client its address and keys and adds the bus
 * listener.
 */
#include "QV/Classes/Models/ParseController.h"

#include "App.h"
#include "QV/QVGlobals.h"
#include "engine/base/JsonRead.h"

namespace QV::Classes::Models {

using nlohmann::json;
namespace jr = engine::jsonread;

namespace {
// The text userObjectId holds while no id is known; userId() turns it into "", so callers test for
// empty only.
constexpr const char* kNoIdSet = "qv globals no id set";
// getScores asks for this appName only, while submitScores writes the appName its event brings.
// Records stored under another name do not come back in the score list.
constexpr const char* kScoreQueryAppName = "Dunfirra Kindergarten";

// Pads one character, so "3" gives "03"; "12" and "" pass unchanged. Whether the text is a number
// is not checked.
std::string twoDigits(const std::string& s) { return s.size() == 1 ? "0" + s : s; }
}  // namespace

ParseController::ParseController(App& app, QVGlobals& globals)
    : Component(app), globals_(globals), client_(app.engine().http(), app.engine().log()) {}

void ParseController::init(const ::Classes::Params& p) {
    Component::init(p);
    if (group) group->isVisible = false;
    const auto& c = app_.config();
    const AppConfig defaults;
    auto& log = app_.engine().log();
    client_.setUp(checkedParseBase("PEMDOR_PARSE_CONTROLLER_BASE", c.parseControllerBase, defaults.parseControllerBase, log),
                  c.parseControllerAppId, c.parseControllerRestKey,
                  checkedParseTimeout(c.parseTimeoutSeconds, defaults.parseTimeoutSeconds, log));
    // Failures are logged by the client's send whatever this setting is, which is why a handler
    // such as onLogIn can return on r.error without a line of its own.
    client_.setStatusOutput(false);
    listen(app_.app, "onParseState", [this](const engine::Event& e) { onParseState(e); });
}

// "2019", "3", "7" give "2019-03-07T12:02:52.249Z". The time of day is fixed just after noon UTC,
// so the date still reads as the same day in zones from UTC-12 to UTC+11. The parts are joined as
// given, without a check that they form a real date.
std::string ParseController::childDate(const std::string& year, const std::string& month, const std::string& day) {
    return year + "-" + twoDigits(month) + "-" + twoDigits(day) + "T12:02:52.249Z";
}

bool ParseController::save() {
    app_.qvSettings->setSync(false);
    return globals_.save();
}

std::string ParseController::userId() const {
    auto id = app_.qvSettings->getString("userObjectId");
    return id == kNoIdSet ? "" : id;
}

// Slot 3 of a child entry is the record id, as onChildrenList lays it out. An entry that is too
// short, or whose id is not a text or is still the placeholder "objectId", counts as no child, so
// no request is made for it.
std::string ParseController::activeChildId() const {
    auto entry = activeChildEntry(*app_.qvSettings);
    if (!entry || !entry->is_array() || entry->size() < 4 || !(*entry)[3].is_string()) return "";
    auto id = (*entry)[3].get<std::string>();
    return id == "objectId" ? "" : id;
}

// activeChild is a 1-based position in childrensObjects. With 3 children, 5 becomes 3 and 0
// becomes 1; a value that is not a number becomes 1. The sums are done in double so that a huge
// stored number is brought into range before it is turned into an int.
void ParseController::clampActiveChild() {
    auto& qv = *app_.qvSettings;
    double n = qv["childrensObjects"].is_array() ? static_cast<double>(qv["childrensObjects"].size()) : 0;
    double active = qv["activeChild"].is_number() ? qv["activeChild"].get<double>() : 1;
    if (n < 1) active = 1;
    else active = std::clamp(active, 1.0, n);
    qv["activeChild"] = static_cast<int>(active);
}

bool ParseController::hasSession(const ParseResult& r) {
    if (r.error) return false;
    return !jr::strOr(r.response, "objectId").empty() && !jr::strOr(r.response, "sessionToken").empty();
}

// Phases not named here are logged and ignored. The controller also sends itself "queryChildren"
// over the bus, from adoptSession and onNewChild, so renaming that phase breaks the list refresh
// after a log-in or a new child. logEvent and logOut have no phase and must be called directly.
void ParseController::onParseState(const engine::Event& e) {
    app_.log("onParseState fired");
    const auto& p = e.phase;
    if (p == "login") login(e);
    else if (p == "autoLogin") autoLogin();
    else if (p == "signUp") signUp(e);
    else if (p == "addChild") createChild(e);
    else if (p == "queryChildren") getChildren();
    else if (p == "submitScores") submitScores(e);
    else if (p == "queryScores") getScores();
    else if (p == "onSubmitPhoto") createObject(e);
    else if (p == "updateAvatar") updateAvatar(e);
}

void ParseController::login(const engine::Event& e) {
    std::string username = e.str("username"), password = e.str("password");
    app_.log("parse controller login: " + username);
    // The handler carries its own copies of the name and password, because they are stored only
    // once the server has accepted them.
    client_.login(username, password, [this, username, password](const ParseResult& r) { onLogIn(username, password, r); });
}

void ParseController::onLogIn(const std::string& username, const std::string& password, const ParseResult& r) {
    if (!hasSession(r)) {
        if (!r.error) app_.log("log-in reply without a session; not logged in");
        return;
    }
    // Only credentials that worked are kept: a mistyped log-in never replaces them.
    auto& qv = *app_.qvSettings;
    // Name and password go in before adoptSession, because the save() in there is what writes them
    // out together with the session.
    qv["userName"] = username;
    qv["userPassword"] = password;
    adoptSession(r);
    // Sent after the session is stored, so listeners already find isLoggedIn, the user id and the
    // token in qvSettings.
    app_.app.dispatch("onGameState", "loggedIn");
    app_.app.dispatch("onQVState", "loggedIn");
}

// Shared by the typed and the automatic log-in; callers must have passed hasSession first, or
// empty texts would be stored as the session.
void ParseController::adoptSession(const ParseResult& r) {
    auto& qv = *app_.qvSettings;
    std::string token = jr::strOr(r.response, "sessionToken");
    qv["userSessionToken"] = token;
    qv["userObjectId"] = jr::strOr(r.response, "objectId");
    // The client needs the token before "queryChildren" goes out below. Child records are created
    // with access for their parent alone, so a query without the session header would not find
    // them.
    client_.setSessionToken(token);
    qv["isLoggedIn"] = true;
    save();
    app_.app.dispatch("onParseState", "queryChildren");
}

void ParseController::autoLogin() {
    app_.log("autoLogin fired");
    auto& qv = *app_.qvSettings;
    std::string username = jr::strOr(qv.data(), "userName"), password = jr::strOr(qv.data(), "userPassword");
    // The placeholder stands for "no password kept": it is never sent as one.
    if (password.empty() || password == kNoPasswordSet || username.empty() || username == "qv globals no name set") {
        app_.log("automatic log-in: no stored user name and password; nothing sent");
        return;
    }
    // Nothing is captured but this: the name and password are already in qvSettings, so
    // onAutoLogIn has nothing to store but the session.
    client_.login(username, password, [this](const ParseResult& r) { onAutoLogIn(r); });
}

void ParseController::onAutoLogIn(const ParseResult& r) {
    auto& qv = *app_.qvSettings;
    if (!hasSession(r)) {
        app_.log("error in autologin");
        // Only a refusal by the server logs the account out; a server that could not be
        // reached (or answered nonsense) leaves everything as it was for the next try.
        bool refused = r.status >= 400 && r.status < 500 && r.response.contains("error");
        // A 404 with a JSON "error" is a refusal. Status 0, a 503, or a 404 with an HTML page is
        // not: decodeParseReply leaves no "error" member for a body that is no JSON object.
        if (refused) {
            // Only the flag changes. The stored name and password stay, so a later autoLogin sends
            // them again.
            qv["isLoggedIn"] = false;
            save();
        }
        return;
    }
    adoptSession(r);
    app_.app.dispatch("onQVState", "autoLoggedIn");
    app_.app.dispatch("onQVState", "loggedIn");
    app_.app.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    qv["activeScreen"] = 12;
}

void ParseController::signUp(const engine::Event& e) {
    std::string username = e.str("username"), password = e.str("password"), email = e.str("email");
    app_.log("parse controller signup");
    app_.log("user name: " + username);
    app_.log("e-mail: " + email);
    client_.signUp(username, password, email,
                   [this, username, password](const ParseResult& r) { onSignUp(username, password, r); });
}

void ParseController::onSignUp(const std::string& username, const std::string& password, const ParseResult& r) {
    if (!hasSession(r)) {
        if (!r.error) app_.log("sign-up reply without a session; not logged in");
        return;
    }
    // Writes the same session keys as adoptSession plus the credentials, but does not ask for the
    // children, as a new account has none yet.
    auto& qv = *app_.qvSettings;
    std::string token = jr::strOr(r.response, "sessionToken");
    qv["userSessionToken"] = token;
    qv["userName"] = username;
    qv["userPassword"] = password;
    qv["userObjectId"] = jr::strOr(r.response, "objectId");
    qv["isLoggedIn"] = true;
    save();
    app_.app.dispatch("onQVState", "loggedIn");
    app_.app.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
    client_.setSessionToken(token);
    qv["activeScreen"] = 12;
}

void ParseController::createChild(const engine::Event& e) {
    auto& qv = *app_.qvSettings;
    // Read once and captured below, so that the relation in onNewChild is added to the same user
    // the record names as parent, even if another account has logged in before the reply arrives.
    std::string parent = userId();
    app_.log("parse controller add child: " + e.str("childName") + ", parent " + (parent.empty() ? "none" : parent));
    if (parent.empty()) {
        app_.log("add child: no user is logged in; nothing sent");
        return;
    }
    json avatar = qv["addingChildAvatar"].is_number() ? qv["addingChildAvatar"] : json(1);
    // The parent pointer is what getChildren searches by, and the ACL gives this user alone read
    // and write access. A child stored without the pointer would never show up in the list.
    json fields = {
        {"name", e.str("childName")},
        {"gender", e.str("gender")},
        {"avatar", avatar},
        {"age", parseDate(childDate(e.str("ageYear"), e.str("ageMonth"), e.str("ageDay")))},
        {"parent", parsePointer("_User", parent)},
        {"ACL", parseOwnerAcl(parent)},
    };
    client_.createObject("child", fields, [this, parent](const ParseResult& r) { onNewChild(parent, r); });
}

void ParseController::onNewChild(const std::string& parent, const ParseResult& r) {
    if (r.error) return;
    std::string id = jr::strOr(r.response, "objectId");
    if (id.empty()) {
        app_.log("new child: the reply has no record id; nothing done");
        return;
    }
    // The relation update and the list query below are under way at the same time. That is fine
    // because getChildren filters on the child's parent field and does not use the relation.
    client_.addRelation("_User", parent, "Children", json::array({{{"className", "child"}, {"objectId", id}}}),
                        [this](const ParseResult& rr) { onRelation(rr); });
    // Must be set before the list is asked for, since onChildrenList compares each id with it to
    // find the new child.
    pendingChildId_ = id;
    auto& qv = *app_.qvSettings;
    app_.app.dispatch("onParseState", "queryChildren");
    // A stopgap until the new list arrives: the last entry of the list held now, so 2 with two
    // children. An empty list gives 0 here, which clampActiveChild raises to 1. onChildrenList
    // then puts in the real position of pendingChildId_.
    qv["activeChild"] = qv["childrensObjects"].is_array() ? static_cast<int>(qv["childrensObjects"].size()) : 1;
    clampActiveChild();
    app_.app.dispatch("onQVState", "changeAvatar");
    app_.app.dispatch("onQVState", "changeProfileInfo");
}

void ParseController::onRelation(const ParseResult& r) {
    if (!r.error) app_.log("children relation updated at " + jr::strOr(r.response, "updatedAt", "an unknown time"));
}

void ParseController::updateAvatar(const engine::Event& e) {
    std::string child = e.str("childId");
    // 0 stands for a missing or non-numeric avatar and is turned away by the range check of 1 to
    // 14 that follows.
    int avatar = e.has("avatar") && e.fields["avatar"].is_number() ? e.fields["avatar"].get<int>() : 0;
    if (userId().empty() || child.empty() || child == "objectId" || avatar < 1 || avatar > 14) {
        app_.log("avatar update: no logged-in parent, no such child record or no avatar; nothing sent");
        return;
    }
    app_.log("parse controller avatar update: child " + child + ", avatar " + std::to_string(avatar));
    client_.updateObject("child", child, json{{"avatar", avatar}}, [this, child](const ParseResult& r) { onAvatar(child, r); });
}

void ParseController::onAvatar(const std::string& child, const ParseResult& r) {
    if (r.error) app_.log("avatar of child " + child + " not updated (status " + std::to_string(r.status) + ")");
    else app_.log("avatar of child " + child + " updated at " + jr::strOr(r.response, "updatedAt", "an unknown time"));
}

void ParseController::getChildren() {
    std::string parent = userId();
    if (parent.empty()) {
        app_.log("children query: no user is logged in; nothing sent");
        return;
    }
    // Oldest first, so a new child is added at the end and the others keep their places.
    // activeChild is a position, not an id, and would point to another child if the order changed.
    client_.query("child", json{{"parent", parsePointer("_User", parent)}}, "createdAt",
                  [this](const ParseResult& r) { onChildrenList(r); });
}

void ParseController::onChildrenList(const ParseResult& r) {
    if (r.error) return;
    const json* results = jr::array(r.response, "results");
    if (!results) {
        app_.log("children list: the reply has no list of results; nothing changed");
        return;
    }
    json list = json::array();
    // 0 means the awaited child was not seen; a real position starts at 1.
    int select = 0;
    size_t skipped = 0;
    for (const auto& rec : *results) {
        // Only records with a record id make a child entry.
        std::string id = jr::strOr(rec, "objectId");
        if (id.empty()) {
            ++skipped;
            continue;
        }
        json avatar = 1;
        if (auto n = jr::integer(rec, "avatar")) avatar = *n;
        // Other code reads this entry by position: name, the constant 3, avatar, record id,
        // gender. activeChildId takes the id from slot 3, so the order must not change. The list
        // size after the push is the entry's 1-based place, with skipped records not counted.
        list.push_back(json::array({jr::strOr(rec, "name"), 3, avatar, id, jr::strOr(rec, "gender")}));
        if (!pendingChildId_.empty() && id == pendingChildId_) select = static_cast<int>(list.size());
    }
    // Tells an unusable reply from an account without children. Results that were all skipped
    // leave the old list alone, while an empty results array passes and does replace it with an
    // empty list.
    if (list.empty() && skipped > 0) {
        app_.log("children list: none of the " + std::to_string(skipped) + " results is a child record; nothing changed");
        return;
    }
    app_.log("response is " + list.dump() +
             (skipped ? " (" + std::to_string(skipped) + " results that are not child records skipped)" : ""));
    auto& qv = *app_.qvSettings;
    qv["childrensObjects"] = std::move(list);
    // If the awaited id is not in this list, pendingChildId_ is kept, so a later list can still
    // select the child.
    if (select > 0) {
        qv["activeChild"] = select;
        pendingChildId_.clear();
    }
    // Needed even when nothing was selected, because the new list may be shorter than the one
    // activeChild was chosen from.
    clampActiveChild();
    app_.app.dispatch("onGameState", "loggedIn");
    app_.app.dispatch("onQVState", "showScreen", {{"screen", "profileScreen"}});
}

void ParseController::submitScores(const engine::Event& e) {
    std::string child = activeChildId(), parent = userId();
    if (child.empty() || parent.empty()) {
        app_.log("score record: no logged-in parent with an active child; nothing sent");
        return;
    }
    json fields = {{"appName", e.str("appName")}, {"child", parsePointer("child", child)}, {"ACL", parseOwnerAcl(parent)}};
    static const char* kSix[] = {"Name", "Type", "Category", "SubCategory", "AmountTotal", "AmountCorrect"};
    // Up to 60 plain fields, from score1Name to score10AmountCorrect. Those the event lacks are
    // left out of the record and not sent as null.
    for (int n = 1; n <= 10; ++n) {
        for (const char* f : kSix) {
            std::string key = "score" + std::to_string(n) + f;
            if (e.has(key)) fields[key] = e.fields[key];
        }
    }
    fields["score1Array"] = parseAdd(json::array({"flying", "kungfu"}));
    fields["score2Array"] = parseAdd(json::array({"flying", "kungfu"}));
    if (e.has("score3Array") && e.fields["score3Array"].is_array()) fields["score3Array"] = parseAdd(e.fields["score3Array"]);
    for (int n = 4; n <= 10; ++n) {
        std::string key = "score" + std::to_string(n) + "Array";
        if (e.has(key)) fields[key] = e.fields[key];
    }
    client_.createObject("scores", fields, [this](const ParseResult& r) { onScoreRecord(r); });
}

void ParseController::onScoreRecord(const ParseResult& r) {
    if (r.error) return;
    if (auto id = jr::str(r.response, "objectId")) app_.log("scoreId is " + *id);
    else app_.log("score record: the reply has no record id");
}

void ParseController::getScores() {
    std::string child = activeChildId();
    if (child.empty()) {
        app_.log("score query: no active child; nothing sent");
        return;
    }
    // Both conditions must hold for a record to match. The empty order in the call below makes the
    // client leave the order parameter out.
    json where = {{"child", parsePointer("child", child)}, {"appName", kScoreQueryAppName}};
    client_.query("scores", where, "", [this](const ParseResult& r) { onScoreList(r); });
}

void ParseController::onScoreList(const ParseResult& r) {
    if (r.error) return;
    const json* results = jr::array(r.response, "results");
    if (!results) {
        app_.log("score list: the reply has no list of results; nothing changed");
        return;
    }
    // Records only; the score sheet reads each of their fields by type.
    json records = json::array();
    for (const auto& rec : *results)
        if (rec.is_object()) records.push_back(rec);
    if (records.size() != results->size())
        app_.log("score list: " + std::to_string(results->size() - records.size()) + " results that are not records skipped");
    // The skipped count and this line both read records, so they have to come before the move into
    // qvSettings.
    app_.log("scores are " + records.dump());
    (*app_.qvSettings)["temporaryScores"] = std::move(records);
    // Also sent for an empty results array, so a listener must be ready for temporaryScores with
    // no entries.
    app_.app.dispatch("onGameState", "scoresLoaded");
}

// First of three steps: this creates the record, onWatch uploads the picture, onUpload attaches
// it. Each step starts from the reply to the one before, and an error or a missing id or name ends
// the chain there.
void ParseController::createObject(const engine::Event& e) {
    client_.createObject("watches", json{{"caption", e.str("caption")}}, [this](const ParseResult& r) { onWatch(r); });
}

void ParseController::onWatch(const ParseResult& r) {
    if (r.error) return;
    auto id = jr::str(r.response, "objectId");
    if (!id || id->empty()) {
        app_.log("photo record: the reply has no record id; nothing uploaded");
        return;
    }
    // Kept in a member because onUpload needs it to know which record takes the image.
    watchId_ = *id;
    app_.log("watchId is " + watchId_);
    auto folder = photoFolder_.empty() ? app_.documentsDir() : photoFolder_;
    client_.uploadFile("photo.png", folder, [this](const ParseResult& up) { onUpload(up); });
}

void ParseController::onUpload(const ParseResult& r) {
    if (r.error) return;
    auto name = jr::str(r.response, "name");
    if (!name || name->empty()) {
        app_.log("photo upload: the reply has no stored name; nothing attached");
        return;
    }
    app_.log("file uploaded Successfully " + *name);
    // Uses the name from the reply and not "photo.png", since the service stores a file under a
    // name of its own and the record must refer to that one.
    client_.attachFile("watches", watchId_, "image", *name, [this](const ParseResult& at) { onAttach(at); });
}

void ParseController::onAttach(const ParseResult& r) {
    if (!r.error) app_.log("the image is now attached");
}

// Only the request is left out; the handlers run in full. A good LogIn reply, for example, stores
// "kim" and "pw" in qvSettings, saves them and sends the usual events.
void ParseController::handleReply(Reply which, const engine::HttpReply& reply) {
    auto r = decodeParseReply(reply);
    switch (which) {
    case Reply::LogIn: onLogIn("kim", "pw", r); break;
    case Reply::AutoLogIn: onAutoLogIn(r); break;
    case Reply::SignUp: onSignUp("kim", "pw", r); break;
    case Reply::NewChild: onNewChild("u1", r); break;
    case Reply::Relation: onRelation(r); break;
    case Reply::ChildrenList: onChildrenList(r); break;
    case Reply::Avatar: onAvatar("c1", r); break;
    case Reply::ScoreRecord: onScoreRecord(r); break;
    case Reply::ScoreList: onScoreList(r); break;
    case Reply::Watch: onWatch(r); break;
    case Reply::Upload: onUpload(r); break;
    case Reply::Attach: onAttach(r); break;
    }
}

void ParseController::logEvent() {
    client_.logEvent("Share", json{{"screen", "splash"}});
    client_.logEvent("Share", json{{"screen", "results"}});
}

void ParseController::logOut() {
    auto& qv = *app_.qvSettings;
    qv["userName"] = "";
    // Emptying the name and password also stops autoLogin, which sends nothing when either is
    // empty.
    qv["userPassword"] = "";
    qv["userObjectId"] = "";
    qv["isLoggedIn"] = false;
    qv.erase("userSessionToken");
    // The secrets have a second place in the key store, so erasing them from qvSettings alone
    // would leave a copy behind.
    globals_.keyStore().erase("userSessionToken");
    globals_.keyStore().erase("userPassword");
    // The other application's session goes with it.
    qv["userId"] = "";
    qv.erase(kRestSessionTokenKey);
    globals_.keyStore().erase(kRestSessionTokenKey);
    // The client holds its own copy of the token, so the request can still name the session
    // although the stored token is already erased. The local log-out does not wait for the reply,
    // and save() below runs whether or not the server can be reached.
    client_.logout([this](const ParseResult& r) {
        if (!r.error) app_.log("the server session has ended");
    });
    save();
}

}  // namespace QV::Classes::Models
