// The add-a-child form's check, field by field, in the order its alerts come.
#include "QV/Classes/PopUps/ChildFormCheck.h"

#include <gtest/gtest.h>

using namespace QV::Classes::PopUps;

// The form's messages, as the family area words them.
const char* const nameBlank = "Child Name Can't be blank";
const char* const badDay = "Day should be 1 or2 numbers. Eg. 12";
const char* const badMonth = "Month should be 2 numbers. Eg. 02";
const char* const badYear = "Year should be 4 numbers. Eg. 2007";

namespace {

struct CheckCase {
    ChildForm typed;
    const char* error;  // "" for a valid form
};

constexpr int kThisYear = 2026;

}  // namespace

TEST(ChildFormCheck, FirstFailingFieldGivesItsMessage) {
    const CheckCase cases[] = {
        {{"", "", "", ""}, nameBlank},
        {{"Ann", "12", "5", "2007"}, ""},
        {{"   ", "12", "5", "2007"}, ""},  // the name is sent as typed, blanks and all
        {{"Ann", "", "5", "2007"}, badDay},
        {{"Ann", "1", "1", "1995"}, ""},
        {{"Ann", "31", "12", "2026"}, ""},
        {{"Ann", "0", "5", "2007"}, badDay},
        {{"Ann", "00", "5", "2007"}, badDay},
        {{"Ann", "32", "5", "2007"}, badDay},
        {{"Ann", "123", "5", "2007"}, badDay},
        {{"Ann", "-1", "5", "2007"}, badDay},
        {{"Ann", "+5", "5", "2007"}, badDay},
        {{"Ann", "2e03", "5", "2007"}, badDay},
        {{"Ann", "1.5", "5", "2007"}, badDay},
        {{"Ann", "0x1", "5", "2007"}, badDay},
        {{"Ann", "\xd9\xa5", "5", "2007"}, badDay},  // an Arabic-Indic five
        {{"Ann", "\xef\xbc\x95", "5", "2007"}, badDay},  // a full-width five
        {{"Ann", "   ", "5", "2007"}, badDay},
        {{"Ann", "12", "", "2007"}, badMonth},
        {{"Ann", "12", "0", "2007"}, badMonth},
        {{"Ann", "12", "13", "2007"}, badMonth},
        {{"Ann", "12", "-2", "2007"}, badMonth},
        {{"Ann", "12", "1e1", "2007"}, badMonth},
        {{"Ann", "12", "5", ""}, badYear},
        {{"Ann", "12", "5", "95"}, badYear},
        {{"Ann", "12", "5", "1994"}, badYear},
        {{"Ann", "12", "5", "2013"}, ""},
        {{"Ann", "12", "5", "2014"}, ""},
        {{"Ann", "12", "5", "2027"}, badYear},
        {{"Ann", "12", "5", "02007"}, badYear},
        {{"Ann", "12", "5", "2e03"}, badYear},
        {{"Ann", "12", "5", "-2007"}, badYear},
        {{"Ann", "12", "5", "20.7"}, badYear},
        {{"Ann", "32", "13", "95"}, badDay},  // only the first failure is reported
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
        EXPECT_EQ(checkChildForm({"Ann", "1", "1", std::to_string(now + 1)}, now).error, badYear);
    }
    EXPECT_EQ(localYear(1782907200), 2026);  // 2026-07-01 12:00 UTC, mid-year in every zone
}
