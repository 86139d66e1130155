/*
 * Checks the masking of swear words and phone numbers, first on the filters alone and then through
 * the manager that builds them from stored settings. Tables pair a text with the exact masked
 * result, and the yes-or-no query must agree with whether masking changed the text. The manager
 * keeps its filters between calls, so the preferences and Statics have to be filled in before each
 * load.
 */
#include <gtest/gtest.h>

#include "core/filter/phone_number_filter.h"
#include "core/filter/swear_word_manager.h"
#include "core/statics.h"
#include "engine/random.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using enum SwearWordFilterMode;
using enum SwearWordManager::Location;

TEST(WordFilter, MasksByMode) {
    // The first list holds the words to mask, the second the whitelist. A match takes the spaces
    // around it along, so "x abc x" becomes "x*x". Forgiving mode leaves "abc" alone when no
    // spaces surround it, but both modes see through digits and punctuation between the letters.
    const SwearWords lists{{"abc", "abcde", "q r", "کلک", "يك", "a.$("}, {"zabcz", "کلکسیون", "o.k"}};
    const struct {
        const char *text, *strict, *forgiving;
    } cases[] = {
        {"x abc x", "x*x", "x*x"},
        {"abc", "*", "abc"},
        {"xabcx", "x*x", "xabcx"},
        {"x a1b_.c x", "x*x", "x*x"},
        {"x ABC x", "x ABC x", "x ABC x"},
        {"abcde qr", "**", "abcde qr"},                // the longest word first; spaces in a word do not count
        {"این ك\u200cل ك بود", "این*بود", "این*بود"},  // Arabic kaf in the text
        {"این یک بود", "این*بود", "این*بود"},          // Arabic letters in the list
        {"كلكسيون", "كلكسيون", "كلكسيون"},             // a clean text keeps its spelling
        {"zabcz abc کلکسیون", "zabcz*کلکسیون", "zabcz*کلکسیون"},
        {"zabczz", "z*zz", "zabczz"},
        {"x a.$( ax oxk", "x*ax oxk", "x*ax oxk"},  // listed words are no patterns
    };
    const WordFilter strict(lists, Strict), forgiving(lists, Forgivness);
    for (const auto& [text, strictly, forgivingly] : cases) {
        EXPECT_EQ(strict.Filter(text, "*"), strictly);
        EXPECT_EQ(forgiving.Filter(text, "*"), forgivingly);
        // The view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        EXPECT_EQ(strict.IsBad(text), std::string_view(text) != strictly) << text;
    }
}

TEST(WordFilter, BlankAndMissingWordsMatchNothing) {
    for (const SwearWords& lists : {SwearWords{}, SwearWords{{"", " "}, {""}}}) {
        // A blank entry turned into a pattern would match in any text, this one included.
        EXPECT_FALSE(WordFilter(lists, Strict).IsBad("good game, all"));
    }
}

TEST(WordFilter, AWhitelistedWordSurvivesWhateverTokenItDraws) {
    for (int seed = 0; seed < 100; ++seed) {
        // Seeded before the filter exists, so each round draws other tokens. A token containing
        // the listed X must not be masked itself.
        Random::Seed(seed);
        const WordFilter filter({{"abc", "X"}, {"zabc", "abcz"}}, Strict);
        ASSERT_EQ(filter.Filter("zabc abc abcz", "****"), "zabc****abcz") << seed;
    }
}

TEST(WordFilter, TakesListsOfThousandsOfWords) {
    SwearWords lists{.swearWords = {"word"}};
    // The listed "word" begins all the others. If it won over "word7z", the z would be left
    // standing in the result.
    for (int i = 0; i < 5000; ++i) lists.swearWords.push_back("word" + std::to_string(i) + "z");
    EXPECT_EQ(WordFilter(lists, Strict).Filter("a word b word7z c word4999z d", "*"), "a*b*c*d");
}

TEST(PhoneNumberFilter, MasksLongSplitAndReversedNumbers) {
    // A single match of six digits stays and one of seven is masked; a space matched along with
    // them doesn't count. Two short matches are both masked, as parts of a split number.
    // 76543212190 read backwards is 09121234567, which fits the pattern, and the text around it
    // must come through whole. A pattern that doesn't compile masks nothing.
    const struct {
        const char *pattern, *text, *filtered;
    } cases[] = {
        {R"(\s*\d+)", "won 123456 coins", "won 123456 coins"},
        {R"(\d+)", "call 1234567", "call <>"},
        {R"(\d+)", "12 and 34", "<> and <>"},
        {R"(09\d{9})", "بزن 76543212190 😀", "بزن <> 😀"},
        {R"(\d*)", "no digits", "no digits"},
        {R"(\d*)", "a 1234567", "a <>"},
        {"", "09121234567", "09121234567"},
        {"(", "09121234567", "09121234567"},
    };
    for (const auto& [pattern, text, filtered] : cases) {
        const PhoneNumberFilter filter(pattern);
        EXPECT_EQ(filter.Filter(text, "<>"), filtered) << pattern;
        EXPECT_EQ(filter.IsPhoneNumber(text), std::string_view(text) != filtered) << text;
    }
}

TEST(SwearWordManager, EachLoadTakesTheStoredListsTheModesAndThePhonePattern) {
    BareEngine engine;
    Prefs().SetString("SwearWordsJson", R"({"swearWords": ["old"]})");
    SwearWordManager::LoadDataGenerateRegex({});

    // The second load replaces the first, so "old" is no longer masked below. A null word and a
    // null whitelist are skipped over without losing "abc".
    Prefs().SetString("SwearWordsJson", R"({"swearWords": ["abc", null], "whitelist": null})");
    Statics->phoneNumberRegx = "09[0-9]{9}";
    SwearWordManager::LoadDataGenerateRegex({.chat = Forgivness, .playerName = Strict});
    EXPECT_TRUE(SwearWordManager::IsBadString("xabcx", PlayerName));
    // Chat is forgiving, so "xabcx" passes here though it is bad as a player name. The Persian
    // digit comes back as 1.
    EXPECT_EQ(SwearWordManager::FilterBadWords("old xabcx ۱ x abc x", Chat, "*"), "old xabcx 1 x*x");
    // Persian, Arabic and Latin digits are mixed here, yet the pattern knows only 0 to 9, so they
    // are unified before matching.
    EXPECT_TRUE(SwearWordManager::IsPhoneNumber("۰۹۱۲١٢٣4567"));
    EXPECT_EQ(SwearWordManager::FilterPhoneNumbers("۲ 5️⃣🔟: ۰۹۱۲۱۲۳۴۵۶۷", "#"), "2 **: #");
}

TEST(SwearWordManager, UnreadableStoredListsGiveWayToTheBuiltInOnes) {
    BareEngine engine;
    // Valid JSON of the wrong type falls back just as text that breaks off does.
    for (const char* stored : {"", R"({"swearWords": [)", R"({"swearWords": 3})"}) {
        Prefs().SetString("SwearWordsJson", stored);
        SwearWordManager::LoadDataGenerateRegex({});
        EXPECT_TRUE(SwearWordManager::IsBadString("ای احمق", Chat)) << stored;
        EXPECT_FALSE(SwearWordManager::IsBadString("خانه مسکونی", Chat)) << stored;
    }
}

}  // namespace
}  // namespace korvel
