/*
 * Builds the HTTP requests for the Parse REST interface and turns the replies into ParseResult
 * values. The operations only choose method, path and JSON body; send adds the keys and the
 * session token, keeps the request id in pending_, decodes the reply, logs a failure and calls the
 * handler. setUp must come before the first request, and requests carry a session only while
 * session_ is set. The free functions at the top build the typed JSON values that callers put into
 * fields and queries.
 */
#include "QV/Classes/Models/ParseControllerClient.h"

#include "engine/base/JsonRead.h"

#include <algorithm>
#include <cctype>

namespace QV::Classes::Models {

using nlohmann::json;

json parsePointer(const std::string& className, const std::string& objectId) {
    return {{"__type", "Pointer"}, {"className", className}, {"objectId", objectId}};
}

json parseDate(const std::string& iso) { return {{"__type", "Date"}, {"iso", iso}}; }

json parseAdd(const json& objects) { return {{"__op", "Add"}, {"objects", objects}}; }

json parseOwnerAcl(const std::string& userId) {
    // For "u1" this is {"u1": {"read": true, "write": true}}. With no entry for the public, nobody
    // else gets access. The nested braces matter: nlohmann json makes an object of a list only if
    // each element is a pair starting with a string.
    return {{userId, {{"read", true}, {"write", true}}}};
}

namespace {
// Deeper than any reply of the service: such a body is refused before it is parsed, so that
// nothing later walks an unbounded nesting.
constexpr int kMaxReplyDepth = 64;

// Counts brackets without parsing and skips those inside strings. 64 open brackets pass, the 65th
// returns true. Malformed text may push depth below zero; that does no harm, as the parser judges
// the syntax afterwards.
bool nestedTooDeep(const std::string& text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string and brackets after it are still not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxReplyDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

// The status is filled in before any early return, because onAutoLogIn tells a refusal from an
// outage by it. Callers may rely on r.response being an object with the server's members only when
// the body was a JSON object.
ParseResult decodeParseReply(const engine::HttpReply& reply) {
    ParseResult r;
    r.status = reply.status;
    if (!reply.error.empty() || nestedTooDeep(reply.body)) {
        r.error = true;
        return r;
    }
    // Text that does not parse becomes null and is turned away by the same test as an array or a
    // bare number.
    auto body = engine::jsonread::parse(reply.body).value_or(json());
    if (!body.is_object()) {
        r.error = true;
        return r;
    }
    r.response = std::move(body);
    // The body is kept in a failed result too, so that "error" and "code" can be read from it. A
    // 200 reply with an "error" member counts as failed.
    if (!reply.ok() || r.response.contains("error")) r.error = true;
    return r;
}

std::string contentTypeFor(const std::string& filename) {
    auto dot = filename.rfind('.');
    std::string ext = dot == std::string::npos ? "" : filename.substr(dot + 1);
    // The unsigned char parameter is needed: std::tolower is undefined for negative values, which
    // a plain char can have for non-ASCII letters.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "gif") return "image/gif";
    if (ext == "txt") return "text/plain";
    if (ext == "json") return "application/json";
    return "application/octet-stream";
}

// The name is joined to a local folder and also becomes part of the URL, so it must be a single
// path element. "a/b.png" is refused, and so is "a..b.png", as two dots are turned away wherever
// they stand.
bool ParseControllerClient::safeFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}

// User accounts have their own address in the interface; "child" becomes /1/classes/child.
std::string ParseControllerClient::classPath(const std::string& className) {
    if (className == "_User") return "/1/users";
    return "/1/classes/" + engine::Http::encode(className);
}

void ParseControllerClient::setUp(std::string base, std::string appId, std::string restKey, double timeoutSeconds) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The slashes at the end are gone by now, because the paths given to send begin with one.
    base_ = std::move(base);
    appId_ = std::move(appId);
    restKey_ = std::move(restKey);
    timeout_ = timeoutSeconds;
}

void ParseControllerClient::send(const std::string& what, const std::string& method, const std::string& path,
                                 const std::string& body, ParseHandler h, const std::string& contentType,
                                 std::filesystem::path uploadFile) {
    engine::HttpRequest req;
    req.method = method;
    req.url = base_ + path;
    req.headers = {{"X-Parse-Application-Id", appId_},
                   {"X-Parse-REST-API-Key", restKey_},
                   {"Content-Type", contentType}};
    if (!session_.empty()) req.headers.emplace_back("X-Parse-Session-Token", session_);
    req.body = body;
    req.uploadFile = std::move(uploadFile);
    req.timeoutSeconds = timeout_;
    // The handler has to know its own request id, which exists only once request() has returned,
    // so both share this cell. The handler must not run before that: the id would still be 0, and
    // the insert below would keep an id that is already finished.
    auto id = std::make_shared<engine::HttpRequestId>(0);
    *id = http_.request(std::move(req), [this, id, what, h = std::move(h)](const engine::HttpReply& reply) {
        pending_.erase(*id);
        auto r = decodeParseReply(reply);
        if (r.error) {
            // One line: what failed and why, never the body (it may echo a token).
            std::string why = !reply.error.empty() ? reply.error
                              : engine::jsonread::integer(r.response, "code")
                                  ? "status " + std::to_string(reply.status) + ", code " +
                                        std::to_string(*engine::jsonread::integer(r.response, "code"))
                              : r.response.empty() ? "status " + std::to_string(reply.status) + ", no JSON record"
                                                   : "status " + std::to_string(reply.status);
            log_.log("parse: " + what + " failed (" + why + ")");
        } else if (status_) {
            log_.log("parse: " + what + " done");
        }
        // Comes last, after the id has left pending_; nothing after the call touches this object.
        if (h) h(r);
    });
    pending_.insert(*id);
}

ParseControllerClient::~ParseControllerClient() {
    // The reply handlers hold a pointer to this client, so none may run once it is gone.
    for (auto id : pending_) http_.cancel(id);
}

void ParseControllerClient::login(const std::string& username, const std::string& password, ParseHandler h) {
    send("log in", "POST", "/1/login", json{{"username", username}, {"password", password}}.dump(), std::move(h));
}

void ParseControllerClient::signUp(const std::string& username, const std::string& password,
                                   const std::string& email, ParseHandler h) {
    send("sign up", "POST", "/1/users",
         json{{"username", username}, {"password", password}, {"email", email}}.dump(), std::move(h));
}

void ParseControllerClient::logout(ParseHandler h) {
    if (session_.empty()) {
        // With no session there is nothing to end: the handler runs at once, before logout
        // returns, with an error and status 0.
        if (h) h(ParseResult{true, json::object(), 0});
        return;
    }
    send("log out", "POST", "/1/logout", "{}", std::move(h));
    // Must follow send, which copies the token into the headers. It is dropped without waiting for
    // the reply, so later requests carry no session even if this one fails.
    session_.clear();
}

void ParseControllerClient::createObject(const std::string& className, const json& fields, ParseHandler h) {
    send("create " + className, "POST", classPath(className), fields.dump(), std::move(h));
}

// Also carries addRelation and attachFile. A PUT changes only the fields named in the body and
// leaves the record's others alone.
void ParseControllerClient::updateObject(const std::string& className, const std::string& objectId,
                                         const json& fields, ParseHandler h) {
    send("update " + className, "PUT", classPath(className) + "/" + engine::Http::encode(objectId), fields.dump(),
         std::move(h));
}

// objects is a list of records with className and objectId; each becomes a pointer inside one
// AddRelation operation on the named field.
void ParseControllerClient::addRelation(const std::string& className, const std::string& objectId,
                                        const std::string& relation, const json& objects, ParseHandler h) {
    json pointers = json::array();
    for (const auto& o : objects)
        pointers.push_back(parsePointer(engine::jsonread::strOr(o, "className"), engine::jsonread::strOr(o, "objectId")));
    json body = {{relation, {{"__op", "AddRelation"}, {"objects", pointers}}}};
    updateObject(className, objectId, body, std::move(h));
}

void ParseControllerClient::query(const std::string& className, const json& where, const std::string& order,
                                  ParseHandler h) {
    // The condition is JSON text with quotes and braces, so it must be encoded before it can stand
    // in a URL.
    std::string path = classPath(className) + "?where=" + engine::Http::encode(where.dump());
    if (!order.empty()) path += "&order=" + engine::Http::encode(order);
    send("query " + className, "GET", path, "", std::move(h));
}

void ParseControllerClient::uploadFile(const std::string& filename, const std::filesystem::path& folder,
                                       ParseHandler h) {
    if (!safeFileName(filename)) {
        log_.log("parse: upload refused: the file name is not a plain name");
        if (h) h(ParseResult{true, json::object(), 0});
        return;
    }
    // The body stays empty because the content comes from the file path given last.
    send("upload " + filename, "POST", "/1/files/" + engine::Http::encode(filename), "", std::move(h),
         contentTypeFor(filename), folder / filename);
}

// The field only refers to a file by its stored name, so the upload must have succeeded before
// this is called.
void ParseControllerClient::attachFile(const std::string& className, const std::string& objectId,
                                       const std::string& field, const std::string& storedName, ParseHandler h) {
    updateObject(className, objectId, json{{field, {{"__type", "File"}, {"name", storedName}}}}, std::move(h));
}

void ParseControllerClient::logEvent(const std::string& name, const json& dimensions) {
    // No handler is passed, which send allows for; a failed event shows up only in the log.
    send("event " + name, "POST", "/1/events/" + engine::Http::encode(name),
         json{{"dimensions", dimensions}}.dump(), nullptr);
}

}  // namespace QV::Classes::Models
