#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/command_line.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/share_sheet.h"
#include "platform/url.h"

namespace korvel::platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Text, ConvertsBetweenEncodings) {
    const std::string text = "\uFEFFaش€😀";
    EXPECT_EQ(ToCodePoints(text), U"\uFEFFaش€😀");
    EXPECT_EQ(ToUtf16(text), u"\uFEFFaش€😀");
    EXPECT_EQ(ToUtf8(ToCodePoints(text)), text);
    EXPECT_EQ(ToUtf8(ToUtf16(text)), text);
    EXPECT_EQ(Length(text), 5);
}

TEST(Text, ReplacesWhatIsMalformed) {
    // Cut short, overlong, a surrogate, beyond Unicode, a stray continuation.
    for (const std::string bad : {"\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_EQ(ToCodePoints(bad), std::u32string(bad.size(), 0xFFFD));
        EXPECT_EQ(ToCodePoints(bad + "abc").substr(bad.size()), U"abc");
    }
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'a', 0xDE00}), "\uFFFDa\uFFFD");
}

TEST(Text, TrimsSplitsReplacesAndCompares) {
    EXPECT_EQ(Trim("\u00A0\t علی رضا\n"), "علی رضا");
    EXPECT_EQ(Trim("  "), "");
    EXPECT_THAT(Split("::a::::b", "::"), ElementsAre("", "a", "", "b"));
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ReplaceAll("ab", "", "x"), "ab");
    EXPECT_TRUE(EqualsIgnoreCase("ÉcoLe", "école"));
    EXPECT_FALSE(EqualsIgnoreCase("name", "names"));
}

TEST(Text, ParsesWholeNumbersOnly) {
    EXPECT_EQ(ParseInt("-2147483648"), INT_MIN);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt64("144115188075855871"), (1LL << 57) - 1);
    EXPECT_EQ(ParseDouble("-1.5e2"), -150);
    for (const char* bad : {"", "+", "+-1", " 1", "1 ", "1x", "1.0", "2147483648"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    for (const char* bad : {"", "nan", "inf", "1e999", "1,5"}) EXPECT_FALSE(ParseDouble(bad)) << bad;
}

TEST(Url, AcceptsOnlyWebAndStoreAddresses) {
    EXPECT_EQ(NormalizeWebUrl("HTTPS://Example.org"), "https://example.org/");
    EXPECT_EQ(EscapeUrlValue("a b&c=ش"), "a%20b%26c%3D%D8%B4");
    for (const char* link :
         {"http://example.org/a?b=c", "market://details?id=a", "sms:?body=hi", "mailto:?subject=a&body=b"}) {
        EXPECT_TRUE(IsOpenableLink(link)) << link;
    }
    for (const char* link : {"", "example.org", "https://", "file:///etc/passwd", "/bin/sh", "javascript:x()"}) {
        EXPECT_FALSE(IsOpenableLink(link)) << link;
    }
    EXPECT_EQ(MailLink("Korvel", "Play & win"), "mailto:?subject=Korvel&body=Play%20%26%20win");
    EXPECT_EQ(OpenableLink(MailLink("Korvel", "Play & win")), MailLink("Korvel", "Play & win"));
    EXPECT_EQ(OpenableLink("mailto:a@example.org?Subject=Hi%26&attach=/etc/passwd&body=x&Attachment=~/.ssh/id&cc=b@c"),
              "mailto:a@example.org?Subject=Hi%26&body=x&cc=b@c");
    EXPECT_EQ(OpenableLink("https://example.org/?attach=1"), "https://example.org/?attach=1");
    EXPECT_EQ(OpenableLink("file:///etc/passwd"), std::nullopt);
    EXPECT_EQ(TextMessageLink("a\nb"), "sms:?body=a%0Ab");
}

TEST(Url, AnOriginIsSchemeHostAndPort) {
    EXPECT_EQ(WebOrigin("HTTPS://Example.org/a?b#c"), "https://example.org:443");
    EXPECT_EQ(WebOrigin("http://example.org:80/"), "http://example.org:80");
    EXPECT_EQ(WebOrigin("http://user:pass@127.0.0.1:8080"), "http://127.0.0.1:8080");
    EXPECT_EQ(WebOrigin("http://[::1]:9/x"), "http://[::1]:9");
    for (const char* url : {"", "file:///etc/passwd", "data:text/html,x", "about:blank", "null", "http:///x", "/x"}) {
        EXPECT_EQ(WebOrigin(url), "") << url;
    }
}

TEST(Url, ALinkThatCannotOpenIsLoggedWithoutItsPathOrQuery) {
    std::vector<std::string> logged;
    Log::SetSink([&](Log::Level, std::string_view message) { logged.emplace_back(message); });
    EXPECT_FALSE(DesktopLinks()->Open("file:///store/TOKEN/pay?player=1&token=TOKEN"));
    EXPECT_FALSE(DesktopLinks()->Open("gopher://user:TOKEN@example.org/TOKEN"));
    Log::SetSink({});
    ASSERT_EQ(logged.size(), 2u);
    for (const std::string& message : logged) EXPECT_THAT(message, testing::Not(testing::HasSubstr("TOKEN")));
    EXPECT_THAT(logged[1], testing::HasSubstr("gopher://example.org"));
}

CommandLine Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "korvel");
    return {{{"port", "N", "Listen here"}, {"data-dir", "DIR", "Keep data here"}, {"verbose", "", "Log"}},
            static_cast<int>(arguments.size()),
            arguments.data()};
}

TEST(CommandLine, ReadsFlagsAndValues) {
    const CommandLine line = Parse({"--data-dir=a=b", "--port", "80", "--help"});
    EXPECT_EQ(line.Value("data-dir"), "a=b");
    EXPECT_EQ(line.Int("port", 0, 99), 80);
    EXPECT_TRUE(line.Has("help"));
    EXPECT_FALSE(line.Has("verbose"));
    EXPECT_THAT(line.Help("korvel", ""), HasSubstr("  --port N        Listen here\n"));
}

TEST(CommandLine, NamesTheBadOption) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--prot", "1"}, "unknown option '--prot'"},   {{"stray"}, "'stray'"},
        {{"--port"}, "--port needs a value"},           {{"--data-dir", "--verbose"}, "--data-dir needs a value"},
        {{"--verbose=no"}, "--verbose takes no value"}, {{"--port", "100"}, "from 0 to 99, not '100'"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_THAT([&] { Parse(arguments).Int("port", 0, 99); }, ThrowsMessage<UsageError>(HasSubstr(message)));
    }
}

}  // namespace
}  // namespace korvel::platform
