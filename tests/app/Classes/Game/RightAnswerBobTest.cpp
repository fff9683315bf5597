// The bob of a right answer, watched frame by frame on the piece the child tapped: a repeating
// timer of 150 ms, each firing moving the piece 5 down, 10 up and 5 down in 50 ms each.
#include "Classes/Game/Grammar/TensesSentences.h"
#include "Classes/Game/Math/Geometry/IdentifyAngles.h"
#include "Classes/Game/Math/Geometry/Perimeters.h"
#include "Classes/Game/Sentences.h"
#include "app/Classes/Game/Grammar/GrammarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using Classes::Game::Grammar::TensesSentences;
using Classes::Game::Math::Geometry::IdentifyAngles;
using Classes::Game::Math::Geometry::Perimeters;

struct Track {
    int dips = 0;           // times the piece went down from its place
    double furthestDown = 0;  // the largest y above its place's (screen y grows downward)
    double furthestUp = 0;    // the smallest, negative above its place
    double endY = 0;
};

// Taps the piece, then follows its y for 72 frames (1200 ms), one frame at a time.
Track followAfterTap(HeadlessApp& h, engine::DisplayObject* piece) {
    const double home = piece->y;
    Track t;
    h.tap(piece->x, piece->y);
    bool below = false;
    for (int frame = 0; frame < 72; ++frame) {
        h.advance(engine::Engine::kFrameMs);
        const double dy = piece->y - home;
        if (dy > 2 && !below) ++t.dips;
        below = dy > 2;
        t.furthestDown = std::max(t.furthestDown, dy);
        t.furthestUp = std::min(t.furthestUp, dy);
    }
    t.endY = piece->y - home;
    return t;
}

template <class Activity>
Track bobOf(const std::function<engine::DisplayObject*(Solo<Activity>&)>& rightPiece) {
    Solo<Activity> s;
    s.start();
    auto* piece = rightPiece(s);
    if (!piece) {
        ADD_FAILURE() << "no right piece";
        return {};
    }
    return followAfterTap(s.h, piece);
}

TEST(RightAnswerBob, ButtonsBobFiveTimesAndShapesFourEndingWhereTheyBegan) {
    struct Case {
        const char* what;
        Track track;
        int dips;
    };
    const Case cases[] = {
        {"tense of a sentence: the button image",
         bobOf<TensesSentences>([](Solo<TensesSentences>& s) -> engine::DisplayObject* {
             const auto& item = Classes::Game::Sentences::get().tensesSentences[s.act.entry - 1];
             for (auto& o : s.act.options)
                 if (o.answer == item.tense.front()) return o.image.get();
             return nullptr;
         }),
         5},
        {"angle: the answer button",
         bobOf<IdentifyAngles>([](Solo<IdentifyAngles>& s) {
             return s.h.find("answerBtn" + std::to_string(s.act.positionOfAnswer));
         }),
         5},
        {"perimeters: the shape",
         bobOf<Perimeters>([](Solo<Perimeters>& s) {
             return s.h.find("compareShape" + std::to_string(s.act.positionOfAnswer));
         }),
         4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.track.dips, c.dips) << c.what;
        EXPECT_NEAR(c.track.furthestDown, 5, 1e-9) << c.what << ": 5 down";
        EXPECT_NEAR(c.track.furthestUp, -5, 1e-9) << c.what << ": 10 up, 5 above its place";
        EXPECT_NEAR(c.track.endY, 0, 1e-9) << c.what << ": back where it began";
    }
}

}  // namespace
