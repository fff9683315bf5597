#ifdef PEMDOR_DEBUG_TOOLS
#include "QV/Classes/TestingParse.h"

#include "App.h"
#include "QV/Classes/Models/Parse.h"

#include <functional>

namespace QV::Classes {

namespace {
const char* const kFont = "MarkerFelt-Wide";
const char* const kChild = "Child";

struct Button {
    const char* image;
    double y;
    const char* logLine;
    std::function<void(App&, Models::Parse&)> request;
};

const Button* buttons() {
    static const Button table[] = {
        {"images/qv/settings/about-btn.png", 270, "start parse query object",
         [](App& app, Models::Parse& p) { p.getRecordsWithRelationship(kChild, app.qvSettings->getString("userId")); }},
        {"images/qv/settings/help-btn.png", 360, "start parse query object",
         [](App& app, Models::Parse& p) { p.getRecord(kChild, app.config().parseTestRecordId); }},
        {"images/qv/settings/privacy-btn.png", 450, "start parse query",
         [](App&, Models::Parse& p) { p.getAllRecords(kChild); }},
        {"images/qv/settings/terms-btn.png", 540, "start parse query an array",
         [](App&, Models::Parse& p) { p.getRecordsWithArrayContaining(kChild, "birthDate", engine::Json::array({"12"})); }},
        {"images/qv/settings/remove-profiles-btn.png", 630, "start parse update object array",
         [](App& app, Models::Parse& p) {
             p.updateArray(kChild, app.config().parseTestArrayRecordId, "gamesPlayed",
                           engine::Json::array({"zub", 27, "game4"}));
         }},
    };
    return table;
}
constexpr int kButtons = 5;

struct Label {
    const char* text;
    double y;
};
const Label kLabels[] = {
    {"Parse Testing", 190},
    {"Query object with relationTest", 260},
    {"Query object Test", 360},
    {"Query Test", 440},
    {"Query Object Array test", 540},
    {"Update Object Array test", 620},
};
}  // namespace

TestingParse::TestingParse(App& app) : app_(app), client_(std::make_shared<Models::Parse>(app)) {}

TestingParse::~TestingParse() = default;

engine::GroupPtr TestingParse::newPanel() const {
    auto panel = std::make_shared<engine::Group>();
    panel->name = "testingParse";
    engine::newImage(panel.get(), "images/qv/settings/settings-bg.png", 512, 440, 618, 568)->name = "testingParseBg";
    for (int i = 0; i < kButtons; ++i) {
        const Button& b = buttons()[i];
        auto img = engine::newImage(panel.get(), b.image, 512, b.y, 352, 78);
        img->name = "testingParseBtn_" + std::to_string(i + 1);
        std::weak_ptr<Models::Parse> client = client_;
        App* app = &app_;
        img->onTap([app, client, i](const engine::TouchEvent&) {
            const Button& b = buttons()[i];
            app->log(b.logLine);
            if (auto c = client.lock()) b.request(*app, *c);
            return true;
        });
    }
    int n = 0;
    for (const auto& l : kLabels)
        engine::newText(panel.get(), l.text, kFont, 32, 512, l.y)->name = "testingParseLabel_" + std::to_string(n++);
    return panel;
}

}  // namespace QV::Classes
#endif
