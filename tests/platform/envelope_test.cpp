/*
 * Pins down two text formats shared with other implementations: Envelope seals a text under a
 * 32-byte key as a hexadecimal IV, a colon and the sealed blocks, and Scrambler turns a text into
 * padded base64 under a key of the same length. Fixed samples prove the agreement and round trips
 * cover varied lengths. Broken input shows two ways of failing: Open gives no value, Unscramble an
 * empty string. The tests of refused keys catch the log through a sink and take it off again.
 */
#include "platform/envelope.h"

#include <regex>

#include <gmock/gmock.h>

#include "platform/log.h"

namespace korvel::platform {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr std::string_view kKey = "k0rvel-envelope-test-key-32chars";
// Sealed by the openssl command with this key and the IV 000102…0F.
constexpr std::string_view kKnown =
    "000102030405060708090A0B0C0D0E0F:89343CE8E7397B8DDEAE03BA6AD2A47D1F76752ADD1BC80AF69F88459D973AB0";
// 26 bytes of UTF-8, padded to two blocks of 16, hence the 64 digits after the colon in the sealed
// sample.
constexpr std::string_view kKnownText = "سلام {\"type\":\"x\"} 👋";

TEST(EnvelopeTest, OpensWhatAnotherImplementationSealed) {
    const auto envelope = Envelope::FromKey(kKey);
    ASSERT_TRUE(envelope);
    EXPECT_EQ(envelope->Open(kKnown), kKnownText);
    std::string lower(kKnown);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(envelope->Open(lower), kKnownText);
}

TEST(EnvelopeTest, EachSealHasAFreshIvAndOpensAgain) {
    const auto envelope = Envelope::FromKey(kKey);
    // A 16-byte IV, then at least one whole block: the empty text also gets one, made of padding.
    const std::regex form("[0-9A-F]{32}:([0-9A-F]{32})+");
    for (const std::string& text :
         {std::string(), std::string("x"), std::string(kKnownText), std::string(16, 'a'), std::string(1000, 'b')}) {
        const auto first = envelope->Seal(text);
        const auto second = envelope->Seal(text);
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(std::regex_match(*first, form)) << *first;
        EXPECT_NE(first->substr(0, 32), second->substr(0, 32));
        EXPECT_NE(*first, *second);
        EXPECT_EQ(envelope->Open(*first), text);
    }
}

TEST(EnvelopeTest, AnEnvelopeThatDoesNotOpenGivesNoText) {
    const auto envelope = Envelope::FromKey(kKey);
    const auto iv = kKnown.substr(0, 32);
    const auto sealed = kKnown.substr(33);
    for (const std::string& broken : {
             std::string(iv) + std::string(sealed),                             // no colon
             "ZZ" + std::string(iv.substr(2)) + ":" + std::string(sealed),      // not hexadecimal
             std::string(iv.substr(2)) + ":" + std::string(sealed),             // a short IV
             std::string(iv) + ":" + std::string(sealed.substr(0, 32)),         // cut short: the padding fails
             std::string(iv) + ":",                                             // nothing sealed
             std::string(iv) + ":" + std::string(sealed.substr(0, 62)) + "-1",  // a sign is no digit
         }) {
        EXPECT_EQ(envelope->Open(broken), std::nullopt) << broken;
    }
    const auto other = Envelope::FromKey("another-key-of-32-printable-char");
    ASSERT_TRUE(other);
    // Only the right text is ruled out, not a value as such: under another key the last bytes can
    // by chance pass for padding.
    EXPECT_NE(other->Open(kKnown), kKnownText);
}

TEST(EnvelopeTest, AKeyOfAnotherShapeIsRefusedAndLoggedWithoutItsValue) {
    std::vector<std::string> logged;
    Log::SetSink([&](Log::Level, std::string_view message) { logged.emplace_back(message); });
    // The keys have 31, 33, 0, 32 and 32 bytes. The last two are of the right length, é taking two
    // bytes, and fail for the tab and for the bytes beyond ASCII.
    for (const std::string& key :
         {std::string(kKey.substr(1)), std::string(kKey) + "x", std::string(),
          std::string("k0rvel-envelope-test-key-32char\t"), std::string("k0rvel-envelope-test-key-32cha\xc3\xa9")}) {
        EXPECT_FALSE(Envelope::FromKey(key)) << key;
    }
    // The sink refers to the local vector, so it is taken off before a failed assertion can leave
    // the test.
    Log::SetSink({});
    ASSERT_EQ(logged.size(), 5);
    for (const auto& line : logged) EXPECT_THAT(line, Not(HasSubstr("envelope-test")));
    EXPECT_THAT(logged.back(), HasSubstr("not all printable"));
}

}  // namespace
}  // namespace korvel::platform

namespace korvel::platform {
namespace {

constexpr std::string_view kScrambleKey = "k0rvel-scramble-test-key-32chars";
// Scrambled by another implementation; the text is longer than the key, so it wraps.
constexpr std::string_view kScrambledText = "علی 🌹 and a name longer than 32 bytes";
// 43 bytes of text make 60 characters of base64, two of them padding; the last 11 bytes meet the
// key from its start again.
constexpr std::string_view kScrambled = "s4mr8r7gDYP8/thNAwIBDRVFHRVADkUVQl1VBhpBBhsKXlJFV0xPChcXEg==";

TEST(ScramblerTest, MatchesThePeersByteForByte) {
    const auto scrambler = Scrambler::FromKey(kScrambleKey);
    ASSERT_TRUE(scrambler);
    EXPECT_EQ(scrambler->Scramble(kScrambledText), kScrambled);
    EXPECT_EQ(scrambler->Unscramble(kScrambled), kScrambledText);
    // Lengths 1, 2 and 3 cover two, one and no padding signs.
    for (const std::string_view text : {"", "a", "ab", "abc", "سلام", "👋🏽"}) {
        EXPECT_EQ(scrambler->Unscramble(scrambler->Scramble(text)), text);
    }
}

TEST(ScramblerTest, WhatIsNoPaddedBase64UnscramblesToNothing) {
    const auto scrambler = Scrambler::FromKey(kScrambleKey);
    // All but the empty text have a wrong length, a foreign character or wrong padding. The empty
    // one is valid and gives the same result, so a caller can't tell a refusal from an empty text.
    for (const std::string_view text : {"", "abc", "ab=c", "a b=", "====", "s4mr8r7g DYP", "s4m!", "AAAAA==="}) {
        EXPECT_EQ(scrambler->Unscramble(text), "") << text;
    }
}

TEST(ScramblerTest, RefusesAKeyOfAnotherLength) {
    std::vector<std::string> logged;
    Log::SetSink([&](Log::Level, std::string_view message) { logged.emplace_back(message); });
    EXPECT_FALSE(Scrambler::FromKey("short"));
    EXPECT_FALSE(Scrambler::FromKey(std::string(kScrambleKey) + "x"));
    Log::SetSink({});
    ASSERT_EQ(logged.size(), 2U);
    EXPECT_THAT(logged[1], HasSubstr("33 bytes"));
    EXPECT_THAT(logged[1], Not(HasSubstr("k0rvel")));
}

}  // namespace
}  // namespace korvel::platform
