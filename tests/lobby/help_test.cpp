/*
 * Plays the tutorial carousel and the rules and scoring helps through a whole running game, and
 * checks the reader of the help document on its own. The fixture is itself the game, so a test
 * signs a player up, taps nodes by their path, waits for the dialog and reads the titles off the
 * scene's nodes. Changes to the server's account or to the stored pages are followed by Restart
 * and FinishLoading before anything is checked, while a change of language needs only a few
 * frames.
 */
#include <gmock/gmock.h>

#include "core/shell/custom_scene_manager.h"
#include "core/tutorials/game_tutorial_data.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "lobby/help/game_tutorial_manager.h"
#include "lobby/help/rules_help.h"
#include "platform/json.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using namespace testing;
using Help = KorvelGameTutorialHandler::TutorialType;

class Help_ : public Test, protected Game {
protected:
    // Takes the children in scene order, so comparing the result checks the order of the items as
    // well as their words. The widget's path is looked up below each item, not from the root.
    std::vector<std::string> Titles(std::string_view list, std::string_view widget) {
        std::vector<std::string> titles;
        for (const Ref<Node>& item : Find(list)->Children())
            titles.push_back(item->Find(widget)->Get<std::string>("text"));
        return titles;
    }
    std::vector<std::string> PageTitles() { return Titles("tutorialDialog/pages/content", "title"); }
    std::vector<std::string> SectionTitles(std::string_view dialog) {
        return Titles(std::string(dialog) + "/sections/content", "sectionTitle");
    }

    // Waits for the close button, so that the next tap finds the dialog ready.
    void OpenSettings() {
        Tap("settings");
        WaitFor("settingsDialog/close");
    }
};

TEST_F(Help_, GlowingTwinServesNewerPlayersUntilUsedOnce) {
    const int id = SignUpAsRegular(*this);
    // The row with 1 match comes last on purpose: it leaves the glowing button on the screen for
    // the taps below. With 0 matches neither button shows.
    for (const auto [matches, plain, glowing] : {std::tuple{0, false, false}, {3, true, false}, {1, false, true}}) {
        Server().GetAccounts().At(id).matchCount = matches;
        Restart();
        FinishLoading(*this);
        EXPECT_EQ(IsShown("howToPlay"), plain) << matches;
        EXPECT_EQ(IsShown("howToPlayGlow"), glowing) << matches;
    }

    Tap("howToPlayGlow");
    WaitFor("tutorialDialog/next");
    EXPECT_THAT(PageTitles(), SizeIs(6));
    Tap("tutorialDialog/close");
    WaitUntilGone("tutorialDialog");
    // The account still has 1 match, so it is the use that swaps the buttons, not the count. The
    // restart below checks that the use is remembered beyond the running game.
    EXPECT_TRUE(IsShown("howToPlay"));
    Restart();
    FinishLoading(*this);
    EXPECT_TRUE(IsShown("howToPlay"));
    EXPECT_FALSE(IsShown("howToPlayGlow"));
}

// The menu holds the closed carousel, and its pictures would take megabytes there.
TEST_F(Help_, PagesHoldTheirPicturesOnlyWhileTheCarouselIsOpen) {
    SignUpAsRegular(*this);
    // Looks the pages up anew at each call and counts those whose image has a sprite.
    const auto pictures = [] {
        int shown = 0;
        for (const Ref<Node>& page : Scenes().ActiveRoot()->Find("tutorialDialog/pages/content")->Children()) {
            shown += Image(page->Find("image")).GetSprite() ? 1 : 0;
        }
        return shown;
    };
    RunFor(0.5s);
    EXPECT_EQ(pictures(), 0);
    Tap("howToPlay");
    WaitFor("tutorialDialog/next");
    RunFor(0.1s);
    // Each of the six pages has its picture while the carousel is open, not just the first.
    EXPECT_EQ(pictures(), 6);
    Tap("tutorialDialog/close");
    WaitUntilGone("tutorialDialog");
    RunFor(0.1s);
    EXPECT_EQ(pictures(), 0);
}

TEST_F(Help_, PagesFollowTheirOrderAndTheLanguage) {
    SignUpAsRegular(*this);
    // The stored list, as the server would send it, with its pages turned round.
    platform::Json::Array pages;
    std::vector<std::string> expected;
    const auto stored = platform::Json::Parse(Prefs().GetString(TutorialKeys::kPages));
    for (const platform::Json& page : stored.AsArray()) {
        // Inserting at the front reverses the list, and the order comes from the size after the
        // insert. Six pages A to F get 1, 2, 0, 1, 2, 0 and stand as F E D C B A, so by order they
        // read F C, D A, E B.
        pages.insert(pages.begin(), page);
        pages.front().Set("orderId", static_cast<int>(pages.size()) % 3);
    }
    // Equal orders keep their places in the list.
    for (const int order : {0, 1, 2}) {
        for (const platform::Json& page : pages) {
            // The carousel shows only the pages of type 0, but the others were numbered too, since
            // an order depends on the place in the whole list.
            if (page["type"].AsInt() == 0 && page["orderId"].AsInt() == order)
                expected.push_back(page["faTitle"].AsString());
        }
    }
    Prefs().SetString(TutorialKeys::kPages, platform::Json(pages).Dump());
    Restart();
    FinishLoading(*this);
    korvel::Strings().Select(kPersian);
    Tap("howToPlay");
    WaitFor("tutorialDialog/next");
    EXPECT_EQ(PageTitles(), expected);
    EXPECT_EQ(Find("tutorialDialog/pager")->Get<int>("pageCount"), 6);

    // The carousel is still open here: its titles must change in place, without a new tap on the
    // button.
    korvel::Strings().Select(kEnglish);
    RunFor(0.1s);
    EXPECT_THAT(PageTitles(), Contains("Two teams, one target"));
}

TEST_F(Help_, AOneImageFailureHidesBothButtons) {
    SignUpAsRegular(*this);
    ASSERT_FALSE(GameTutorialData::TutorialsData()->tutorials.empty());
    // Makes the first entry look like a failed download, with the flag set and no files. The
    // change is in the game's own memory, so the menu is loaded again without a restart.
    GameTutorialData::TutorialsData()->tutorials.front()->isFailedToDownload = true;
    GameTutorialData::TutorialsData()->tutorials.front()->pictureFiles.clear();
    Scenes().Load(SceneNames::MainMenu);
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("howToPlay"));
    EXPECT_FALSE(IsShown("howToPlayGlow"));
}

TEST_F(Help_, CloseLeavesADialogOpenedLaterAlone) {
    SignUpAsRegular(*this);
    Tap("howToPlay");
    WaitFor("tutorialDialog/next");
    const Ref<Node> root = Scenes().ActiveRoot();
    CustomSceneManager::OpenDialog(root->Find("exitDialog"));
    // Calls the handler directly, as a close that comes after another dialog has opened on top.
    // Had it closed whichever dialog was topmost, the stack would hold 1 instead of 2.
    root->Find("home")->GetComponent<GameTutorialManager>()->OnClickCloseTutorial();
    Step();
    EXPECT_TRUE(root->Find("tutorialDialog")->IsActive());
    EXPECT_EQ(CustomSceneManager::GetDialogStackCount(), 2);
}

// Sections left empty mean that Read must give no document at all, which differs from a document
// without sections.
struct DocumentCase {
    std::string xml;
    Help type;
    std::optional<std::vector<HelpSection>> sections;
};

// As text the indexes sort as missing, "1", "1", "10", "2", so Ten comes before Two, and the two
// parts with "1" keep their order in the document. Nested parts are found, inner tags leave their
// text, and titles keep their spaces. A wrong root, an unclosed one or plain text gives nothing.
TEST(HelpDocument, SectionsAreSortedAsTextAndCleaned) {
    const std::string parts = R"(<TutorialPart Index="2" Title=" Two ">b#$%$#c</TutorialPart>
        <Group><TutorialPart Index="10" Title="Ten">x<b>y</b></TutorialPart></Group>
        <ScoreInfoPart Index="1" Title="Points">five</ScoreInfoPart>
        <TutorialPart Index="1" Title="One">a</TutorialPart><TutorialPart Title="Loose">z</TutorialPart>
        <TutorialPart Index="1">untitled</TutorialPart>)";
    const std::string root = R"(<TutorialDocs TutorialPartsTitle="Rules" ScoreInfoPartsTitle="Scores">)";
    const std::vector<DocumentCase> cases = {
        {root + parts + "</TutorialDocs>", Help::KorvelTutorial,
         std::vector<HelpSection>{{"Loose", "z"}, {"One", "a"}, {"", "untitled"}, {"Ten", "xy"}, {" Two ", "b\nc"}}},
        {root + parts + "</TutorialDocs>", Help::ScoreTutorial, std::vector<HelpSection>{{"Points", "five"}}},
        {"<Other>" + parts + "</Other>", Help::KorvelTutorial, std::nullopt},
        {root + parts, Help::KorvelTutorial, std::nullopt},
        {"not a document", Help::KorvelTutorial, std::nullopt},
    };
    for (const DocumentCase& test : cases) {
        const auto document = KorvelGameTutorialHandler::Read(test.xml, test.type);
        ASSERT_EQ(document.has_value(), test.sections.has_value()) << test.xml;
        // Both sides are empty here, and reading either one would be undefined.
        if (!document) continue;
        EXPECT_EQ(document->dialogTitle, test.type == Help::ScoreTutorial ? "Scores" : "Rules");
        EXPECT_EQ(document->sections, *test.sections);
    }
}

TEST_F(Help_, HelpsFollowTheLanguageAndVanishWithoutADocument) {
    SignUpAsRegular(*this);
    korvel::Strings().Select(kEnglish);
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("rulesHelpDialog"));
    OpenSettings();
    Tap("settingsDialog/rulesHelp");
    WaitFor("rulesHelpDialog/close");
    EXPECT_EQ(TextOf("rulesHelpDialog/title"), "How to play");
    EXPECT_THAT(SectionTitles("rulesHelpDialog"), ElementsAre("The deal:", "Bidding:", "The hakem:", "Tricks:"));
    const ScrollView sections = Find("rulesHelpDialog/sections");
    // Scrolled to the end, so that the 0 after the second opening can only come from a reset.
    sections.SetProgress(1);
    Tap("rulesHelpDialog/close");
    WaitUntilGone("rulesHelpDialog/close");
    // The help opens at its start again, though each build of it has added a listener more.
    Tap("settingsDialog/rulesHelp");
    WaitFor("rulesHelpDialog/close");
    EXPECT_EQ(sections.Progress(), 0);
    Tap("rulesHelpDialog/close");
    WaitUntilGone("rulesHelpDialog/close");

    Tap("settingsDialog/scoringHelp");
    WaitFor("scoringHelpDialog/close");
    EXPECT_EQ(TextOf("scoringHelpDialog/title"), "Scoring");
    Tap("scoringHelpDialog/close");
    WaitUntilGone("scoringHelpDialog/close");

    // Removes the Persian text alone. Both help buttons go while that language is chosen, the
    // settings around them stay usable, and the English text brings the rules button back.
    Prefs().DeleteKey(std::string(TutorialKeys::kText) + "fa");
    korvel::Strings().Select(kPersian);
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("settingsDialog/rulesHelp"));
    EXPECT_FALSE(IsShown("settingsDialog/scoringHelp"));
    EXPECT_TRUE(CanTouch("settingsDialog/close"));
    korvel::Strings().Select(kEnglish);
    RunFor(0.5s);
    EXPECT_TRUE(CanTouch("settingsDialog/rulesHelp"));
}

}  // namespace
}  // namespace korvel
