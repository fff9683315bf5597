/*
 * Checks the word and sentence tables that the language activities draw from, without starting the
 * app. Each test walks a whole list from Words::get() or Sentences::get(), and the joined sentence
 * names the entry in a failure message. The three sentence tests share one helper for spacing,
 * capital and closing mark, then add the rules of their own list. Counts per length or tense are
 * gathered during the walk and judged after it.
 */
#include "Classes/Game/Sentences.h"
#include "Classes/Game/Words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {
using Classes::Game::Sentences;
using Classes::Game::Words;
using Classes::Game::WordTexts;

// Serves both as the test of a valid tense and as the list of tenses whose counts are checked, so
// a tense that never occurs is still looked up.
const std::set<std::string> kTenses = {"past", "present", "future"};

// Word texts laid edge to edge: every text but the last ends in one space, the last ends in
// the closing mark; no text is empty or starts with a space.
void expectSentenceConvention(const WordTexts& words, const std::string& where) {
    // A fatal assertion in here leaves only this helper; the calling test goes on with its
    // remaining checks.
    ASSERT_FALSE(words.empty()) << where;
    for (size_t i = 0; i < words.size(); ++i) {
        const auto& w = words[i];
        // Two characters are the least a text can have, a letter and its space or mark, and the
        // look at the last but one below relies on it.
        ASSERT_GE(w.size(), 2u) << where;
        EXPECT_NE(w.front(), ' ') << where;
        if (i + 1 < words.size()) {
            EXPECT_EQ(w.back(), ' ') << where << ": '" << w << "'";
            EXPECT_NE(w[w.size() - 2], ' ') << where;
        } else {
            EXPECT_NE(std::string(".?!").find(w.back()), std::string::npos) << where << ": '" << w << "'";
        }
    }
    // The cast matters because isupper is undefined for a negative char, which a non-ASCII byte
    // can be.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(words.front().front()))) << where;
}

// Adds no separators, since the texts bring their own spaces: "She " and "runs." give "She runs."
std::string joined(const WordTexts& words) {
    std::string s;
    for (auto& w : words) s += w;
    return s;
}
}  // namespace

TEST(WordData, SpellingListHasItsSizeLettersOrderAndLengths) {
    const auto& list = Words::get().spelling;
    EXPECT_EQ(list.size(), 177u);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    // is_sorted accepts equal neighbours, so duplicates need this check of their own.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size());
    std::map<size_t, int> lengths;
    for (auto& w : list) {
        EXPECT_TRUE(std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << w;
        ++lengths[w.size()];
    }
    // The counts add up to the 177 above, so adding or removing a word means changing both
    // numbers.
    EXPECT_EQ(lengths, (std::map<size_t, int>{{4, 71}, {5, 56}, {6, 18}, {7, 13}, {8, 10}, {9, 7}, {10, 2}}));
}

TEST(SentenceData, PhrasesHaveThreeToFiveWordTexts) {
    const auto& phrases = Sentences::get().phrases;
    EXPECT_GE(phrases.size(), 60u);
    std::set<std::string> distinct;
    for (auto& p : phrases) {
        std::string where = joined(p);
        EXPECT_GE(p.size(), 3u) << where;
        EXPECT_LE(p.size(), 5u) << where;
        expectSentenceConvention(p, where);
        // A card is 275 units wide: its word must fit on it.
        for (auto& w : p) EXPECT_LE(w.size(), 11u) << where;
        // Keyed by the joined text, so two phrases that read the same but are cut at different
        // places count as duplicates.
        distinct.insert(where);
    }
    EXPECT_EQ(distinct.size(), phrases.size());
}

TEST(SentenceData, TenseSentencesNameOneOfTheThreeTenses) {
    const auto& list = Sentences::get().tensesSentences;
    EXPECT_GE(list.size(), 60u);
    std::map<std::string, int> perTense;
    for (auto& item : list) {
        std::string where = joined(item.sentence);
        expectSentenceConvention(item.sentence, where);
        // Fatal, because front() on an empty vector is undefined.
        ASSERT_FALSE(item.tense.empty()) << where;
        EXPECT_TRUE(kTenses.count(item.tense.front())) << where;
        ++perTense[item.tense.front()];
    }
    // Indexing the map creates a zero for a tense that never came up, which then fails the
    // minimum.
    for (auto& t : kTenses) EXPECT_GE(perTense[t], 15) << t;
}

TEST(SentenceData, TenseWordItemsHaveOneBlankAndOneRightChoice) {
    const auto& list = Sentences::get().tensesWords;
    EXPECT_GE(list.size(), 60u);
    std::map<std::string, int> perTense;
    for (auto& item : list) {
        std::string where = joined(item.sentence);
        expectSentenceConvention(item.sentence, where);
        ASSERT_EQ(item.choices.size(), 4u) << where;
        ASSERT_EQ(item.answer.size(), 2u) << where;
        // The answer holds the missing word first and its tense second.
        const auto& missing = item.answer[0];
        // Whole texts are compared, trailing space included, so "run " does not match "runs ". A
        // single match leaves no doubt which word is blanked out.
        EXPECT_EQ(std::count(item.sentence.begin(), item.sentence.end(), missing), 1) << where;
        EXPECT_EQ(std::count(item.choices.begin(), item.choices.end(), missing), 1) << where;
        EXPECT_EQ(std::set<std::string>(item.choices.begin(), item.choices.end()).size(), 4u) << where;
        // The blank is never the last word, so no choice carries the closing mark.
        EXPECT_NE(item.sentence.back(), missing) << where;
        // A choice stands in the middle of the sentence, so it has to bring the space that parts
        // it from the next word.
        for (auto& c : item.choices) EXPECT_EQ(c.back(), ' ') << where;
        EXPECT_TRUE(kTenses.count(item.answer[1])) << where;
        ++perTense[item.answer[1]];
    }
    for (auto& t : kTenses) EXPECT_GE(perTense[t], 15) << t;
}
