#pragma once
// Not loaded by the running app; "QV.Classes.TestingParse": a panel of five buttons, each running one query of the REST
// client on the Child records, with the replies going to the log. A developer's tool: built
// only into debug and test builds, and nothing in the app opens it.
#ifdef PEMDOR_DEBUG_TOOLS
#include "engine/display/Display.h"

#include <memory>

class App;

namespace QV::Classes {

namespace Models {
class Parse;
}

class TestingParse {
public:
    // Loads a client of its own for the panel's requests.
    explicit TestingParse(App& app);
    ~TestingParse();
    TestingParse(const TestingParse&) = delete;
    TestingParse& operator=(const TestingParse&) = delete;

    // Builds the panel and returns its group; the caller inserts it and removes it. A tap
    // after this module is gone does nothing.
    engine::GroupPtr newPanel() const;

private:
    App& app_;
    std::shared_ptr<Models::Parse> client_;
};

}  // namespace QV::Classes
#endif
