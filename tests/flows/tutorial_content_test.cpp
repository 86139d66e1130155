/*
 * Checks what tutorial content the client asks the server for, and when. An observer on the
 * server's script notes each GetData request, and the tests read those notes after letting time
 * pass, which also empties them. So every expectation covers just what was asked since the one
 * before it.
 */
#include <gmock/gmock.h>

#include "core/tutorials/game_tutorial_data.h"
#include "engine/application.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using namespace TutorialKeys;

class TutorialContent : public Test, protected Game {
protected:
    TutorialContent() {
        Server().GetScript().observer = [this](const standin::Message& message) {
            if (message.direction != standin::Direction::ToServer || message.command != kCommand) return;
            if (message.params.GetString("cmd") != "GetData") return;
            const std::string& language = message.params.GetString("clientLanguage");
            // A request that names no language is noted as "pages"; one for a text is noted under
            // its language, such as "en".
            _fetched.push_back(language.empty() ? "pages" : language);
        };
    }

    // What was asked for since the last call.
    std::vector<std::string> Fetched() {
        RunFor(2s);
        return std::exchange(_fetched, {});
    }

    std::vector<std::string> FetchedByANewStart() {
        Restart();
        FinishLoading(*this);
        return Fetched();
    }

    static constexpr char kCommand[] = "TutorialDataRequest";

private:
    std::vector<std::string> _fetched;
};

TEST_F(TutorialContent, ArrivesWholeAtTheFirstStartAndAgainOnlyWhenLost) {
    SignUp(*this);
    EXPECT_THAT(Fetched(), UnorderedElementsAre("fa", "en", "pages"));
    EXPECT_THAT(Prefs().GetString(std::string(kText) + "en"), HasSubstr("How to play"));
    for (const auto type : {TutorialType::onboarding, TutorialType::main}) {
        EXPECT_TRUE(GameTutorialData::TutorialsData()->IsTutorialDataInitialised(type));
    }
    EXPECT_THAT(FetchedByANewStart(), IsEmpty());

    // The English text stays stored, so the next start asks for the two deleted parts and not for
    // "en".
    Prefs().DeleteKey(kPages);
    Prefs().DeleteKey(std::string(kText) + "fa");
    EXPECT_THAT(FetchedByANewStart(), UnorderedElementsAre("fa", "pages"));
}

TEST_F(TutorialContent, OnlyAVersionThatIsAHigherNumberFetchesAnything) {
    const int id = SignUp(*this);
    // Takes the first start's requests out of the list; otherwise they would show up in the first
    // offer's result.
    Fetched();
    const auto offer = [&](realtime::DataObject versions) {
        Server().Send(id, kCommand, versions.Put("cmd", "GetVersion").Put("language", "en"));
        return Fetched();
    };
    EXPECT_THAT(offer({{"value_TextOnly", "1"}, {"value_TextImage", "soon"}}), IsEmpty());
    EXPECT_THAT(offer({{"value_TextOnly", "99"}}), ElementsAre("en"));
    // The fraction "1.5" fetches no text, while the 99 beside it still fetches the pages: the two
    // versions are judged separately.
    EXPECT_THAT(offer({{"value_TextOnly", "1.5"}, {"value_TextImage", "99"}}), ElementsAre("pages"));
}

}  // namespace
}  // namespace korvel
