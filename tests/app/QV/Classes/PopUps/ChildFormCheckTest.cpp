// The add-a-child form's check, field by field, in the order its alerts come.
#include "QV/Classes/PopUps/ChildFormCheck.h"

#include <gtest/gtest.h>

using namespace QV::Classes::PopUps;

namespace {

struct CheckCase {
    ChildForm typed;
    const char* error;  // "" for a valid form
};

constexpr int kThisYear = 2026;

}  // namespace

TEST(ChildFormCheck, FirstFailingFieldGivesItsMessage) {
    const CheckCase cases[] = {
        {{"", "", "", ""}, kNameBlank},
        {{"Ann", "12", "5", "2007"}, ""},
        {{"   ", "12", "5", "2007"}, ""},  // the name is sent as typed, blanks and all
        {{"Ann", "", "5", "2007"}, kBadDay},
        {{"Ann", "1", "1", "1995"}, ""},
        {{"Ann", "31", "12", "2026"}, ""},
        {{"Ann", "0", "5", "2007"}, kBadDay},
        {{"Ann", "00", "5", "2007"}, kBadDay},
        {{"Ann", "32", "5", "2007"}, kBadDay},
        {{"Ann", "123", "5", "2007"}, kBadDay},
        {{"Ann", "-1", "5", "2007"}, kBadDay},
        {{"Ann", "+5", "5", "2007"}, kBadDay},
        {{"Ann", "2e03", "5", "2007"}, kBadDay},
        {{"Ann", "1.5", "5", "2007"}, kBadDay},
        {{"Ann", "0x1", "5", "2007"}, kBadDay},
        {{"Ann", "\xd9\xa5", "5", "2007"}, kBadDay},  // an Arabic-Indic five
        {{"Ann", "\xef\xbc\x95", "5", "2007"}, kBadDay},  // a full-width five
        {{"Ann", "   ", "5", "2007"}, kBadDay},
        {{"Ann", "12", "", "2007"}, kBadMonth},
        {{"Ann", "12", "0", "2007"}, kBadMonth},
        {{"Ann", "12", "13", "2007"}, kBadMonth},
        {{"Ann", "12", "-2", "2007"}, kBadMonth},
        {{"Ann", "12", "1e1", "2007"}, kBadMonth},
        {{"Ann", "12", "5", ""}, kBadYear},
        {{"Ann", "12", "5", "95"}, kBadYear},
        {{"Ann", "12", "5", "1994"}, kBadYear},
        {{"Ann", "12", "5", "2013"}, ""},
        {{"Ann", "12", "5", "2014"}, ""},
        {{"Ann", "12", "5", "2027"}, kBadYear},
        {{"Ann", "12", "5", "02007"}, kBadYear},
        {{"Ann", "12", "5", "2e03"}, kBadYear},
        {{"Ann", "12", "5", "-2007"}, kBadYear},
        {{"Ann", "12", "5", "20.7"}, kBadYear},
        {{"Ann", "32", "13", "95"}, kBadDay},  // only the first failure is reported
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.typed.name + "] [" + c.typed.day + "] [" + c.typed.month + "] [" + c.typed.year + "]");
        auto got = checkChildForm(c.typed, kThisYear);
        EXPECT_EQ(got.error, c.error);
        EXPECT_EQ(got.ok(), std::string(c.error).empty());
    }
}

TEST(ChildFormCheck, SendsTheDigitsWithoutTheBlanksAroundThem) {
    auto got = checkChildForm({" Zoë ", " 5", "07 ", "\t2016\n"}, kThisYear);
    ASSERT_TRUE(got.ok()) << got.error;
    EXPECT_EQ(got.accepted.name, " Zoë ");
    EXPECT_EQ(got.accepted.day, "5");
    EXPECT_EQ(got.accepted.month, "07");
    EXPECT_EQ(got.accepted.year, "2016");
}

TEST(ChildFormCheck, TheLatestYearIsTheCurrentOne) {
    // This year's newborns pass; next year's do not, whatever the year is.
    for (int now : {2013, 2026, 2031}) {
        SCOPED_TRACE(now);
        EXPECT_TRUE(checkChildForm({"Ann", "1", "1", std::to_string(now)}, now).ok());
        EXPECT_EQ(checkChildForm({"Ann", "1", "1", std::to_string(now + 1)}, now).error, kBadYear);
    }
    EXPECT_EQ(localYear(1782907200), 2026);  // 2026-07-01 12:00 UTC, mid-year in every zone
}
