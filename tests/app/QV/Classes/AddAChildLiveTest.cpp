// The older add-a-child panel against a real Parse server on loopback (started by ./test.sh,
// which sets PEMDOR_TEST_PARSE_*): the child typed into the panel arrives as a record of the
// parent's account. Skipped without the servers.
#include "OldRun.h"
#include "support/LiveParse.h"
#include "QV/Classes/AddAChild-old.h"
#include "QV/Classes/Models/Parse.h"
#include "engine/net/Pump.h"

#include <chrono>
#include <cstdlib>

using namespace QV::Classes::Old;
using namespace testsupport;
using nlohmann::json;
using liveparse::env;

namespace {
}  // namespace

// Registers a fresh parent, fills in the panel by typing and tapping, then reads the new record
// back from the server by its id, so the result does not rest on the client's own list alone.
TEST(AddAChildPanelLive, TypedChildArrivesOnTheParentsAccount) {
    LIVEPARSE_REQUIRE(2);
    HeadlessOptions o;
    liveparse::useServers(o.config);
    OldRun r(o);
    r.open();
    auto& rest = r.scene()->parseRest();
    // Up to nine digits of the clock make the user name and e-mail differ between runs, since a
    // server may still hold the accounts of an earlier one.
    auto stamp = std::to_string(std::chrono::steady_clock::now().time_since_epoch().count() % 1000000000);
    bool done = false;
    rest.registerNewUser({{"username", "oldpanel" + stamp}, {"password", "pw-" + stamp}, {"email", "op" + stamp + "@example.org"}},
                         [&](const QV::Classes::Models::ParseResult&) { done = true; });
    ASSERT_TRUE(pumpUntil(r.h.engine(), [&] { return done; }));
    ASSERT_TRUE(r.qv().getBool("isLoggedIn"));
    // Lets requests that follow the registration finish, so that a late answer does not change the
    // number of children after it is counted.
    pumpUntil(r.h.engine(), [&] { return r.h.engine().http().pending() == 0; });
    size_t before = r.qv()["childrensObjects"].size();

    r.showPanel(10, {.panel = "addAChild"});
    auto* panel = r.panel<QVAddAChild>();
    ASSERT_NE(panel, nullptr);
    auto& f = panel->fields();
    // The blanks around the name are deliberate: both the list entry and the stored record must
    // hold "Ann" without them.
    r.type(f.textInput(), f.nameField(), " Ann ");
    r.type(f.textInput(), f.dayField(), "7");
    r.type(f.textInput(), f.monthField(), "3");
    r.type(f.textInput(), f.yearField(), "2018");
    ASSERT_TRUE(r.h.tapNamed("oldGirlButton"));
    ASSERT_TRUE(r.h.tapNamed("oldAddChildButton"));
    ASSERT_TRUE(pumpUntil(r.h.engine(), [&] { return r.qv()["childrensObjects"].size() == before + 1; }));
    auto entry = r.qv()["childrensObjects"].back();
    EXPECT_EQ(entry[0], "Ann");
    // Position 3 holds the record's id; it must be a string before get<std::string>() below, which
    // throws on another type.
    ASSERT_TRUE(entry[3].is_string());

    // Stays empty until the reply's callback fills it, which is what the wait below looks for.
    std::optional<json> record;
    rest.getRecord("Child", entry[3].get<std::string>(), [&](const QV::Classes::Models::ParseResult& res) { record = res.response; });
    ASSERT_TRUE(pumpUntil(r.h.engine(), [&] { return record.has_value(); }));
    EXPECT_EQ(record->value("childName", ""), "Ann");
    EXPECT_EQ(record->value("sex", ""), "girl");
    // Day, month and year arrive in that order and as the typed strings, not as numbers.
    EXPECT_EQ(record->value("birthDate", json()), json::array({"7", "3", "2018"}));
}
