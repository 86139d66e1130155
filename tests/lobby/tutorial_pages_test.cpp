/*
 * Checks how tutorial pages are read from the stored preferences, and when their pictures are
 * downloaded into the Tutorial folder, reused or thrown away. Store writes a list with its
 * version, and Load must come after it, running the helper's routine to its end. Restart keeps
 * preferences and files but begins a new record of requests, so an empty Requested afterwards
 * means that all came from disk.
 */
#include "core/tutorials/game_tutorial_helper.h"
#include "engine/application.h"
#include "support/downloads.h"

namespace korvel {
namespace {

using namespace testing;

// Page a has a picture of its own for English, while b has only the common one and falls back to
// it.
constexpr char kTwoPages[] = R"([{"hash":"a","imageURL":"http://web/a","enImageURL":"http://web/a-en"},
                                 {"hash":"b","imageURL":"http://web/b"}])";

class TutorialPages : public Downloads {
protected:
    void Store(const std::string& pages) {
        Prefs().SetInt(TutorialKeys::kPagesVersion, 1);
        Prefs().SetString(TutorialKeys::kPages, pages);
    }

    void Load() {
        const auto pass = engine->Root()->Run(GameTutorialHelper::Instance()->LoadGameTutorialData());
        engine->RunUntil([&] { return !pass.IsRunning(); });
    }

    static const TutorialData& Page(int index) { return *GameTutorialData::TutorialsData()->tutorials.at(index); }
    std::vector<std::string> Files() const { return platform::ListFiles(PathOf("Tutorial")); }
};

TEST_F(TutorialPages, PicturesAreFetchedOnceForEachLanguageAndGoWithTheirPage) {
    Store(kTwoPages);
    Load();
    EXPECT_THAT(Requested(), ElementsAre("http://web/a-en", "http://web/b"));
    Strings().Select(kPersian);
    EXPECT_TRUE(Page(0).GetLocalizedSprite());

    Restart();
    Strings().Select(kPersian);
    // The empty faImageURL counts as missing, so the common picture is fetched for Persian. Page b
    // has left the list, and its files go with it, while the English picture of a stays.
    Store(R"([{"hash":"a","imageURL":"http://web/a","faImageURL":""}])");
    Load();
    EXPECT_THAT(Requested(), ElementsAre("http://web/a"));
    EXPECT_THAT(Files(), ElementsAre("a_en_Native", "a_en_Native.hash", "a_fa_Native", "a_fa_Native.hash"));

    Restart();
    Load();
    EXPECT_THAT(Requested(), IsEmpty());
    EXPECT_TRUE(GameTutorialData::TutorialsData()->IsTutorialDataInitialised(TutorialType::main));
    EXPECT_FALSE(GameTutorialData::TutorialsData()->IsTutorialDataInitialised(TutorialType::onboarding));
}

TEST_F(TutorialPages, ADamagedOrOutdatedPictureIsFetchedAgain) {
    Store(kTwoPages);
    Load();
    // One picture is spoiled under a matching hash, the other is intact under a hash that no
    // longer matches. Either is reason enough to fetch again, and the new width of 2 tells the
    // fresh pictures from the old.
    platform::WriteFile(PathOf("Tutorial/a_en_Native"), "no picture");
    platform::WriteFile(PathOf("Tutorial/b_en_Native.hash"), "older");
    Restart();
    answer = Picture(2);
    Load();
    for (int page : {0, 1}) EXPECT_EQ(Page(page).GetLocalizedSprite().Size().width, 2);
}

TEST_F(TutorialPages, APageThatFailsIsMarkedAndThePassGoesOn) {
    Store(R"([{"hash":"a","imageURL":"missing"},{"hash":"b","imageURL":"text"},{"hash":"unwritable"},
              {"hash":"../planted"},{"hash":"..\\c"},{"hash":"d\u0000"},{"hash":"good"}])");
    // A folder under the picture's name makes writing the file fail.
    platform::CreateFolder(PathOf("Tutorial/unwritable_en_Native"));
    // A good picture with a matching hash file lies where "../planted" would lead, outside the
    // Tutorial folder. If that hash were used as a path, the page would count as cached.
    platform::WriteFile(PathOf("planted_en_Native"), Picture(2).body);
    platform::WriteFile(PathOf("planted_en_Native.hash"), "../planted");
    Http().responder = [](const platform::HttpRequest& request) -> platform::HttpResponse {
        if (request.url == "missing") return {.status = 404};
        return request.url == "text" ? platform::HttpResponse{.status = 200, .body = "no picture"} : Picture(1);
    };
    engine->ExpectError("Failed to download image");
    Load();

    for (const TutorialPage& page : GameTutorialData::TutorialsData()->tutorials) {
        EXPECT_EQ(page->isCached(), page->hash == "good") << page->hash;
        EXPECT_EQ(page->isFailedToDownload, page->hash != "good") << page->hash;
    }
    EXPECT_THAT(Files(), ElementsAre("good_en_Native", "good_en_Native.hash"));
    EXPECT_EQ(platform::ReadFile(PathOf("planted_en_Native")), Picture(2).body);
}

TEST_F(TutorialPages, AListThatCannotBeReadIsThrownAwayWithItsVersion) {
    Store("[{\"hash\":");
    platform::WriteFile(PathOf("Tutorial/a_en_Native"), "old");
    Load();
    EXPECT_FALSE(GameTutorialHelper::Instance()->isInintilized);
    // This holds only when both keys are gone.
    EXPECT_FALSE(Prefs().HasKey(TutorialKeys::kPages) || Prefs().HasKey(TutorialKeys::kPagesVersion));
    EXPECT_THAT(Files(), IsEmpty());
}

}  // namespace
}  // namespace korvel
