#pragma once
// "QV.Classes.Models.Parse": a direct client of the Parse REST interface for the family
// area's second Parse application. Each operation builds its request (headers, JSON body)
// and handles the reply itself, writing what it learns into qvSettings. Operations return
// nothing; `done`, when given, runs after the reply has been handled (for callers that must
// know when it is over).
//
// This application keeps its own session: the token its own log-in or sign-up issued (the
// protected key QV::kRestSessionTokenKey) and its own user id (`userId`). The back-end
// controller's token and id belong to the other application and never go with a request here.
#include "QV/Classes/Models/ParseControllerClient.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

class App;

namespace QV {
class QVGlobals;
}

namespace QV::Classes::Models {

class Parse {
public:
    using Done = std::function<void(const ParseResult&)>;
    // The requests whose replies change something.
    enum class Reply { SignUp, LogIn, NewChild, ChildrenList, StoredFile };

    // globals saves the box with its secrets kept out of the file; without it the box is
    // saved directly.
    Parse(App& app, QVGlobals* globals = nullptr);
    ~Parse();
    Parse(const Parse&) = delete;
    Parse& operator=(const Parse&) = delete;

    void emailClient(const std::string& email, Done done = nullptr);
    void saveChildResults(const std::string& name, const std::string& age, const std::string& sex,
                          Done done = nullptr);
    void registerNewUser(const nlohmann::json& user, Done done = nullptr);
    void login(const std::string& username, const std::string& password, Done done = nullptr);
    void addAChildToParentAccount(const std::string& className, const std::string& childName,
                                  const std::string& sex, const nlohmann::json& birthDate, int avatar,
                                  Done done = nullptr);
    void updateAvatarRecord(const std::string& childId, int avatar, Done done = nullptr);
    void createGameRecord(const std::string& gameName, const std::string& childId,
                          const nlohmann::json& counters, Done done = nullptr);
    void createRecord(const std::string& className, const std::string& name, const std::string& imageUrl,
                      const nlohmann::json& object, const std::string& postedBy, Done done = nullptr);
    void updateRecord(const std::string& className, const std::string& recordId, const std::string& name,
                      const std::string& imageUrl, const nlohmann::json& object, const std::string& postedBy,
                      Done done = nullptr);
    void updateArray(const std::string& className, const std::string& recordId, const std::string& field,
                     const nlohmann::json& values, Done done = nullptr);
    void getRecord(const std::string& className, const std::string& recordId, Done done = nullptr);
    void getAllRecords(const std::string& className, Done done = nullptr);
    void getRecordsWithRelationship(const std::string& className, const std::string& userId, Done done = nullptr);
    void getRecordsWithArrayContaining(const std::string& className, const std::string& field,
                                       const nlohmann::json& values, Done done = nullptr);
    void uploadFile(const std::string& filename, const std::string& contentType,
                    const std::filesystem::path& folder, Done done = nullptr);
    void uploadPhoto(const std::string& filename, const std::string& imageType,
                     const std::filesystem::path& folder, Done done = nullptr);
    void uploadFileWithRecord(const std::string& filename, const std::string& contentType,
                              const std::filesystem::path& folder, const std::string& className,
                              const std::string& recordName, Done done = nullptr);

    // Handles a reply as if it answered that request (made with fixed names, child "Kim",
    // class "Photo"); for checks of the reply handling that need no network.
    void handleReply(Reply which, const engine::HttpReply& reply);

private:
    using Handler = std::function<void(const ParseResult&, const engine::HttpReply&)>;
    void send(const std::string& method, const std::string& path, const std::string& body, Handler h,
              const std::string& contentType = "application/json", std::filesystem::path upload = {});
    void sendFile(const std::string& filename, const std::string& contentType, const std::filesystem::path& folder,
                  Handler h);
    // This application's user id (userId); "" when none is known.
    std::string parentId() const;
    // The token this application issued; "" when there is none.
    std::string sessionToken() const;
    // Stores a log-in or sign-up reply's account; false (nothing stored) when the reply has
    // no user id and session token as texts.
    bool storeAccount(const nlohmann::json& reply, const std::string& username, const std::string& email);
    void onSignUp(const nlohmann::json& user, const ParseResult& r, Done done);
    void onLogIn(const ParseResult& r, const engine::HttpReply& reply, Done done);
    void onNewChild(const std::string& childName, const std::string& sex, const ParseResult& r,
                    const engine::HttpReply& reply, Done done);
    void onChildrenList(const ParseResult& r, const engine::HttpReply& reply, Done done);
    void onStoredFile(const std::string& className, const std::string& recordName, const ParseResult& r,
                      const engine::HttpReply& reply, Done done);
    void save();
    void logReply(const std::string& what, const engine::HttpReply& reply);

    App& app_;
    QVGlobals* globals_;
    std::string base_;  // without a trailing "/"
    double timeout_ = 15;
    std::set<engine::HttpRequestId> pending_;
};

}  // namespace QV::Classes::Models
