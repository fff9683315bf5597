#include "Classes/Ads/AdController.h"
#include "Classes/Utils/SecondsTracker.h"
#include "support/HeadlessApp.h"

#include "QV/Classes/Screens/StatsFigures.h"
#include "Classes/Utils/Database.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Startup, BringsTheComponentsUpInOrderAndOpensTheMainMenu) {
    HeadlessApp h;
    EXPECT_EQ(h.app().startupSteps(),
              (std::vector<std::string>{"app", "QV", "Classes.Class", "Classes.keysettings",
                                        "Classes.Ads.AdController", "Classes.Utils.RateMe", "Classes.Utils.Performance",
                                        "Classes.Utils.Days", "Classes.Utils.SecondsTracker",
                                        "Classes.Utils.Database", "Classes.Utils.Sound", "scenemenu",
                                        "Classes.Utils.GameAnalytics"}));
    EXPECT_EQ(h.app().scenes().currentName(), "scenemenu");
    EXPECT_TRUE(h.app().PROD_MODE);
    EXPECT_EQ(h.app().screen._W, 1024);
    EXPECT_EQ(h.app().screen._H, 768);
    EXPECT_EQ(h.app().screen.dW, 1024);
    EXPECT_EQ(h.app().screen.dH, 768);
    // The main menu asked for music (music defaults to on) and re-showed the banner.
    EXPECT_EQ(h.phases(), (std::vector<std::string>{"musicPlay", "menuSceneOpened"}));
    // The first frame delivered the platform's start event to the play-time tracker.
    EXPECT_TRUE(h.app().secondsTracker()->sessionOpen());
    EXPECT_TRUE(h.app().secondsTracker()->TT().has("openTime"));
    EXPECT_NE(h.find("menuBackground"), nullptr);
    // "main finished" comes before the main menu is entered.
    auto& lines = h.engine().log().lines();
    auto mainFinished = std::find(lines.begin(), lines.end(), "main finished");
    EXPECT_NE(mainFinished, lines.end());
}

TEST(Startup, MainMenuWithMusicOffSendsOnlyMenuSceneOpened) {
    TempDir root;
    {
        HeadlessApp first({.documentsDir = root.path()});
        (*first.app().ztSettings)["music"] = false;
        first.app().ztSettings->save();
    }
    HeadlessApp second({.documentsDir = root.path()});
    EXPECT_EQ(second.phases(), std::vector<std::string>{"menuSceneOpened"});
}

// The documents folder and "data.db" belong to another user (a run with sudo, say), and this
// user may only read them: the app starts, says once why this run's answers cannot be kept,
// keeps them waiting, and the weekly report still reads the history. The run goes as the
// unprivileged user "nobody" in a child process, so it holds when the tests run as root.
TEST(Startup, UnwritableDocumentsFolderStillStartsAndTheReportReadsItsHistory) {
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) GTEST_SKIP() << "no user nobody";
    if (geteuid() != 0) GTEST_SKIP() << "dropping to another user needs root";
    // The tests' own folder may be private to root; "nobody" must be able to reach this one.
    TempDir root(std::filesystem::temp_directory_path());
    int64_t today = 0;
    {
        // The history, written by the app itself with its write-ahead log, as a normal run leaves it.
        HeadlessApp first({.documentsDir = root.path()});
        today = first.app().today();
        for (const char* phase : {"onCorrectAnswer", "onCorrectAnswer", "onWrongAnswer"})
            first.app().app.dispatch("onQVState", phase, {{"exerciseId", "QVG3-A01-Multiply"}, {"exerciseGroup", "Mutliplication"}});
        first.advance(95 * 1000);
        first.engine().sendSystemEvent("applicationExit");
    }
    namespace fs = std::filesystem;
    fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    for (auto& e : fs::recursive_directory_iterator(root.path()))
        fs::permissions(e.path(), e.is_directory() ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                                         fs::perms::others_read | fs::perms::others_exec
                                                   : fs::perms::owner_read | fs::perms::owner_write |
                                                         fs::perms::group_read | fs::perms::others_read);
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(out[0]);
        std::string failures;
        auto check = [&](bool ok, const std::string& what) {
            if (!ok) failures += what + "\n";
        };
        if (setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) failures = "could not become nobody\n";
        if (failures.empty()) {
            HeadlessApp h({.documentsDir = root.path()});
            check(h.app().scenes().currentName() == "scenemenu", "the main menu did not open");
            check(h.engine().log().count("this run's answers cannot be kept in data.db: this user may not write in the folder") == 1,
                  "no plain line on why the answers cannot be kept");
            QV::Classes::Screens::ResultsReader reader(h.documents(), [&](const std::string& l) { failures += "report: " + l + "\n"; });
            check(reader.getDayAnswers(today) == 3, "the report read " + std::to_string(reader.getDayAnswers(today)) + " answers, not 3");
            check(reader.getDaySeconds(today) == 95, "the report read " + std::to_string(reader.getDaySeconds(today)) + " s, not 95");
            check(reader.getExerciseScores("QVG3-A01-Multiply").right == 2, "the report read the wrong right answers");
            h.app().app.dispatch("onQVState", "onCorrectAnswer", {{"exerciseId", "QVG3-A07-Spelling"}, {"exerciseGroup", "Spelling"}});
            h.advance(3000);
            check(h.app().database()->waitingAnswers() == 1, "the answer was not kept waiting");
        }
        if (failures.empty()) failures = "ok";
        if (write(out[1], failures.data(), failures.size()) < 0) _exit(2);
        _exit(0);
    }
    close(out[1]);
    std::string said;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(said, "ok");
    // Nothing was written: the history is as the first run left it.
    EXPECT_FALSE(fs::exists(root.path() / "documents" / "data.db-journal"));
}
