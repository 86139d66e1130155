/*
 * Tests how the game finds its coordinator, how settings are read and refused, and how the server
 * choice scene stores what was picked. The settings text given to Game, or to LoadSettings later,
 * fills shared objects such as AddressProviderCollection::instance and ServerConfig::instance. The
 * lookup then tries the resolvers listed there in order. The fake web counts requests, and the
 * elapsed time tells a probe's deadline from a retry's pause.
 */
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/application.h"
#include "net/connection/address_providers.h"
#include "net/connection/settings.h"
#include "platform/files.h"
#include "support/game.h"
#include "support/temp_folder.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kStandIn = R"({"type": "BuildTimeAddressProvider", "IP": "here", "Port": 9960})";
constexpr auto kDeadPort = R"({"type": "BuildTimeAddressProvider", "IP": "there", "Port": 1})";
constexpr auto kResolver = R"({"type": "WebProvider", "ResolverAddress": "http://resolver.test/"})";
constexpr auto kWebSwitch = R"({"type": "SolitaireModeProvider", "flagAddress": "flag"})";

// Writes through the pointer only when the lookup is done, so the target has to outlive the task.
Task<> LookUp(std::optional<Coordinator>* result) {
    *result = (co_await AddressProviderCollection::instance->TryGetValidCoordinatorData()).coordinator;
}

TEST(CoordinatorLookup, TakesTheFirstAddressThatAnswers) {
    // The page is what the fake web sends for any request. The time is a lower bound, and the test
    // allows less than one second more, so 3s means from 3 up to 4 seconds.
    struct Case {
        const char* name;
        const char* first;
        platform::HttpResponse page;
        Coordinator found;
        std::size_t webRequests;
        Seconds atLeast;
    };
    const Coordinator fallback{"here", 9960};
    const Case cases[] = {
        {"a web switch needs no probe", kWebSwitch, {}, {"flag", -100}, 0, 0s},
        {"a dead address costs the deadline", kDeadPort, {}, fallback, 0, 3s},
        {"a resolver's address", kResolver, {200, R"({"ip": "web", "port": 9960})"}, {"web", 9960}, 1, 0s},
        {"an empty answer is probed in vain", kResolver, {200, "{}"}, fallback, 1, 3s},
        {"a failing resolver is asked twice, a second apart", kResolver, {500}, fallback, 2, 1s},
        {"and so is one that sends no JSON", kResolver, {200, "<html>"}, fallback, 2, 1s},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Doubled braces come out of the format as single ones, and the two lone pairs take the
        // resolvers. Choosing the server at the start holds the game before its own lookup, whose
        // requests would otherwise be counted too.
        Game game({.settingsJson = fmt::format(R"({{"chooseServerAtStart": true, "localServerResolvers": [{}, {}]}})",
                                               test.first, kStandIn)});
        game.Fakes().http.responder = [&](const auto&) { return test.page; };
        if (test.page.body == "<html>") game.ExpectError("did not answer with an address");

        Object owner;
        std::optional<Coordinator> found;
        const Seconds start = Time::Now();
        const TaskHandle lookup = owner.Run(LookUp(&found));
        game.RunUntil([&] { return !lookup.IsRunning(); });

        EXPECT_EQ(found, test.found);
        EXPECT_EQ(game.Fakes().http.requests.size(), test.webRequests);
        EXPECT_GE(Time::Now() - start, test.atLeast);
        EXPECT_LT(Time::Now() - start, test.atLeast + 1s);
    }
}

// Each failure of the resolver waits longer before the next request, and the tries are few, so the player soon reads
// that no server answers, and may try again.
TEST(CoordinatorLookup, AFailingResolverBacksOffAndEndsInTheDialog) {
    std::vector<Seconds> asked;
    Game game({.settingsJson = R"({"localServerResolvers": [
        {"type": "WebProvider", "ResolverAddress": "http://resolver.test/", "TryCount": 6}]})"});
    game.Fakes().http.responder = [&](const platform::HttpRequest& request) {
        // Other addresses also get the 503, but only requests to the resolver are timed.
        if (request.url == "http://resolver.test/") asked.push_back(Time::Now());
        return platform::HttpResponse{503};
    };
    game.WaitFor("notAvailableDialog", 60s);
    ASSERT_EQ(asked.size(), 6u);
    std::vector<double> pauses;
    // Six requests leave five pauses. They double from 1 s to 8 s and then stay there, and the
    // 0.05 s with its tolerance leaves room for the frames in between.
    for (std::size_t i = 1; i < asked.size(); ++i) pauses.push_back((asked[i] - asked[i - 1]).count());
    using testing::DoubleNear;
    EXPECT_THAT(pauses, testing::ElementsAre(DoubleNear(1.05, 0.1), DoubleNear(2.05, 0.1), DoubleNear(4.05, 0.1),
                                             DoubleNear(8.05, 0.1), DoubleNear(8.05, 0.1)));
    // Far longer than the longest pause, so a seventh request would have come by now.
    game.RunFor(30s);
    EXPECT_EQ(asked.size(), 6u);
}

TEST(Settings, AFileChangesOnlyWhatItNames) {
    Game game({.settingsJson = R"({"serverType": "ProductionServer", "serverConfig": {"gameZone": "Other"}})"});
    EXPECT_EQ(AddressProviderCollection::instance->serverType, ServerType::ProductionServer);
    EXPECT_EQ(ServerConfig::instance->gameZone, "Other");
    // The file names another zone of the same object, so this one must keep its default: an object
    // in the file is merged, not put in place of the old one.
    EXPECT_EQ(ServerConfig::instance->coordinatorZone, standin::kCoordinatorZone);
    EXPECT_FALSE(*plainWebSocketsToRemoteHosts);
    LoadSettings(R"({"plainWebSocketsToRemoteHosts": true})");
    EXPECT_TRUE(*plainWebSocketsToRemoteHosts);
}

TEST(Settings, ABadFileIsRefusedInOneLine) {
    // Pairs a text with a part of the complaint it must cause. The complaint gives the path to the
    // bad value, with list entries counted from 1, so a bad port in the second resolver reads
    // "localServerResolvers: 2: Port". An unknown key is refused too, which brings a misspelt name
    // to light, and a blank address counts as none.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "not valid"},
        {"[]", "not valid"},
        {R"({"serverConfig": {"gameZnoe": "x"}})", "gameZnoe"},
        {R"({"serverConfig": {"testPort": "many"}})", "serverConfig: testPort: Expected a number, not a text"},
        {R"({"chooseServerAtStart": "yes"})", "chooseServerAtStart: Expected true or false"},
        {R"({"plainWebSocketsToRemoteHosts": "yes"})", "plainWebSocketsToRemoteHosts: Expected true or false"},
        {R"({"serverType": "Moon"})", "Moon"},
        {R"({"serverType": 7})", "server type 7"},
        {R"({"localServerResolvers": [{"type": "Pigeon"}]})", "Pigeon"},
        {R"({"serverConfig": {"testPort": 70000}})",
         "serverConfig: testPort: Expected a port from 1 to 65535, not 70000"},
        {R"({"serverConfig": {"testPort": -1}})", "testPort: Expected a port from 1 to 65535, not -1"},
        {R"({"serverConfig": {"testServerIp": " "}})", "testServerIp: Expected an address"},
        {R"({"localServerResolvers": [{"type": "BuildTimeAddressProvider", "IP": "here", "Port": 9960},
                                      {"type": "BuildTimeAddressProvider", "IP": "here", "Port": -1}]})",
         "localServerResolvers: 2: Port: Expected a port"},
        {R"({"localServerResolvers": [{"type": "BuildTimeAddressProvider", "IP": "", "Port": 1}]})",
         "localServerResolvers: 1: IP: Expected an address"},
        {R"({"testServerResolvers": [{"type": "WebProvider", "ResolverAddress": "http://x/", "TryCount": 0}]})",
         "testServerResolvers: 1: TryCount: Expected from 1 to 10, not 0"},
        {R"({"productionServerResolvers": [{"type": "WebProvider", "ResolverAddress": "http://x/",
                                            "TryCount": 2147483647}]})",
         "productionServerResolvers: 1: TryCount: Expected from 1 to 10, not 2147483647"},
        {R"({"testServerConnectionData": [{"location": "Native", "address": "", "port": 9960}]})",
         "testServerConnectionData: 1: address: Expected an address"},
        {R"({"testServerConnectionData": [{"location": "Native", "address": "a", "port": 0}]})",
         "testServerConnectionData: 1: port: Expected a port"},
    };
    Game game;
    for (const auto& [json, complaint] : cases) {
        // The message has to stay on one line even where the JSON itself is spread over two.
        EXPECT_THAT([&] { LoadSettings(json); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(complaint), Not(HasSubstr("\n")))))
            << json;
    }
}

TEST(Settings, AFileTooLargeToBeTheSettingsIsNotRead) {
    const TempFolder folder;
    const std::string path = folder.Path() + "/settings.json";
    // The blanks and the two braces add up to exactly the limit, which is still read; one byte
    // more is refused below.
    platform::WriteFile(path, std::string(kLargestSettingsFile - 2, ' ') + "{}");
    EXPECT_EQ(ReadSettingsFile(path).size(), kLargestSettingsFile);
    platform::WriteFile(path, std::string(kLargestSettingsFile + 1, ' '));
    EXPECT_THAT([&] { ReadSettingsFile(path); }, ThrowsMessage<std::runtime_error>(HasSubstr("is larger than 256 KB")));

    // A pipe has no size to ask, and is read no further than the limit.
    const std::string pipe = folder.Path() + "/pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe waits until its other end is open as well, so writer and reader need a thread
    // each or the test would hang.
    std::thread writer([&] {
        const int fd = open(pipe.c_str(), O_WRONLY);
        const std::string content(kLargestSettingsFile + 1, ' ');
        for (std::size_t sent = 0; fd >= 0 && sent < content.size();) {
            // A pipe may take fewer bytes than offered, so the loop goes on from what was sent. An
            // error must end it, or the join below would never return.
            const ssize_t written = write(fd, content.data() + sent, content.size() - sent);
            if (written <= 0) break;
            sent += static_cast<std::size_t>(written);
        }
        close(fd);
    });
    // Once only, as the pipe is written once.
    std::string complaint;
    // If nothing is thrown, the complaint stays empty and the check after the join fails.
    try {
        ReadSettingsFile(pipe);
    } catch (const std::runtime_error& error) {
        complaint = error.what();
    }
    // Destroying a thread that was not joined ends the whole program.
    writer.join();
    EXPECT_THAT(complaint, HasSubstr("is larger than 256 KB"));
}

TEST(ServerChoice, APresetLocksItsFieldsAndTheWipeTakesThePasswords) {
    Game game({.settingsJson = R"({"chooseServerAtStart": true})"});
    Prefs().SetString("idTest", "1000");
    game.Fakes().credentials.entries = {{"password", "a"}, {"passwordTest", "b"}};
    game.WaitForScene("ServerChoice");

    game.Tap("isAdmin");
    // One field beyond the largest port, 65535, must hold back the wipe as well as the scene
    // change, so the stored id is still there after the tap.
    game.Type("testPort", "70000");
    game.Tap("wipeAndContinue");
    EXPECT_TRUE(Prefs().HasKey("idTest")) << "a bad port must stop everything";

    // The preset also frees the player from the bad port typed above: the same button now goes
    // through.
    game.Tap("serverLocationNonNative");
    EXPECT_FALSE(game.CanTouch("testIp"));
    game.Tap("autoPlayGame");
    game.Tap("wipeAndContinue");
    game.WaitForScene("Loading");
    game.RunFor(2s);

    EXPECT_FALSE(Prefs().HasKey("idTest"));
    EXPECT_THAT(game.Fakes().credentials.entries, testing::IsEmpty());
    // The wipe takes the stored id and both passwords, yet the choices made in this scene must
    // still be there after it.
    EXPECT_EQ(Prefs().GetInt("serverLocation"), 2);
    EXPECT_EQ(Prefs().GetInt("AutoGame"), 1);
    EXPECT_EQ(AddressProviderCollection::instance->serverType, ServerType::DevelopmentServer);
    EXPECT_EQ(ServerConfig::instance->serverIp, "localhost");
}

}  // namespace
}  // namespace korvel
