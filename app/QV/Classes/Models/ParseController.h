#pragma once
// "QV.Classes.Models.ParseController": the family area's link to the back end. It answers
// the onParseState requests on the app bus (log in, automatic log-in, sign-up, children,
// scores, photo), keeps the results in qvSettings and reports back with onQVState and
// onGameState events. Set up by the family scene before it asks for an automatic log-in.
#include "Classes/Component.h"
#include "QV/Classes/Models/ParseControllerClient.h"

#include <filesystem>
#include <string>

namespace QV {
class QVGlobals;
}

namespace QV::Classes::Models {

class ParseController : public ::Classes::Component {
public:
    ParseController(App& app, QVGlobals& globals);

    // Makes the empty, invisible group in p.disp, sets the client up and listens to
    // onParseState on the app bus.
    void init(const ::Classes::Params& p) override;

    void onParseState(const engine::Event& e);
    void login(const engine::Event& e);
    void autoLogin();
    void signUp(const engine::Event& e);
    void createChild(const engine::Event& e);
    void getChildren();
    // "updateAvatar" {childId, avatar}: the child's record in the family account takes the
    // avatar that the avatar chooser saved.
    void updateAvatar(const engine::Event& e);
    void submitScores(const engine::Event& e);
    void getScores();
    void createObject(const engine::Event& e);
    void logEvent();
    // Clears the account keys and the session everywhere and ends the server session.
    void logOut();

    // The folder "photo.png" is uploaded from; the documents folder unless set.
    void setPhotoFolder(std::filesystem::path folder) { photoFolder_ = std::move(folder); }
    ParseControllerClient& client() { return client_; }
    const std::string& lastWatchId() const { return watchId_; }

    // The requests whose replies the controller acts on.
    enum class Reply { LogIn, AutoLogIn, SignUp, NewChild, Relation, ChildrenList, Avatar, ScoreRecord, ScoreList,
                       Watch, Upload, Attach };
    // Handles a reply as if it answered that request (made with fixed names: user "kim",
    // child "c1"); for checks of the reply handling that need no network.
    void handleReply(Reply which, const engine::HttpReply& reply);

    // "YYYY-MM-DDT12:02:52.249Z" from the typed year, month and day.
    static std::string childDate(const std::string& year, const std::string& month, const std::string& day);

private:
    bool save();
    // The user's id when one is known (not the placeholder), else "".
    std::string userId() const;
    // The active child's record id when it is a real one, else "".
    std::string activeChildId() const;
    // Keeps activeChild within 1..n (1 for an empty list).
    void clampActiveChild();
    // A log-in or sign-up reply that carries both objectId and sessionToken.
    static bool hasSession(const ParseResult& r);
    // Keeps the session of a successful log-in (box, client), saves and asks for the children.
    void adoptSession(const ParseResult& r);

    void onLogIn(const std::string& username, const std::string& password, const ParseResult& r);
    void onAutoLogIn(const ParseResult& r);
    void onSignUp(const std::string& username, const std::string& password, const ParseResult& r);
    void onNewChild(const std::string& parent, const ParseResult& r);
    void onRelation(const ParseResult& r);
    void onChildrenList(const ParseResult& r);
    void onAvatar(const std::string& child, const ParseResult& r);
    void onScoreRecord(const ParseResult& r);
    void onScoreList(const ParseResult& r);
    void onWatch(const ParseResult& r);
    void onUpload(const ParseResult& r);
    void onAttach(const ParseResult& r);

    QVGlobals& globals_;
    ParseControllerClient client_;
    std::filesystem::path photoFolder_;
    std::string watchId_;
    std::string pendingChildId_;  // the child just added, made active when the list comes
};

}  // namespace QV::Classes::Models
