/*
 * Sends game phases through the app and checks the analytics events they leave: two for each right
 * or wrong answer, in a fixed order.
 */
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

TEST(GameAnalytics, EachVerdictSendsTheGeneralEventThenItsOwn) {
    HeadlessApp h;
    auto& ga = h.engine().gameAnalytics();
    ASSERT_TRUE(ga.started());
    EXPECT_EQ(ga.build(), "1.0");
    EXPECT_EQ(ga.options()["submitAverageFpsInterval"], 30);
    // questionFinished is no verdict and must add nothing, so the four verdicts give the eight ids
    // below.
    for (auto phase : {"onCorrectAnswer", "onCorrectAnswer", "onWrongAnswer", "onCorrectAnswer", "questionFinished"})
        h.app().app.dispatch("onGameState", phase);
    std::vector<std::string> ids;
    for (auto& e : ga.events()) {
        ids.push_back(e.eventId);
        EXPECT_EQ(e.value, 1);
        EXPECT_EQ(e.area, "gamescene");
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"QuestionAnswered", "QuestionRight", "QuestionAnswered", "QuestionRight",
                                             "QuestionAnswered", "QuestionWrong", "QuestionAnswered", "QuestionRight"}));
}
