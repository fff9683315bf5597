/*
 * Checks how the family area's settings are set up in the qvSettings box, what of them is written
 * to its file, and where the password and session token go instead. The tests write a box file
 * into a temporary documents folder, start an app on it, let the set-up run, then compare the box
 * in memory, the file on disk and the log. Most reach the set-up by opening the family area; the
 * test of secrets calls it directly, to pass in a key store that two runs share. The last tests
 * cover the readers of the active child and the key store used without a session bus.
 */
#include "QV/Classes/Models/SecretServiceKeyStore.h"
#include "QV/QVGlobals.h"
#include "app/QV/FamilyRun.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// A missing file gives JSON null and an unreadable one a discarded value, as parsing is told not
// to throw; is_object() is false for both.
nlohmann::json fileOf(const std::filesystem::path& documents) {
    std::ifstream in(documents / "boxes" / "qvSettings.box");
    if (!in) return nullptr;
    return nlohmann::json::parse(in, nullptr, false);
}

// The stream is a temporary, closed at the end of its statement, so the whole text is on disk
// before an app is started on the folder.
void writeBox(const std::filesystem::path& documents, const nlohmann::json& j) {
    std::filesystem::create_directories(documents / "boxes");
    std::ofstream(documents / "boxes" / "qvSettings.box") << j.dump();
}

// A key store that outlives the app, as the desktop's credential store does.
struct SharedKeyStore : QV::Classes::Models::KeyStore {
    // Not owned: the map has to outlive each store made on it, and this is how values pass from
    // one app to the next.
    std::map<std::string, std::string>* values;
    explicit SharedKeyStore(std::map<std::string, std::string>* v) : values(v) {}
    std::optional<std::string> get(const std::string& key) override {
        // find, not operator[], so that asking for an unknown key does not add an empty value to
        // the map.
        auto it = values->find(key);
        if (it == values->end()) return std::nullopt;
        return it->second;
    }
    bool put(const std::string& key, const std::string& value) override {
        (*values)[key] = value;
        return true;
    }
    void erase(const std::string& key) override { values->erase(key); }
    std::string describe() const override { return "the test's key store"; }
};

TEST(QVGlobals, FirstSetUpWritesTheWholeTableAndReplacesTheDayKeys) {
    FamilyRun run;
    auto& app = run.h.app();
    // Read before the area is opened: the box starts out with the day keys, and the set-up
    // replaces them with its own table.
    EXPECT_TRUE(app.qvSettings->has("oneDayAgo")) << "the day-key record comes first";
    run.open();
    auto& qv = *app.qvSettings;
    EXPECT_FALSE(qv.has("oneDayAgo"));
    EXPECT_FALSE(qv.has("currentDay"));
    auto file = fileOf(run.h.documents());
    // Asserted first, since contains() is also false for a value that is no object and the checks
    // for absent secrets would then pass on a missing file.
    ASSERT_TRUE(file.is_object());
    const std::pair<const char*, nlohmann::json> expected[] = {
        {"version", 2},
        {"testing", false},
        {"notification1", 24},
        {"notification2", 168},
        {"notification3", 336},
        {"notification1Message", "Come back and play with the mermaids"},
        {"notification2Message", "Hey its been too long!! The mermaid misses you"},
        {"notification3Message", "Hey the mermaids are lonely come back!"},
        {"activeScreen", 7},
        {"activeAvatarNumber", 1},
        {"activeChild", 1},
        {"parentName", "qv globals no name set"},
        {"userName", "qv globals no name set"},
        {"userObjectId", "qv globals no id set"},
        {"email", "qv globals no email set"},
        {"numberOfChildren", 1},
        {"isLoggedIn", false},
        {"childrensNames", nlohmann::json::array()},
        {"screenChanging", false},
        {"childrensObjects", nlohmann::json::array({nlohmann::json::array({"Child", 3, 4, "objectId", "girl"})})},
        {"addingChildName", ""},
        {"addingChildDate", nlohmann::json::array()},
        {"sex", ""},
        {"addingChildAvatar", 1},
        {"scores", {{"liveScores", nlohmann::json::object()}, {"recordedScores", nlohmann::json::object()}}},
        {"gameScores", {{"shapesTotal", 0}, {"shapesCorrect", 0}, {"lettersTotal", 0},
                        {"lettersCorrect", 0}, {"colorsTotal", 0}, {"colorsCorrect", 0}}},
    };
    // A key absent from the file reads as null, which no row expects, so it fails under its own
    // name.
    for (const auto& [key, value] : expected) EXPECT_EQ(file[key], value) << key;
    EXPECT_EQ(file["cloudGameScores"], file["gameScores"]);
    EXPECT_FALSE(file.contains("userPassword"));
    EXPECT_FALSE(file.contains("userSessionToken"));
    // The file above holds 7 and the box in memory 8: the set-up saved its value before the report
    // was shown, and the report's change had not been saved when the file was read.
    EXPECT_EQ(qv["activeScreen"], 8) << "the scene showed the report";
    EXPECT_TRUE(std::filesystem::exists(run.h.documents() / "boxes" / "levels.box"));
    auto& log = run.h.engine().log();
    EXPECT_EQ(log.count("parentName is: qv globals no name set"), 1u);
    EXPECT_EQ(log.count("is logged in is: false"), 1u);
    EXPECT_EQ(log.count("qv globals no password set"), 0u);
    EXPECT_EQ(log.count("no sessionToken set"), 0u);
}

// One box as an earlier run left it, the key to look at, and the value the file must hold for it
// after the set-up.
struct StoredCase {
    const char* what;
    nlohmann::json stored;
    const char* key;
    nlohmann::json after;
};

TEST(QVGlobals, SecondSetUpKeepsWhatWasStoredAndResetsWhatIsWrittenEveryTime) {
    // activeChild counts from 1, so with these two children 1 and 2 are in range, while 0 and 3
    // fall back to 1.
    auto two = nlohmann::json::array({nlohmann::json::array({"Ann", 3, 2, "a", "girl"}),
                                      nlohmann::json::array({"Bo", 3, 5, "b", "boy"})});
    // Three kinds of key are mixed here: those written afresh each time (activeScreen,
    // numberOfChildren, the adding-a-child scratch), one that is checked against the list
    // (activeChild), and those kept as stored. Empty counts as stored: "" and [] must not be taken
    // for missing and filled with defaults.
    const StoredCase cases[] = {
        {"activeScreen 8 reads 7", {{"activeScreen", 8}}, "activeScreen", 7},
        {"child 3 of 2 reads 1", {{"childrensObjects", two}, {"activeChild", 3}}, "activeChild", 1},
        {"child 2 of 2 stays", {{"childrensObjects", two}, {"activeChild", 2}}, "activeChild", 2},
        {"child 0 reads 1", {{"childrensObjects", two}, {"activeChild", 0}}, "activeChild", 1},
        {"numberOfChildren reads 1", {{"numberOfChildren", 5}}, "numberOfChildren", 1},
        {"a logged-out name stays empty", {{"userName", ""}}, "userName", ""},
        {"an empty list stays empty", {{"childrensObjects", nlohmann::json::array()}}, "childrensObjects",
         nlohmann::json::array()},
        {"scratch is reset", {{"addingChildName", "Zed"}}, "addingChildName", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so nothing saved by one case is read by the next.
        TempDir root;
        writeBox(root.path() / "documents", c.stored);
        HeadlessOptions opt;
        opt.documentsDir = root.path();
        FamilyRun run(opt);
        run.open();
        EXPECT_EQ(fileOf(run.h.documents())[c.key], c.after);
    }
}

TEST(QVGlobals, TheSetUpRunsOncePerRun) {
    FamilyRun run;
    run.open();
    auto& qv = *run.h.app().qvSettings;
    // A scratch key, which the set-up would reset to "". It therefore shows whether the second
    // entry runs the set-up again.
    qv["addingChildName"] = "Typed";
    ASSERT_TRUE(run.h.tapNamed("qvHomeBtn"));
    run.h.advance(600);
    run.open();
    EXPECT_EQ(qv.getString("addingChildName"), "Typed");
    EXPECT_EQ(run.h.engine().log().count("parentName is: "), 1u);
}

TEST(QVGlobals, SecretsNeverReachTheFileOrTheLog) {
    // Declared outside the block below, so it is still there when the first app is gone and the
    // second one starts.
    std::map<std::string, std::string> keychain;
    TempDir root;
    const auto docs = root.path() / "documents";
    // A box with both secrets in clear text, which the set-up has to move to the key store without
    // losing them for its readers.
    writeBox(docs, {{"userName", "parent@example.org"}, {"userPassword", "hunter2-secret"},
                    {"userSessionToken", "r:token-abc"}, {"isLoggedIn", false}});
    {
        HeadlessOptions opt;
        opt.documentsDir = root.path();
        HeadlessApp h(opt);
        QV::QVGlobals globals(h.app(), std::make_unique<SharedKeyStore>(&keychain));
        ASSERT_TRUE(globals.setUp());
        EXPECT_FALSE(globals.setUp()) << "once per run";
        auto& qv = *h.app().qvSettings;
        EXPECT_EQ(qv.getString("userPassword"), "hunter2-secret") << "readers see it as a box key";
        EXPECT_EQ(keychain["userPassword"], "hunter2-secret");
        EXPECT_EQ(keychain["userSessionToken"], "r:token-abc");
        auto file = fileOf(h.documents());
        EXPECT_FALSE(file.contains("userPassword")) << "the clear copy is dropped at the first save";
        EXPECT_FALSE(file.contains("userSessionToken"));
        // A token changed later takes the same way: save() hands it to the key store and keeps it
        // out of the file.
        qv["userSessionToken"] = "r:token-new";
        globals.save();
        EXPECT_EQ(keychain["userSessionToken"], "r:token-new");
        // The raw text is searched as well as the parsed keys, so a secret's value would be found
        // under whatever key it was written.
        std::ifstream raw(h.documents() / "boxes" / "qvSettings.box");
        std::string text((std::istreambuf_iterator<char>(raw)), {});
        EXPECT_EQ(text.find("token"), std::string::npos);
        EXPECT_EQ(text.find("hunter2"), std::string::npos);
        for (const auto& line : h.engine().log().lines()) {
            EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
            EXPECT_EQ(line.find("r:token"), std::string::npos) << line;
        }
    }
    // The next run finds them in the key store, not in the file.
    HeadlessOptions opt;
    opt.documentsDir = root.path();
    HeadlessApp h(opt);
    QV::QVGlobals globals(h.app(), std::make_unique<SharedKeyStore>(&keychain));
    globals.setUp();
    EXPECT_EQ(h.app().qvSettings->getString("userSessionToken"), "r:token-new");
    EXPECT_EQ(h.app().qvSettings->getString("userPassword"), "hunter2-secret");
}

// Goes through the ways an entry can be missing: no list at all, an empty list, and a number past
// its end (child 2 of 1). An entry shorter than usual still counts, with avatar 1 standing in for
// the absent item.
TEST(QVGlobals, ActiveChildReadersCopeWithMissingChildren) {
    engine::Box qv;
    EXPECT_FALSE(QV::activeChildEntry(qv));
    qv["childrensObjects"] = nlohmann::json::array();
    qv["activeChild"] = 1;
    EXPECT_FALSE(QV::activeChildEntry(qv));
    qv["childrensObjects"] = nlohmann::json::array({nlohmann::json::array({"Ann"})});
    ASSERT_TRUE(QV::activeChildEntry(qv));
    EXPECT_EQ(QV::avatarNumberOf(*QV::activeChildEntry(qv)), 1) << "slot 3 unset";
    EXPECT_EQ(QV::childNameOf(*QV::activeChildEntry(qv)), "Ann");
    qv["activeChild"] = 2;
    EXPECT_FALSE(QV::activeChildEntry(qv));
}

}  // namespace

namespace {

TEST(KeyStore, WithoutASessionBusSecretsStayInMemory) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Copied, because the pointer from getenv may no longer be valid once the environment is
    // changed.
    std::string saved = old ? old : "";
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_EQ(QV::Classes::Models::openSecretServiceKeyStore(), nullptr);
    auto store = QV::Classes::Models::platformKeyStore();
    EXPECT_EQ(store->describe(), "memory for this run");
    EXPECT_FALSE(store->get("userPassword"));
    EXPECT_TRUE(store->put("userPassword", "p"));
    EXPECT_EQ(store->get("userPassword"), "p");
    store->erase("userPassword");
    EXPECT_FALSE(store->get("userPassword"));
    // The environment belongs to the whole process, so later tests would feel the change. The
    // checks above are EXPECTs for that reason too: a failing ASSERT would return before this
    // line.
    if (old) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

}  // namespace
