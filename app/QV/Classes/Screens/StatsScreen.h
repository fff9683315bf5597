#pragma once
// The weekly learning report ("statsScreen"): under the title "Results", a seven-day table of
// time spent and questions answered, then right shares per category (Summary), per activity
// (Detailed Report) or the activities in four lists (Action), and the mode selector; all of
// it in one vertical scroll view, built afresh from "data.db" at every showing. The tables of
// categories and activities it lists are this app's unless a report of its own gives others.
#include "QV/Classes/Screens/FamilyScreen.h"
#include "QV/Classes/Screens/StatsFigures.h"
#include "engine/ui/ScrollView.h"

#include <memory>

namespace QV::Classes::Screens {

class StatsScreen : public FamilyScreen {
public:
    explicit StatsScreen(App& app, const ReportTables& tables = weeklyReportTables());

    void startScreen() override;
    void processResults();
    void cleanUp() override;
    void onQVState(const engine::Event& e) override;

    StatsMode mode() const { return mode_; }
    engine::ScrollView* scrollView() const { return scroll_.get(); }
    // Taps a selector box: 1 Summary, 2 Detailed Report, 3 Action.
    void selectMode(int mode);

    // Where the scrolled content ends in the current build.
    double contentBottom() const { return contentBottom_; }

protected:
    void showOwnScreen() override;

private:
    void build();
    void startScrollView();
    void startSevenDayBox(const StatsFigures& f);
    void signs();
    void showQuestionTypes(const StatsFigures& f);
    void showDetailQuestionTypes(const StatsFigures& f);
    void showActions(const StatsFigures& f);
    void selectorBtns();
    void shareRows(const std::vector<ShareRow>& rows, engine::Color green);
    StatsFigures figures() const;
    engine::Group& content() { return scroll_->content(); }

    const ReportTables& tables_;
    StatsMode mode_ = StatsMode::Summary;
    std::shared_ptr<engine::ScrollView> scroll_;
    double contentBottom_ = 0;
};

}  // namespace QV::Classes::Screens
