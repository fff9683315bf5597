// Each grammar activity mid-question, drawn by the software renderer. Set PEMDOR_SHOT_DIR to
// keep the frames for a look.
#include "GrammarFixture.h"
#include "Classes/Game/Grammar/SentenceJumble.h"
#include "Classes/Game/Grammar/Spelling.h"
#include "Classes/Game/Grammar/Syllables.h"
#include "GrammarFixture.h"
#include "support/GameRun.h"
#include "support/TempDir.h"
#include "support/Picture.h"

#include <gtest/gtest.h>


#include <cstdlib>
#include <set>

namespace {
using namespace Classes::Game::Grammar;

// One piece already in place, as a child midway would have it.
void placeOnePiece(HeadlessApp& h, Classes::Game::GameActivity* a) {
    // The first entry of values names the card for slot 1: values is indexed from 0, while
    // slotCentre counts slots from 1.
    if (auto* j = dynamic_cast<SentenceJumble*>(a)) {
        for (auto& c : j->cards)
            if (c.id == j->values[0]) {
                auto s = SentenceJumble::slotCentre(j->n, 1, 1024, 768);
                dragPiece(h, c.image, s.x, s.y);
                break;
            }
    } else if (auto* s = dynamic_cast<Spelling*>(a)) {
        // The break after the first match matters when a word repeats a letter: one tile is moved
        // and its twins stay where they are.
        for (auto& l : s->letters)
            if (l.letter == s->boxes[0].letter) {
                dragPiece(h, l.image, s->boxes[0].x, s->boxes[0].y);
                break;
            }
    } else if (auto* sy = dynamic_cast<Syllables*>(a)) {
        // Drops the separator midway between the second and third objects of the row, for example
        // at x = 320 when they stand at 300 and 340.
        dragPiece(h, sy->separator.front(), (sy->row[1].obj->x + sy->row[2].obj->x) / 2, sy->rowY);
    }
}

// Every picture under the group, by path.
void imagesUnder(const engine::DisplayObject& o, std::set<std::string>& out) {
    // The kind check is what makes the static_cast valid. Groups are walked recursively, and the
    // set keeps one entry for a picture used several times.
    if (o.kind() == engine::DisplayObject::Kind::Image) out.insert(static_cast<const engine::Image&>(o).path);
    if (auto* g = dynamic_cast<const engine::Group*>(&o))
        for (auto& c : g->children()) imagesUnder(*c, out);
}
}  // namespace

TEST(GrammarLook, EachActivityDrawsItsQuestionWithItsOwnPictures) {
    struct Case {
        const char* subject;
        const char* shot;
    };
    TempDir tmp;
    const char* keep = std::getenv("PEMDOR_SHOT_DIR");
    for (auto c : {Case{"partsOfSpeech", "parts-of-speech"}, Case{"sentenceJumble", "sentence-jumble"},
                   Case{"spelling", "spelling"}, Case{"syllables", "syllables"},
                   Case{"grammarAndTense", "tenses"}}) {
        // A fresh run for each subject keeps one activity's state out of the next one's picture.
        GameRun run{grammarOptions()};
        run.enter(c.subject);
        run.h.advance(3000);
        auto* a = run.active();
        ASSERT_NE(a, nullptr) << c.subject;
        // Does nothing for parts of speech and the tenses, which match none of its casts; those
        // are drawn as they stand after the waiting time.
        placeOnePiece(run.h, a);
        run.h.advance(500);
        std::set<std::string> images;
        imagesUnder(*a->group, images);
        for (auto& path : images) {
            // Image paths are relative to the asset directory, so a misspelt or missing picture is
            // reported by name here even if the frame is still drawn.
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(PEMDOR_ASSET_DIR) / path)) << path;
        }
        auto file = (keep ? std::filesystem::path(keep) : tmp.path()) / (std::string(c.shot) + ".png");
        ASSERT_TRUE(savePicture(run.h.engine(), file)) << c.subject;
        // A success from savePicture is not enough: the file must also be larger than 10000 bytes,
        // which guards against an empty or truncated picture.
        EXPECT_GT(std::filesystem::file_size(file), 10000u) << c.subject;
    }
}
