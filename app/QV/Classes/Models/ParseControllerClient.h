#pragma once
// The Parse client module the back-end controller calls: one Parse application's REST
// interface behind a few operations (log in, sign up, records, relations, queries, files,
// log out). Each handler gets the reply decoded into a record, or `error` set. It never logs
// a password, token or key.
#include "engine/net/Http.h"
#include "engine/platform/Log.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace QV::Classes::Models {

struct ParseResult {
    bool error = false;                                   // the request did not succeed
    nlohmann::json response = nlohmann::json::object();   // the decoded reply ({} on failure)
    long status = 0;                                      // the HTTP status; 0 without an answer
};
using ParseHandler = std::function<void(const ParseResult&)>;

class ParseControllerClient {
public:
    ParseControllerClient(engine::Http& http, engine::Logger& log) : http_(http), log_(log) {}
    // Requests still pending are cancelled: no handler runs after the client is gone.
    ~ParseControllerClient();
    ParseControllerClient(const ParseControllerClient&) = delete;
    ParseControllerClient& operator=(const ParseControllerClient&) = delete;

    // Base without a trailing "/" (paths begin with "/1/").
    void setUp(std::string base, std::string appId, std::string restKey, double timeoutSeconds = 15);
    void setStatusOutput(bool on) { status_ = on; }
    void setSessionToken(std::string token) { session_ = std::move(token); }
    bool hasSession() const { return !session_.empty(); }

    void login(const std::string& username, const std::string& password, ParseHandler h);
    void signUp(const std::string& username, const std::string& password, const std::string& email,
                ParseHandler h);
    // Ends the session on the server; the client forgets the token either way.
    void logout(ParseHandler h);
    void createObject(const std::string& className, const nlohmann::json& fields, ParseHandler h);
    void updateObject(const std::string& className, const std::string& objectId,
                      const nlohmann::json& fields, ParseHandler h);
    // Adds pointers ({className, objectId} records) to a relation of a record; className
    // "_User" means the user records.
    void addRelation(const std::string& className, const std::string& objectId,
                     const std::string& relation, const nlohmann::json& objects, ParseHandler h);
    // Records matching `where`, sorted by `order` when given.
    void query(const std::string& className, const nlohmann::json& where, const std::string& order,
               ParseHandler h);
    // Uploads folder/filename; response.name is the stored name. A name holding "/" or ".."
    // is refused without a request.
    void uploadFile(const std::string& filename, const std::filesystem::path& folder, ParseHandler h);
    void attachFile(const std::string& className, const std::string& objectId, const std::string& field,
                    const std::string& storedName, ParseHandler h);
    void logEvent(const std::string& name, const nlohmann::json& dimensions);

    // "/1/classes/<name>" or "/1/users" for the user class; segments percent-encoded.
    static std::string classPath(const std::string& className);
    static bool safeFileName(const std::string& name);

private:
    void send(const std::string& what, const std::string& method, const std::string& path,
              const std::string& body, ParseHandler h, const std::string& contentType = "application/json",
              std::filesystem::path uploadFile = {});

    engine::Http& http_;
    engine::Logger& log_;
    std::string base_, appId_, restKey_, session_;
    double timeout_ = 15;
    bool status_ = true;
    std::set<engine::HttpRequestId> pending_;
};

// Values in the Parse REST encoding.
nlohmann::json parsePointer(const std::string& className, const std::string& objectId);
nlohmann::json parseDate(const std::string& iso);
nlohmann::json parseAdd(const nlohmann::json& objects);
// Read and write for this user only.
nlohmann::json parseOwnerAcl(const std::string& userId);
// Decodes a reply: an error unless it is 2xx, a JSON object and carries no `error`.
ParseResult decodeParseReply(const engine::HttpReply& reply);
// "image/png" for "photo.png" and so on; "application/octet-stream" when unknown.
std::string contentTypeFor(const std::string& filename);

}  // namespace QV::Classes::Models
