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
    // The common wrong feedback: the pieces fall below the screen and fade.
    void wrongDrop(const std::vector<engine::DisplayPtr>& pieces);
    // Runs cleanUp after ms, cancelled by cleanUp and leaveScene.
    void finishAfter(double ms);
    void teardown();

    State state_ = State::Idle;
    engine::TimerHandle finishTimer_;

private:
    std::string startPhase_, exerciseId_, exerciseGroup_, exerciseGrade_ = "3", voicePhase_;
};

}  // namespace Classes::Game
