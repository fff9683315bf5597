// Numeric settings from the environment: only text that is wholly a number is taken; any other
// text keeps the default and leaves one log line that names the setting but not its text.
#include "config.h"
#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(NumericSettings, OnlyTextThatIsWhollyANumberIsTaken) {
    const struct {
        const char* name;
        const char* text;
        bool taken;
        double value;  // what the setting reads when taken
    } cases[] = {
        {"PARSE_TIMEOUT_SECONDS", "5", true, 5},
        {"PARSE_TIMEOUT_SECONDS", "2.5", true, 2.5},
        {"PARSE_TIMEOUT_SECONDS", "5abc", false, 0},
        {"PARSE_TIMEOUT_SECONDS", "soon", false, 0},
        {"PARSE_TIMEOUT_SECONDS", "", false, 0},
        {"PARSE_TIMEOUT_SECONDS", " 5", false, 0},
        {"PARSE_TIMEOUT_SECONDS", "5 ", false, 0},
        {"PARSE_TIMEOUT_SECONDS", "nan", false, 0},
        {"PARSE_TIMEOUT_SECONDS", "inf", false, 0},
        {"APP_ITUNES_NUMBER", "123456789", true, 123456789},
        {"APP_ITUNES_NUMBER", "123abc", false, 0},
        {"APP_ITUNES_NUMBER", "12.5", false, 0},
        {"APP_ITUNES_NUMBER", "0x1F", false, 0},
        {"APP_ITUNES_NUMBER", "99999999999999999999999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "=\"" + c.text + "\"");
        AppConfig config;
        config.apply({{c.name, c.text}});
        const bool timeout = std::string(c.name) == "PARSE_TIMEOUT_SECONDS";
        const double got = timeout ? config.parseTimeoutSeconds : static_cast<double>(config.appItunesAppNumber);
        // The defaults: a 15 s request limit, and the app's store number of the build.
        const double fallback = timeout ? 15 : 1098765432;
        EXPECT_EQ(got, c.taken ? c.value : fallback);
        ASSERT_EQ(config.refused.size(), c.taken ? 0u : 1u);
        if (!c.taken) {
            EXPECT_EQ(config.refused[0], "PEMDOR_" + std::string(c.name) + " refused: not a number; the default is kept");
        }
    }
}

TEST(NumericSettings, TheAppLogsEachRefusalOnceWithoutTheText) {
    HeadlessOptions opt;
    opt.config.apply({{"PARSE_TIMEOUT_SECONDS", "5secret"}, {"APP_ITUNES_NUMBER", "12x"}, {"SYSTEM_NAME", "iPhone OS"}});
    HeadlessApp h(opt);
    auto& log = h.engine().log();
    EXPECT_EQ(log.count("PEMDOR_PARSE_TIMEOUT_SECONDS refused"), 1u);
    EXPECT_EQ(log.count("PEMDOR_APP_ITUNES_NUMBER refused"), 1u);
    EXPECT_EQ(log.count("5secret"), 0u);
    EXPECT_EQ(log.count("12x"), 0u);
    EXPECT_EQ(h.app().config().parseTimeoutSeconds, 15);
    EXPECT_EQ(h.app().config().systemName, "iPhone OS") << "text settings are taken as they are";
}

// The window's renderer is a text setting like the others; the app hands it to the engine as
// it is, and the engine takes "software" and "accelerated" and lets the machine decide otherwise.
TEST(RendererSetting, IsAutoUntilTheEnvironmentNamesOne) {
    EXPECT_EQ(AppConfig{}.renderer, "auto");
    for (const char* text : {"software", "accelerated", "auto"}) {
        AppConfig config;
        config.apply({{"RENDERER", text}});
        EXPECT_EQ(config.renderer, text);
        EXPECT_TRUE(config.refused.empty());
    }
}

TEST(TextSettings, InfoBoardLinesComeFromTheEnvironment) {
    const struct {
        const char* variable;
        const char* value;
        std::string AppConfig::*field;
    } cases[] = {
        {"PEMDOR_COMPANY_LINE", "2014 Example Studio Ltd", &AppConfig::companyLine},
        {"PEMDOR_MUSICIAN_NAME", "A. Composer", &AppConfig::musicianName},
        {"PEMDOR_MAKER_WEB_ADDRESS", "www.example.org", &AppConfig::makerWebAddress},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        ASSERT_EQ(std::getenv(c.variable), nullptr);
        setenv(c.variable, c.value, 1);
        AppConfig set = AppConfig::fromEnvironment();
        unsetenv(c.variable);
        EXPECT_EQ(set.*c.field, c.value);
    }
    const AppConfig unset = AppConfig::fromEnvironment();
    EXPECT_EQ(unset.companyLine, "Copyright \u00A9 2014 Quindarvel. All rights reserved.");
    EXPECT_EQ(unset.musicianName, "Quindarvel, made with SoX");
    EXPECT_EQ(unset.makerWebAddress, "www.quindarvel.com");
}

}  // namespace
