#pragma once
// One row per activity of the activity scene: the only place that says who an activity is
// (start phase, subject, exercise code, group, grade, report row, voice phase and clips).
// The controller sets the activities up in row order and draws them by subject; the subject
// menu, the weekly report's tables and the voice prompts read the same rows.
//
// Adding an activity touches these places and no others:
//  - its row in activityTable() (ActivityTable.cpp), with its header included there; the row's
//    place is its place in the set-up order and in its subject's draw;
//  - its file pair under app/Classes/Game/ by its module name, a GameActivity (or one of the
//    shared bases) built from activityRow<Its class>(); the build picks the pair up by itself;
//  - its clips, one line each in assets/voice/clips.tsv (the build speaks every line);
//  - a rule in Utils/VoicePrompts when its prompt depends on the question's values, named in
//    the row's voiceRule instead of clips; a row that shares another's voice phase shares
//    its clips or rule too, as the first such row's are the ones played;
//  - for a group the report does not know yet, QV/Academics: its category in
//    mainQuestionCategories (and the array's size in Academics.h); the report's activity rows
//    come from reportCode and reportName by themselves;
//  - for a new subject, its row in subjectTable() (ActivityTable.cpp: its key, its place on
//    the subject menu and a mixedDraw number, the numbers running 1 to the number of
//    subjects) and its button art, assets/images/levelmenu/<image>.svg;
//  - any new pictures it draws: an SVG under assets/images/ or a line of assets/emoji.txt;
//  - its test, and the tests that hold these tables' values as written: ActivityTableTest
//    (code, group, report row; for a subject, the mixed order), ControllerTest (a subject's
//    activities), ClipTableTest (the values a question-built prompt is asked with) and, for a
//    subject, the subjects ScriptedRunTest plays.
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
    std::vector<VoiceClip> clips = {};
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
