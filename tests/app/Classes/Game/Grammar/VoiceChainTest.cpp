// What a child hears in the grammar activities: the voice clips their phases ask for, played
// by the real sound player on the silent headless output.
#include "Classes/Game/Grammar/PartsOfSpeech.h"
#include "Classes/Game/Grammar/Spelling.h"
#include "Classes/Game/Grammar/TensesWords.h"
#include "Classes/Game/Sentences.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"

#include <gtest/gtest.h>

using namespace Classes::Game;
using namespace Classes::Game::Grammar;

namespace {
// The files played on the voice channel, in order.
std::vector<std::string> voice(HeadlessApp& h) {
    // Only records that are both a "play" and on channel 4 pass, so sounds on other channels do
    // not disturb the expected lists.
    std::vector<std::string> out;
    for (auto& r : h.engine().audio().records())
        if (r.what == "play" && r.channel == 4) out.push_back(r.file);
    return out;
}
// Collects files on every channel, unlike voice(), so a missing sound effect fails these tests as
// well as a missing voice clip.
std::vector<std::string> missing(HeadlessApp& h) {
    std::vector<std::string> out;
    for (auto& r : h.engine().audio().records())
        if (r.what == "missing") out.push_back(r.file);
    return out;
}
std::string clip(const std::string& name) { return "media/audio/" + name + ".mp3"; }
}  // namespace

TEST(GrammarVoice, EachActivityHasItsTaskReadAloud) {
    for (std::string subject : {"partsOfSpeech", "sentenceJumble", "syllables", "grammarAndTense"}) {
        GameRun run{grammarOptions()};
        run.enter(subject);
        run.h.advance(3000);
        auto* a = run.active();
        ASSERT_NE(a, nullptr) << subject;
        std::string want;
        if (auto* p = dynamic_cast<PartsOfSpeech*>(a)) {
            std::string kind;
            // The activity exposes the label it shows, not the kind, so the kind is found by
            // running labelOf over the word list until a label equals the text. Without a match
            // kind stays empty and the comparison below fails.
            for (auto& w : PartsOfSpeech::words)
                if (PartsOfSpeech::labelOf(w.kind) == p->text) kind = w.kind;
            want = clip("questions/find-the-" + kind);
        } else if (subject == "sentenceJumble") {
            want = clip("questions/arrange-complete-sentence");
        } else if (subject == "syllables") {
            want = clip("questions/separate-syllables-circles");
        } else if (auto* tw = dynamic_cast<TensesWords*>(a)) {
            // The entry counts from 1 and the vector from 0, so entry 1 reads tensesWords[0].
            // Element 1 of the answer is the tense that the clip name carries.
            want = clip("questions/choose-" + Sentences::get().tensesWords[tw->entry - 1].answer[1] + "-tense");
        } else {
            want = clip("questions/is-the-sentence-in-past-present-future-tense");
        }
        // The whole list is compared, so a clip played twice or an extra one fails too.
        EXPECT_EQ(voice(run.h), std::vector<std::string>{want}) << subject;
        EXPECT_TRUE(missing(run.h).empty()) << subject;
    }
}

TEST(GrammarVoice, SpellingSaysTheWordThenReadsItsLettersOut) {
    GameRun run{grammarOptions()};
    run.enter("spelling");
    auto* s = dynamic_cast<Spelling*>(run.active());
    ASSERT_NE(s, nullptr);
    run.h.advance(3000);
    // Taken before any letter is moved, because the later expectations are built from it.
    const std::string word = s->word();
    EXPECT_EQ(voice(run.h), (std::vector<std::string>{clip("questions/spell-the-word"), clip("spelling/" + word)}));
    // Drops the introduction, so the second check sees only what the drags set off.
    run.h.engine().audio().clearRecords();
    // Tiles are matched by letter, so either of two equal ones may fill a box. A tile without
    // touch listeners is passed over, and the break allows one drag for each box.
    for (auto& b : s->boxes)
        for (auto& l : s->letters)
            if (l.letter == b.letter && l.image->hasTouchListeners()) {
                dragPiece(run.h, l.image, b.x, b.y);
                break;
            }
    // The wait grows with the word: four letters give 3000 + 3200 + 2000 = 8200 ms.
    run.h.advance(3000 + word.size() * 800 + 2000);
    std::vector<std::string> want;
    for (char c : word) want.push_back(clip(std::string("letters/") + c));
    want.push_back(clip("spelling/" + word));
    auto heard = voice(run.h);
    // Verdict sounds may come first; the read-out ends the chain.
    ASSERT_GE(heard.size(), want.size());
    // Compares the tail only: a four-letter word wants five clips, so the last five heard must
    // match. The size assertion above keeps the start of that range inside the vector.
    EXPECT_EQ(std::vector<std::string>(heard.end() - want.size(), heard.end()), want);
    EXPECT_TRUE(missing(run.h).empty());
}
