#pragma once
// One row per activity of the activity scene: the only place that says who an activity is
// (start phase, subject, exercise code, group, grade, report row, voice phase and clips).
// The controller sets the activities up in row order and draws them by subject; the subject
// menu, the weekly report's tables and the voice prompts read the same rows.
#include "Classes/Game/GameActivity.h"
#include "Classes/Utils/VoicePrompts.h"

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Classes::Game {

// A clip a voice phase plays as it arrives: filed under handle, "media/audio/<clip>.mp3".
struct VoiceClip {
    const char* handle;
    const char* clip;
};

struct ActivityRow {
    const char* module = "";      // "Classes.Game.Math.Multiply"
    const char* startPhase = "";  // the scene phase that starts a question, "new<Name>"
    const char* subject = "";     // the ztSettings.training value that draws it; "" for none
    const char* exerciseCode = "";  // the Activity code filed with every answer
    const char* group = "";         // the group filed with every answer
    const char* grade = "3";        // the grade filed with every answer
    const char* reportCode = "";    // the weekly report's row it counts under; "" for none
    const char* reportName = "";    // what the report calls that row
    const char* voicePhase = "";    // what it sends on the app bus when a question starts
    // The clips that phase plays; a phase whose clips depend on the question's values names
    // its rule instead.
    std::vector<VoiceClip> clips;
    Utils::Prompt (*voiceRule)(const engine::Event&) = nullptr;

    std::type_index type = typeid(void);
    std::unique_ptr<GameActivity> (*make)(App&) = nullptr;
};

// The subjects of the subject menu, in the menu's order, and the button that chooses each.
struct SubjectRow {
    const char* key;    // stored in ztSettings.training
    int mixedDraw;      // the number the mixed run draws for it, 1 to the number of subjects
    const char* image;  // "images/levelmenu/" + image
    double width, fx, fy;  // on screen; the place in fractions of the screen
};

const std::vector<ActivityRow>& activityTable();
const std::vector<SubjectRow>& subjectTable();

// The row of an activity class; an empty row for a class the table does not list.
const ActivityRow& rowOf(const std::type_index& type);
template <class T>
const ActivityRow& activityRow() {
    return rowOf(typeid(T));
}

// The first row that sends a voice phase, or null.
const ActivityRow* rowWithVoicePhase(const std::string& phase);

// The start phases of a subject's activities, in row order.
std::vector<std::string> startPhasesOf(const std::string& subject);

}  // namespace Classes::Game
