/*
 * Talks to a Parse REST server about accounts, children, scores, records and files. A call builds
 * a path and, where needed, a JSON body; send() adds the keys and the session token and starts the
 * request; the reply comes back decoded to a handler that logs it, stores what it brings in
 * qvSettings and then runs the caller's done. A log-in or sign-up has to come before the calls
 * that need a parent, because parentId() and sessionToken() read what storeAccount() saved.
 */
#include "QV/Classes/Models/Parse.h"

#include "App.h"
#include "QV/QVGlobals.h"
#include "engine/base/JsonRead.h"

#include <algorithm>

namespace QV::Classes::Models {

using nlohmann::json;
namespace jr = engine::jsonread;

namespace {
// onSignUp() compares the open overlay with this name, so that it closes the sign-up overlay and
// leaves another one alone.
constexpr const char* kSignUpOverlay = "QV.scenesignupoverlay";

constexpr size_t kLoggedBodyChars = 1000;

// Two fixed texts count as no id, just like empty text, so that parentId() does not pass them on
// as a user.
bool realId(const std::string& id) {
    return !id.empty() && id != "qv globals no id set" && id != "objectId";
}

// A list of texts, else an empty list.
json textList(const json& rec, const char* key) {
    // One entry that is not text discards the whole list: ["1", "2", 3] gives an empty list, not
    // the first two.
    const json* list = jr::array(rec, key);
    if (!list || !std::all_of(list->begin(), list->end(), [](const json& v) { return v.is_string(); }))
        return json::array();
    return *list;
}

// Used on one part of a path at a time, so the slashes between the parts stay separators.
std::string seg(const std::string& s) { return engine::Http::encode(s); }

// AddRelation adds this link to the relation and keeps the ones already there, where a plain value
// would not.
json relationTo(const std::string& className, const std::string& id) {
    return {{"__op", "AddRelation"}, {"objects", json::array({parsePointer(className, id)})}};
}
}  // namespace

Parse::Parse(App& app, QVGlobals* globals) : app_(app), globals_(globals) {
    // A default-built config supplies the fallback values for the two checks below.
    const AppConfig defaults;
    auto& log = app.engine().log();
    // Paths given to send() begin with a slash, so the ones at the end of the base are stripped
    // next: "host//" becomes "host".
    base_ = checkedParseBase("PEMDOR_PARSE_REST_BASE", app.config().parseRestBase, defaults.parseRestBase, log);
    while (!base_.empty() && base_.back() == '/') base_.pop_back();
    timeout_ = checkedParseTimeout(app.config().parseTimeoutSeconds, defaults.parseTimeoutSeconds, log);
}

Parse::~Parse() {
    // The reply handlers hold a plain pointer to this object, so requests still waiting must be
    // cancelled before it goes.
    for (auto id : pending_) app_.engine().http().cancel(id);
}

// Empty text means that no usable id is stored; callers test for that before they build a pointer
// or an access list.
std::string Parse::parentId() const {
    // Only this application's own id: the controller's user id means nothing here.
    std::string id = jr::strOr(app_.qvSettings->data(), "userId");
    return realId(id) ? id : "";
}

// Read from the settings on each call, so a new log-in counts from the next request on.
std::string Parse::sessionToken() const {
    return jr::strOr(app_.qvSettings->data(), kRestSessionTokenKey);
}

void Parse::save() {
    // Set before the branch, so that it holds whichever way the settings are saved.
    app_.qvSettings->setSync(false);
    if (globals_) globals_->save();
    else app_.qvSettings->save();
}

void Parse::logReply(const std::string& what, const engine::HttpReply& reply) {
    if (!reply.error.empty()) {
        app_.log(what + " reply: no answer (" + reply.error + ")");
        return;
    }
    // Stored files' addresses carry the application id: keys and the token are cut out.
    std::string body = reply.body.size() > kLoggedBodyChars ? reply.body.substr(0, kLoggedBodyChars) + "..." : reply.body;
    for (const std::string& secret : {app_.config().parseRestAppId, app_.config().parseRestRestKey, sessionToken(),
                                      jr::strOr(app_.qvSettings->data(), "userSessionToken")}) {
        // An empty text is found at every position, so without this test the loop below would
        // insert dots for ever.
        if (secret.empty()) continue;
        for (size_t at = body.find(secret); at != std::string::npos; at = body.find(secret, at))
            body.replace(at, secret.size(), "...");
    }
    app_.log(what + " reply, status " + std::to_string(reply.status) + ": " + body);
}

// The one way out to the network for the calls in this class. The handler gets the decoded result
// first and the raw reply second; the raw one is there for logging.
void Parse::send(const std::string& method, const std::string& path, const std::string& body, Handler h,
                 const std::string& contentType, std::filesystem::path upload) {
    const auto& c = app_.config();
    engine::HttpRequest req;
    req.method = method;
    req.url = base_ + path;
    req.headers = {{"X-Parse-Application-Id", c.parseRestAppId},
                   {"X-Parse-REST-API-Key", c.parseRestRestKey},
                   {"Content-Type", contentType}};
    // Before a log-in there is no token, and the header is then left out rather than sent empty.
    if (auto token = sessionToken(); !token.empty()) req.headers.emplace_back("X-Parse-Session-Token", token);
    req.body = body;
    req.uploadFile = std::move(upload);
    req.timeoutSeconds = timeout_;
    // The handler has to know an id that exists only once request() has returned, so both share
    // this slot, filled in afterwards. This relies on the reply arriving later: a handler run
    // inside request() would erase 0, and the finished id would stay in pending_.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = app_.engine().http().request(std::move(req), [this, id, h = std::move(h)](const engine::HttpReply& reply) {
        // Taken out before the handler runs, so pending_ holds only requests that are still
        // unanswered.
        pending_.erase(*id);
        h(decodeParseReply(reply), reply);
    });
    pending_.insert(*id);
}

void Parse::emailClient(const std::string& email, Done done) {
    app_.log("Parse email client function fired");
    // Runs a function on the server. This side passes the address and logs the answer; it stores
    // nothing.
    send("POST", "/1/functions/sendEmail", json{{"email", email}}.dump(), [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("send e-mail", reply);
        if (done) done(r);
    });
}

void Parse::saveChildResults(const std::string& name, const std::string& age, const std::string& sex, Done done) {
    app_.log("Parse save child results function fired");
    // The age travels as a JSON string, like the name and the sex, not as a number.
    send("POST", "/1/functions/saveChildResults", json{{"name", name}, {"age", age}, {"sex", sex}}.dump(),
         [this, done](const ParseResult& r, const engine::HttpReply& reply) {
             logReply("save child results", reply);
             if (done) done(r);
         });
}

// Shared by sign-up and log-in. The names come as arguments because sign-up takes them from its
// request and log-in from the reply. Returns false when the reply gives no id or no token.
bool Parse::storeAccount(const json& reply, const std::string& username, const std::string& email) {
    auto id = jr::str(reply, "objectId");
    auto token = jr::str(reply, "sessionToken");
    // Tested before the first write, so an incomplete reply leaves the stored account as it was.
    if (!id || id->empty() || !token || token->empty()) return false;
    auto& qv = *app_.qvSettings;
    qv["userName"] = username;
    qv["email"] = email;
    qv["userId"] = *id;
    qv[kRestSessionTokenKey] = *token;
    qv["isLoggedIn"] = true;
    // One save after all five values are set, so that they are kept together.
    save();
    return true;
}

void Parse::registerNewUser(const json& user, Done done) {
    app_.log("Parse register new user function fired");
    // The user object is captured by copy: the caller's may be gone when the reply comes, and
    // onSignUp() still needs its name and e-mail.
    send("POST", "/1/users", user.dump(), [this, user, done](const ParseResult& r, const engine::HttpReply&) {
        onSignUp(user, r, done);
    });
}

void Parse::onSignUp(const json& user, const ParseResult& r, Done done) {
    // The reply carries the session token: only its status is logged.
    auto& scenes = app_.engine().scenes();
    // Done before the outcome is looked at, so the overlay closes after a failed sign-up too.
    if (scenes.overlay() && scenes.overlay()->name() == kSignUpOverlay) scenes.hideOverlay(engine::Effect::SlideLeft, 500);
    // The reply has no user name or e-mail: they come from the request.
    std::string email = jr::strOr(user, "email");
    // A reply without an error can still lack the id or the token. storeAccount() then returns
    // false and the failure branch runs, while done still gets r as it came.
    if (!r.error && storeAccount(r.response, jr::strOr(user, "username"), email)) {
        // Sent after the account is stored, so that listeners find the new user in the settings.
        app_.engine().system().dispatch("registrationSuccessful", "");
        emailClient(email);
    } else {
        auto code = jr::integer(r.response, "code");
        // Status 400 with code 202 logs "sign-up failed, status 400, code 202". With neither a
        // code nor an error, the text says that the reply was incomplete.
        app_.log("sign-up failed, status " + std::to_string(r.status) +
                 (code ? ", code " + std::to_string(*code) : r.error ? "" : ", the reply has no user id and session"));
    }
    if (done) done(r);
}

void Parse::login(const std::string& username, const std::string& password, Done done) {
    app_.log("Parse login function fired");
    // A JSON body, so the password never appears in a URL or a server's access log.
    send("POST", "/1/login", json{{"username", username}, {"password", password}}.dump(),
         [this, done](const ParseResult& r, const engine::HttpReply& reply) { onLogIn(r, reply, done); });
}

void Parse::onLogIn(const ParseResult& r, const engine::HttpReply& reply, Done done) {
    // The test of r.error comes first, so an error reply never reaches storeAccount() and the
    // account already stored stays.
    bool stored = !r.error && storeAccount(r.response, jr::strOr(r.response, "username"), jr::strOr(r.response, "email"));
    // Only the status and the transport error are written, not the body, because the body carries
    // the session token.
    app_.log("log-in status " + std::to_string(reply.status) + (reply.error.empty() ? "" : " (" + reply.error + ")") +
             (!r.error && !stored ? ": the reply has no user id and session; nothing stored" : ""));
    if (done) done(r);
}

// The first argument is ignored: the parent is the user stored in the settings.
void Parse::addAChildToParentAccount(const std::string&, const std::string& childName, const std::string& sex,
                                     const json& birthDate, int avatar, Done done) {
    app_.log("Parse add a child to parent account function fired");
    std::string parent = parentId();
    if (parent.empty()) {
        app_.log("add a child: no parent id; nothing sent");
        // Here done runs before this method returns, with an error and status 0 since no request
        // was made. Callers must be ready for that.
        if (done) done(ParseResult{true, json::object(), 0});
        return;
    }
    // The parent goes in twice: as the relation that the children query searches by, and as the
    // owner in the access list.
    json body = {{"childName", childName}, {"sex", sex},          {"birthDate", birthDate},
                 {"avatar", avatar},       {"Child", relationTo("User", parent)}, {"ACL", parseOwnerAcl(parent)}};
    send("POST", "/1/classes/Child", body.dump(), [this, childName, sex, done](const ParseResult& r, const engine::HttpReply& reply) {
        onNewChild(childName, sex, r, reply, done);
    });
}

void Parse::onNewChild(const std::string& childName, const std::string& sex, const ParseResult& r,
                       const engine::HttpReply& reply, Done done) {
    auto& qv = *app_.qvSettings;
    // Comes before the error check because the log line below takes the size after a failure as
    // well.
    if (!qv["childrensObjects"].is_array()) qv["childrensObjects"] = json::array();
    logReply("add a child", reply);
    // A position counted from 1: with two children stored it says 3. It is written before the
    // outcome is known, so it does not prove that an entry was added.
    app_.log("new child entry at " + std::to_string(qv["childrensObjects"].size() + 1));
    if (!r.error) {
        auto id = jr::str(r.response, "objectId");
        // The order is name, birth date, avatar, record id, sex, the same as in onChildrenList(),
        // and readers go by position. The birth date and the avatar are not passed to this
        // handler, so null and 1 hold their places until the list is fetched.
        if (id && !id->empty()) qv["childrensObjects"].push_back(json::array({childName, nullptr, 1, *id, sex}));
        else app_.log("add a child: the reply has no record id; nothing added");
    }
    if (done) done(r);
}

void Parse::updateAvatarRecord(const std::string& childId, int avatar, Done done) {
    app_.log("Parse update avatar record function fired");
    std::string path = "/1/classes/Child/" + seg(childId);
    app_.log("request " + base_ + path);
    // Only the avatar is sent; an update in Parse leaves fields that are not named unchanged.
    send("PUT", path, json{{"avatar", avatar}}.dump(), [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("update avatar record", reply);
        if (done) done(r);
    });
}

void Parse::createGameRecord(const std::string& gameName, const std::string& childId, const json& counters, Done done) {
    app_.log("Parse create game record function fired");
    // The child is given both as a plain id and as a relation to its record.
    json body = {{"gameName", gameName}, {"childObject", childId}, {"Child", relationTo("Child", childId)}};
    // A counter that is absent or not a number goes out as 0, so the record has all six: with only
    // shapesTotal 5 given, it carries 5 and five zeros.
    for (const char* k : {"shapesTotal", "shapesCorrect", "lettersTotal", "lettersCorrect", "colorsTotal", "colorsCorrect"})
        body[k] = counters.contains(k) && counters[k].is_number() ? counters[k] : json(0);
    // Unlike adding a child, this goes ahead without a parent id; the record then has no access
    // list of its own.
    if (auto parent = parentId(); !parent.empty()) body["ACL"] = parseOwnerAcl(parent);
    send("POST", "/1/classes/GameScores", body.dump(), [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("create game record", reply);
        if (done) done(r);
    });
}

void Parse::createRecord(const std::string& className, const std::string& name, const std::string& imageUrl,
                         const json& object, const std::string& postedBy, Done done) {
    app_.log("Parse create record function fired");
    json body = {{"name", name}, {"imageUrl", imageUrl}, {"postedBy", postedBy}, {"object", object}};
    // The class name becomes part of the path and is encoded; the other values travel in the body
    // as given.
    send("POST", "/1/classes/" + seg(className), body.dump(), [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("create record", reply);
        if (done) done(r);
    });
}

void Parse::updateRecord(const std::string& className, const std::string& recordId, const std::string& name,
                         const std::string& imageUrl, const json& object, const std::string& postedBy, Done done) {
    app_.log("Parse update record function fired");
    std::string path = "/1/classes/" + seg(className) + "/" + seg(recordId);
    app_.log("request " + base_ + path);
    // All four fields are sent whatever their content, so an empty name or image address replaces
    // the stored one.
    json body = {{"name", name}, {"imageUrl", imageUrl}, {"postedBy", postedBy}, {"object", object}};
    send("PUT", path, body.dump(), [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("update record", reply);
        if (done) done(r);
    });
}

void Parse::updateArray(const std::string& className, const std::string& recordId, const std::string& field,
                        const json& values, Done done) {
    app_.log("Parse update array function fired");
    std::string path = "/1/classes/" + seg(className) + "/" + seg(recordId);
    app_.log("request " + base_ + path);
    // AddUnique adds only the values that the stored list lacks: [1, 2] with [2, 3] sent becomes
    // [1, 2, 3], and sending the same again changes nothing.
    json body = {{field, {{"__op", "AddUnique"}, {"objects", values}}}};
    send("PUT", path, body.dump(), [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("update array", reply);
        if (done) done(r);
    });
}

void Parse::getRecord(const std::string& className, const std::string& recordId, Done done) {
    app_.log("Parse get record function fired");
    send("GET", "/1/classes/" + seg(className) + "/" + seg(recordId), "", [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("get record", reply);
        if (done) done(r);
    });
}

void Parse::getAllRecords(const std::string& className, Done done) {
    app_.log("Parse get all records function fired");
    // No limit or order is asked for, so how many records one reply holds is up to the server.
    send("GET", "/1/classes/" + seg(className), "", [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("get all records", reply);
        if (done) done(r);
    });
}

// The second argument is ignored; the query is for the stored parent. Without one, done runs at
// once with an error and status 0, and the stored children stay.
void Parse::getRecordsWithRelationship(const std::string& className, const std::string&, Done done) {
    app_.log("Parse get records with relationship function fired");
    std::string parent = parentId();
    if (parent.empty()) {
        app_.log("children query: no parent id; nothing sent");
        if (done) done(ParseResult{true, json::object(), 0});
        return;
    }
    // Equality on the relation: the records related to this user. Never a write operator.
    json where = {{"Child", parsePointer("User", parent)}};
    app_.log("constraint " + where.dump());
    // The filter is JSON, full of braces, quotes and colons, so it is encoded before it goes into
    // the address.
    send("GET", "/1/classes/" + seg(className) + "?where=" + engine::Http::encode(where.dump()), "",
         [this, done](const ParseResult& r, const engine::HttpReply& reply) { onChildrenList(r, reply, done); });
}

void Parse::onChildrenList(const ParseResult& r, const engine::HttpReply& reply, Done done) {
    logReply("get records with relationship", reply);
    // Stays null for a failed reply and for one without a list; in both cases the stored children
    // and the active child are kept.
    const json* results = r.error ? nullptr : jr::array(r.response, "results");
    if (!r.error && !results) app_.log("children list: the reply has no list of results; nothing changed");
    if (results) {
        json list = json::array();
        size_t skipped = 0;
        for (const auto& rec : *results) {
            // Only records with a record id make a child entry.
            auto id = jr::str(rec, "objectId");
            if (!id || id->empty()) {
                ++skipped;
                continue;
            }
            // Avatar 1 is used when the record has no whole number there.
            json avatar = 1;
            if (auto n = jr::integer(rec, "avatar")) avatar = *n;
            list.push_back(json::array({jr::strOr(rec, "childName"), textList(rec, "birthDate"), avatar, *id,
                                        jr::strOr(rec, "sex")}));
        }
        // An empty list from the server is a real answer and clears the stored children. A list
        // with entries of which none has a record id is not, so it changes nothing.
        if (list.empty() && skipped > 0) {
            app_.log("children list: none of the " + std::to_string(skipped) + " results is a child record; nothing changed");
        } else {
            if (skipped > 0) app_.log("children list: " + std::to_string(skipped) + " results that are not child records skipped");
            auto& qv = *app_.qvSettings;
            if (!list.empty()) app_.log("first child: " + list[0].dump());
            // Counted here because the list is moved into the settings before the number is used.
            double n = static_cast<double>(list.size());
            double active = jr::numOr(qv.data(), "activeChild", 1);
            qv["childrensObjects"] = std::move(list);
            // activeChild counts from 1. With 4 stored and two children left it becomes 2; with no
            // children it is 1, a case kept apart because clamp needs an upper bound no lower than
            // 1.
            qv["activeChild"] = n < 1 ? 1 : static_cast<int>(std::clamp(active, 1.0, n));
        }
    }
    if (done) done(r);
}

void Parse::getRecordsWithArrayContaining(const std::string& className, const std::string& field, const json& values,
                                          Done done) {
    app_.log("Parse get records with array containing function fired");
    // $all matches records whose list holds all the given values in whatever order: [1, 2] finds
    // [2, 5, 1] but not [1].
    json where = {{field, {{"$all", values}}}};
    send("GET", "/1/classes/" + seg(className) + "?where=" + engine::Http::encode(where.dump()), "",
         [this, done](const ParseResult& r, const engine::HttpReply& reply) {
             logReply("get records with array containing", reply);
             if (done) done(r);
         });
}

void Parse::sendFile(const std::string& filename, const std::string& contentType, const std::filesystem::path& folder,
                     Handler h) {
    // The name ends up both in the request path and in the path of the local file, so it is
    // checked before either is built.
    if (!ParseControllerClient::safeFileName(filename)) {
        app_.log("upload refused: the file name is not a plain name");
        engine::HttpReply none;
        // A made-up reply, so that the handlers can log the refusal like a transport error. The
        // handler runs before this method returns.
        none.error = "refused file name";
        h(ParseResult{true, json::object(), 0}, none);
        return;
    }
    // The body stays empty because the content is given as a file path, which send() hands on as
    // the upload.
    send("POST", "/1/files/" + seg(filename), "", std::move(h), contentType, folder / filename);
}

void Parse::uploadFile(const std::string& filename, const std::string& contentType, const std::filesystem::path& folder,
                       Done done) {
    app_.log("Parse upload file function fired");
    sendFile(filename, contentType, folder, [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("upload file", reply);
        if (done) done(r);
    });
}

void Parse::uploadPhoto(const std::string& filename, const std::string& imageType, const std::filesystem::path& folder,
                        Done done) {
    app_.log("Parse upload photo function fired");
    // imageType is only the part after the slash: "png" gives "image/png".
    sendFile(filename, "image/" + imageType, folder, [this, done](const ParseResult& r, const engine::HttpReply& reply) {
        logReply("upload photo", reply);
        if (done) done(r);
    });
}

void Parse::uploadFileWithRecord(const std::string& filename, const std::string& contentType,
                                 const std::filesystem::path& folder, const std::string& className,
                                 const std::string& recordName, Done done) {
    app_.log("Parse upload file with record function fired");
    // First of two requests: the names are captured because the record is made only after the
    // file's reply has come.
    sendFile(filename, contentType, folder, [this, className, recordName, done](const ParseResult& r, const engine::HttpReply& reply) {
        onStoredFile(className, recordName, r, reply, done);
    });
}

void Parse::onStoredFile(const std::string& className, const std::string& recordName, const ParseResult& r,
                         const engine::HttpReply& reply, Done done) {
    logReply("upload file with record", reply);
    app_.log("call back responses done");
    auto url = jr::str(r.response, "url");
    auto name = jr::str(r.response, "name");
    // On this path done gets the upload's result. Otherwise it is handed to createRecord() and
    // gets that reply instead, so it runs once either way.
    if (r.error || !url || !name) {
        if (!r.error) app_.log("upload file with record: the reply has no stored name and address; no record made");
        if (done) done(r);
        return;
    }
    // The stored address goes into imageUrl and the stored name into object, both taken from the
    // reply, not from the local file.
    createRecord(className, recordName, *url, *name, "Zub", done);
}

// Puts a given reply through the same decoding and handlers as a live one, without the request
// before it. The effects are real: a good sign-up reply stores the account and calls
// emailClient().
void Parse::handleReply(Reply which, const engine::HttpReply& reply) {
    auto r = decodeParseReply(reply);
    switch (which) {
    case Reply::SignUp:
        // Sign-up and new child also need values from the request, so fixed ones are passed here.
        onSignUp({{"username", "kim"}, {"password", "pw"}, {"email", "kim@example.org"}}, r, nullptr);
        break;
    case Reply::LogIn: onLogIn(r, reply, nullptr); break;
    case Reply::NewChild: onNewChild("Kim", "girl", r, reply, nullptr); break;
    case Reply::ChildrenList: onChildrenList(r, reply, nullptr); break;
    case Reply::StoredFile: onStoredFile("Photo", "kim", r, reply, nullptr); break;
    }
}

}  // namespace QV::Classes::Models
