#pragma once
// The shape of every activity: started by its scene phase "new<Name>", it draws one question
// into its group, judges the child's answer, reports every verdict, and ends the question with
// "questionFinished". "homeBtn" makes it leave without a word.
#include "Classes/Component.h"

#include <string>
#include <vector>

namespace Classes::Game {

struct ActivityRow;

class GameActivity : public Component {
public:
    enum class State { Idle, Asking, Finishing };

    // Who it is comes from its row of the activity table.
    GameActivity(App& app, const ActivityRow& row);
    // For the activities that stand outside the table.
    GameActivity(App& app, std::string startPhase, std::string exerciseId, std::string exerciseGroup);

    // A fresh, visible, empty group in disp; listens on the scene bus. Draws and sends nothing.
    void init(const Params& p) override;
    void onGameState(const engine::Event& e) override;

    virtual void start() = 0;
    // Ends the question: cancels its timers and transitions, replaces the group, then sends
    // "questionFinished" (the next question may start inside that dispatch).
    virtual void cleanUp();
    // Leaves the scene: the same teardown without "questionFinished".
    virtual void leaveScene();

    const std::string& startPhase() const { return startPhase_; }
    const std::string& exerciseId() const { return exerciseId_; }
    const std::string& exerciseGroup() const { return exerciseGroup_; }
    const std::string& exerciseGrade() const { return exerciseGrade_; }
    // What it sends on the app bus when a question starts, for its spoken prompt.
    const std::string& voicePhase() const { return voicePhase_; }
    State state() const { return state_; }

protected:
    // The verdict events on the app bus; effectPhase ("onParticleWin", "miniWrong") goes first
    // when given.
    void sendVerdict(bool right, const std::string& effectPhase = "");
    void sendTitle(const std::string& text, const std::string& place = "");
    void sendScene(const std::string& phase, engine::Json fields = engine::Json::object());
    void sendApp(const std::string& phase, engine::Json fields = engine::Json::object());
    // The common wrong feedback: the pieces fall to 1.2 screen heights and fade to fadeTo.
    // A group drawn at its own origin falls with them, the same distance.
    void wrongDrop(const std::vector<engine::DisplayPtr>& pieces, double fadeTo = 0.3);
    // The right-answer bob, `times` cycles 150 ms apart: each dips the piece 5, raises it 10
    // and dips it 5 again, so it ends where it began.
    void bob(const engine::DisplayPtr& piece, int times);
    // The question's choices take one tap each: arms slots 1 to n of a new question.
    void armChoices(int n);
    // Whether a tap on slot is judged: once per slot, and only while the question asks. The
    // slot is spent by the call.
    bool takeChoice(int slot);
    // Runs cleanUp after ms, cancelled by cleanUp and leaveScene.
    void finishAfter(double ms);
    // Lets go of what the member holds of the question, before the teardown replaces the
    // group, so no piece of it lives on.
    virtual void releasePieces() {}
    void teardown();

    State state_ = State::Idle;
    engine::TimerHandle finishTimer_;

private:
    std::vector<bool> choiceLive_;
    std::string startPhase_, exerciseId_, exerciseGroup_, exerciseGrade_ = "3", voicePhase_;
};

}  // namespace Classes::Game
