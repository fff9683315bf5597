/*
 * Checks that the activity table agrees with the tables that depend on it: the weekly report's
 * lists, the subject table and the voice prompts. The expected values are written out here in
 * full, so a change to a stored code, spelling or order shows up as a failure. Activities are
 * built from their rows and asked for their own codes, which are then followed through the
 * report's tables to a row. Subjects are checked by their draw numbers, and voice phases by the
 * first clip of the prompt built for them.
 */
#include "Classes/Game/ActivityTable.h"
#include "QV/Academics.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace {

using Classes::Game::activityTable;
using Classes::Game::subjectTable;

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The weekly report's two lists, whole and in order, with the stored spelling.
TEST(ActivityTable, ReportListsAreTheStoredOnesWholeAndInOrder) {
    const std::vector<std::string> categories = {"Computation", "Grammar",  "Reading",     "Spelling",
                                                 "Mutliplication", "Division", "Measurement", "Geometry"};
    // The odd spellings are part of the expected data, and correcting one here breaks the
    // comparison. The list has no A10 entry: the codes starting that way are the ones filed by
    // newSentenceJumble and newLength in the next test.
    const Pairs activities = {
        {"QVG3-A01-Multiply", "Mutliplication"},
        {"QVG3-A02-Divide", "Division"},
        {"QVG3-A03-SenteceJumble", "Sentece Jumble"},
        {"QVG3-A04-PartSpeech", "Part of Speech"},
        {"QVG3-A05-DecimalFraction", "Decimal & Fraction"},
        {"QVG3-A06-Syllable", "Syllable"},
        {"QVG3-A07-Spelling", "Spelling"},
        {"QVG3-A08-GrammarTense", "Grammar & Tense"},
        {"QVG3-A09-Volume", "Volume"},
        {"QVG3-A11-Fahrenhiet", "Fahrenhiet"},
        {"QVG3-A12-Celsius", "Celsius"},
        {"QVG3-A13-Area", "Area"},
        {"QVG3-A14-AreaInSquareCentimetres", "Area in Square Centimetres"},
        {"QVG3-A15-IdentifyAngles", "Identify Angles"},
        {"QVG3-A16-PerimeterIrregularShapes", "Perimeter Irregular Shapes"},
        {"QVG3-A17-PerimeterRectangles", "Perimeter Rectangles"},
        {"QVG3-A18-Perimeters", "Perimeters"},
        {"QVG3-A19-PerimeterSquares", "Perimeter Squares"},
    };
    const auto& a = QV::academics();
    EXPECT_EQ(std::vector<std::string>(a.mainQuestionCategories.begin(), a.mainQuestionCategories.end()), categories);
    Pairs got;
    for (const auto& t : a.detailedQuestionTypesArray) got.emplace_back(t.code, t.displayName);
    EXPECT_EQ(got, activities);
}

// What every activity files with its answers and where the report counts it.
TEST(ActivityTable, EachActivityFilesItsCodeAndGroupAndCountsInItsReportRow) {
    // What one activity must report about itself, plus the display name of the report row that its
    // code must lead to.
    struct Expect {
        std::string code, group, reportRow;  // reportRow "": counted in no activity row
    };
    // Keyed by start phase. The filed code needn't equal the code of its report row:
    // newSentenceJumble files an A10 code but counts under the A03 row, and newPartsOfSpeech files
    // the plain text "Part of Speech". Several activities may share a code, as the four decimal
    // and fraction ones do.
    const std::map<std::string, Expect> sent = {
        {"newMultiply", {"QVG3-A01-Multiply", "Mutliplication", "Mutliplication"}},
        {"newDivide", {"QVG3-A02-Divide", "Division", "Division"}},
        {"newSentenceJumble", {"QVG3-A10-SenteceJumble", "Reading", "Sentece Jumble"}},
        {"newPartsOfSpeech", {"Part of Speech", "Reading", "Part of Speech"}},
        {"newDecimalLeastGreatest", {"QVG3-A05-DecimalFraction", "Computation", "Decimal & Fraction"}},
        {"newAddDecimals", {"QVG3-A05-DecimalFraction", "Computation", "Decimal & Fraction"}},
        {"newFractionsToDecimals", {"QVG3-A05-DecimalFraction", "Computation", "Decimal & Fraction"}},
        {"newDecimalsToFractions", {"QVG3-A05-DecimalFraction", "Computation", "Decimal & Fraction"}},
        {"newSyllables", {"QVG3-A06-Syllable", "Syllable", "Syllable"}},
        {"newSpelling", {"QVG3-A07-Spelling", "Spelling", "Spelling"}},
        {"newTensesWords", {"QVG3-A08-GrammarTense", "Grammar", "Grammar & Tense"}},
        {"newTensesSentences", {"QVG3-A08-GrammarTense", "Grammar", "Grammar & Tense"}},
        {"newVolume", {"QVG3-A09-Volume", "Measurement", "Volume"}},
        {"newLength", {"QVG3-A10-Length", "Measurement", ""}},
        {"newFahrenheit", {"QVG3-A11-Fahrenhiet", "Measurement", "Fahrenhiet"}},
        {"newCelsius", {"QVG3-A12-Celsius", "Measurement", "Celsius"}},
        {"newArea", {"QVG3-A13-Area", "Geometry", "Area"}},
        {"newAreaInSquareCentimetres", {"QVG3-A14-AreaInSquareCentimetres", "Geometry", "Area in Square Centimetres"}},
        {"newAreaInSquareCentimetresTwo", {"QVG3-A14-AreaInSquareCentimetres", "Geometry", "Area in Square Centimetres"}},
        {"newIdentifyAngles", {"QVG3-A15-IdentifyAngles", "Geometry", "Identify Angles"}},
        {"newPerimeterIrregularShapes", {"QVG3-A16-PerimeterIrregularShapes", "Geometry", "Perimeter Irregular Shapes"}},
        {"newPerimeterRectangles", {"QVG3-A17-PerimeterRectangles", "Geometry", "Perimeter Rectangles"}},
        {"newPerimeters", {"QVG3-A18-Perimeters", "Geometry", "Perimeters"}},
        {"newPerimeterSquares", {"QVG3-A19-PerimeterSquares", "Geometry", "Perimeter Squares"}},
    };
    // The report row each activity's stored answers land in, through the report's own tables.
    std::map<std::string, std::string> rowOfCode;
    // Turns the report's table round: from row to the codes it counts, into from code to row name.
    // If two rows counted the same code, the later one would win here, and the check of reportRow
    // would show it for an activity whose expected row is the earlier.
    for (const auto& t : QV::academics().detailedQuestionTypesArray)
        for (const auto& code : QV::codesCountedUnder(t.code)) rowOfCode[code] = t.displayName;

    HeadlessApp h({.start = false});
    std::set<std::string> seen;
    for (const auto& row : activityTable()) {
        // Fatal, because the factory is called on the next line.
        ASSERT_TRUE(row.make) << row.module;
        auto activity = row.make(h.app());
        const std::string phase = activity->startPhase();
        // Compares the phase the built activity gives with the one its row states, so a row whose
        // factory makes a different activity is caught.
        EXPECT_EQ(phase, row.startPhase) << row.module << " takes another activity's row";
        // insert() reports false in its second member when the phase was already there, which
        // reveals two rows for one activity.
        EXPECT_TRUE(seen.insert(phase).second) << phase << " stands twice";
        auto it = sent.find(phase);
        ASSERT_NE(it, sent.end()) << phase;
        EXPECT_EQ(activity->exerciseId(), it->second.code) << phase;
        EXPECT_EQ(activity->exerciseGroup(), it->second.group) << phase;
        EXPECT_EQ(activity->exerciseGrade(), "3") << phase;
        // The count() check keeps a code outside the report from being looked up, and gives ""
        // instead. That is the expected result for newLength, whose code is counted in no row.
        EXPECT_EQ(rowOfCode.count(it->second.code) ? rowOfCode[it->second.code] : "", it->second.reportRow) << phase;
    }
    // The phases seen are distinct and were each found in the expected map, so equal sizes mean
    // that no expected activity is absent from the table.
    EXPECT_EQ(seen.size(), sent.size());
}

// The controller's subject table and the subject menu come from the rows: every subject is
// drawn by its own number, and every row with a subject names one of them.
TEST(ActivityTable, SubjectsAreTheMenusAndTheMixedRunsNumbers) {
    std::set<int> numbers;
    std::set<std::string> keys;
    for (const auto& s : subjectTable()) {
        // Distinct numbers with a lowest of 1 and a highest equal to the table's size can only be
        // 1 to n without a gap. The three checks on numbers work together, and dropping one would
        // let a gap or a repeat through.
        EXPECT_TRUE(numbers.insert(s.mixedDraw).second) << s.key;
        EXPECT_TRUE(keys.insert(s.key).second) << s.key;
        EXPECT_FALSE(Classes::Game::startPhasesOf(s.key).empty()) << s.key << " has no activity";
    }
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), static_cast<int>(subjectTable().size()));
    for (const auto& row : activityTable()) {
        // An empty subject is allowed and means that the row belongs to no subject, so there is no
        // key to look up.
        if (!*row.subject) continue;
        EXPECT_TRUE(keys.count(row.subject)) << row.startPhase << ": no subject " << row.subject;
    }

    // The mixed run's order: the number drawn picks the subject.
    std::vector<std::string> mixed(subjectTable().size());
    // Draw numbers start at 1 and the vector at 0: sentenceJumble with draw 1 lands at index 0,
    // and measurement with draw 10 at index 9.
    for (const auto& s : subjectTable()) mixed[s.mixedDraw - 1] = s.key;
    EXPECT_EQ(mixed, (std::vector<std::string>{"sentenceJumble", "partsOfSpeech", "syllables", "spelling", "multiply",
                                               "divide", "grammarAndTense", "geometry", "decimalsFractions",
                                               "measurement"}));
}

// Every voice phase of a row has its prompt, and its first clip is a question of the clip table.
// The prompt of a phase is built from the first row that sends it, so every later row sending
// the same phase must name the same rule and list the same clips, or its own would never sound.
TEST(ActivityTable, EveryActivitysVoicePhaseHasItsPrompt) {
    // A sample event for a voice phase and the first step its prompt must begin with. The fields
    // matter because a prompt can depend on them, as with the adverb question of onGrammar.
    struct FirstClip {
        engine::Json fields;  // what the activity sends with the phase
        std::string handle, file;
    };
    const std::map<std::string, FirstClip> firstClips = {
        {"onGrammar", {{{"question", "adverb"}}, "question", "media/audio/questions/find-the-adverb.mp3"}},
        {"onCompleteSentence", {{}, "question", "media/audio/questions/arrange-complete-sentence.mp3"}},
        {"onBeginSpellTheWord", {{{"word", "apple"}}, "question", "media/audio/questions/spell-the-word.mp3"}},
        {"onSyllables", {{}, "question", "media/audio/questions/separate-syllables-circles.mp3"}},
        {"onTensens",
         {{{"type", "sentences"}}, "question", "media/audio/questions/is-the-sentence-in-past-present-future-tense.mp3"}},
        {"onMultiplySolve", {{}, "question", "media/audio/questions/multiply-and-find-the-answer.mp3"}},
        {"onDivideSolve", {{}, "question", "media/audio/questions/divide-and-find-the-answers.mp3"}},
        {"onAddDecimals", {{{"numberOne", 0.37}, {"numberTwo", 0.5}}, "question", "media/audio/questions/what-is.mp3"}},
        {"onDecimalFraction",
         {{{"math", "decimalLeastGreate"}, {"type", "least"}}, "question", "media/audio/questions/which-decimal-is-the.mp3"}},
        {"onDecimaltoFraction",
         {{{"number", "0.25"}}, "question", "media/audio/questions/which-fraction-is-the-same-as.mp3"}},
        {"onFractionToDecimal",
         {{{"Nume", 1}, {"Dome", 2}}, "question", "media/audio/questions/which-decimal-is-the-same-as.mp3"}},
        {"onGeometry", {{{"math", "angle"}}, "question", "media/audio/questions/what-type-of-angle-is-shown-below.mp3"}},
        {"onFahrenheit",
         {{{"temp", "celcius"}, {"number", 45}}, "questionOne", "media/audio/questions/which-thermometer-reads.mp3"}},
        {"onVolume", {{{"number", 1}}, "questionOne", "media/audio/questions/which-beaker-has.mp3"}},
        {"onLength", {{}, "questionOne", "media/audio/questions/drag-your-answer-to-the-trash-bin.mp3"}},
    };
    std::set<std::string> phasesSeen;
    // There are more activities than voice phases, so some phases are tried more than once. The
    // set keeps one of each for the count after the loop.
    for (const auto& row : activityTable()) {
        SCOPED_TRACE(row.startPhase);
        auto want = firstClips.find(row.voicePhase);
        ASSERT_NE(want, firstClips.end()) << row.voicePhase << " is no voice phase";
        phasesSeen.insert(row.voicePhase);
        // An entry written with empty braces holds a null Json, which is replaced by an empty
        // object so that the event carries an object in either case.
        engine::Json fields = want->second.fields.is_null() ? engine::Json::object() : want->second.fields;
        auto prompt = Classes::Utils::voicePrompt(engine::Event("onGameState", row.voicePhase, fields));
        ASSERT_TRUE(prompt) << row.voicePhase;
        // Fatal, since the checks below read the first step.
        ASSERT_FALSE(prompt->steps.empty()) << row.voicePhase;
        EXPECT_EQ(prompt->steps[0].handle, want->second.handle) << row.voicePhase;
        EXPECT_EQ(prompt->steps[0].file, want->second.file) << row.voicePhase;
    }
    // Every activity's phase of the clip table has its activity.
    EXPECT_EQ(phasesSeen.size(), firstClips.size());
    for (const auto& row : activityTable()) {
        ASSERT_TRUE(*row.voicePhase) << row.startPhase;
        // A row needs a source for its prompt, either a rule or a list of clips. With neither,
        // there would be nothing to sound.
        EXPECT_TRUE(row.voiceRule || !row.clips.empty()) << row.startPhase;
        // For the first row with a phase this finds the row itself and the comparison holds
        // trivially. The later rows sharing the phase are the ones really tested.
        const auto* first = Classes::Game::rowWithVoicePhase(row.voicePhase);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->voiceRule, row.voiceRule) << row.startPhase << " shares " << row.voicePhase << " with another rule";
        // Reduces the clips to pairs of handle and clip, which compare by value and in order.
        auto clipsOf = [](const Classes::Game::ActivityRow& r) {
            Pairs out;
            for (const auto& c : r.clips) out.emplace_back(c.handle, c.clip);
            return out;
        };
        EXPECT_EQ(clipsOf(*first), clipsOf(row)) << row.startPhase << " shares " << row.voicePhase << " with other clips";
    }
    // A phase sent without any fields still gets its prompt, here of exactly one step.
    auto p = Classes::Utils::voicePrompt(engine::Event("onGameState", "onLength"));
    ASSERT_TRUE(p);
    ASSERT_EQ(p->steps.size(), 1u);
    EXPECT_EQ(p->steps[0].handle, "questionOne");
    EXPECT_EQ(p->steps[0].file, "media/audio/questions/drag-your-answer-to-the-trash-bin.mp3");
    // A start phase is not a voice phase, so it must give no prompt even though it arrives under
    // the same event name.
    EXPECT_FALSE(Classes::Utils::voicePrompt(engine::Event("onGameState", "newMultiply")));
}

}  // namespace
