/*
 * Follows the locale from startup through region reports to the language panel and its preview.
 * The selectors and the panel share the locale held by Strings(), and a choice is also kept under
 * "selected-locale" in the preferences, so the tests look at one or both. Where the platform or a
 * stored choice matters, it is set before the component that reads it is attached.
 */
#include <gmock/gmock.h>

#include "core/localization/language_panel.h"
#include "core/localization/locale_selectors.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "support/bare_engine.h"

namespace korvel {
namespace {

using platform::Os;

TEST(StartupLocale, IsTheStoredOneOrElseThePlatforms) {
    // A stored "en" or "fa" beats the platform's default. "es" is not accepted at startup, so that
    // row ends with Android's "fa".
    const struct {
        Os os;
        std::string_view stored, expected;
    } cases[] = {{Os::Android, "", "fa"},
                 {Os::IOS, "", "en"},
                 {Os::Android, "en", "en"},
                 {Os::IOS, "fa", "fa"},
                 {Os::Android, "es", "fa"}};
    for (const auto& [os, stored, expected] : cases) {
        BareEngine game;
        Platform().device.platform = os;
        if (!stored.empty()) Prefs().SetString("selected-locale", stored);
        game.Root()->Attach<StartupLocalSelector>();
        EXPECT_EQ(Strings().Locale(), expected);
        // The outcome is written back even if nothing was stored, and it replaces the unusable
        // "es".
        EXPECT_EQ(Prefs().GetString("selected-locale"), expected);
    }
}

TEST(RegionLocale, OnlyTheFirstReportOfAnInstallationSwitches) {
    BareEngine game;
    game.Root()->Attach<StartupLocalSelector>();
    game.Root()->Attach<LocalSelectorByRegion>();
    Statics->SetUserRegion(Region::NonNative);
    EXPECT_EQ(Prefs().GetString("selected-locale"), "en");

    // A newly attached selector must not act on Native either: the first report has been used up,
    // so the locale stays English.
    game.Root()->Attach<LocalSelectorByRegion>();
    Statics->SetUserRegion(Region::Native);
    EXPECT_EQ(Strings().Locale(), kEnglish);
}

TEST(LanguagePanel, HidesItsEmblemsOnlyFromNonNativePlayersOnIos) {
    for (const auto os : {Os::Android, Os::IOS}) {
        BareEngine game;
        Platform().device.platform = os;
        Statics->SetUserRegion(Region::NonNative);
        game.Root()->Spawn("core/localization/LanguagePanel.qml")->Attach<SetActivedLanguage>();
        game.Step();
        EXPECT_EQ(game.IsShown("flag"), os == Os::Android);
    }
}

TEST(LanguagePanel, SwitchesAfterHalfASecondAndTheChoiceIsRemembered) {
    BareEngine game;
    game.Root()->Attach<StartupLocalSelector>();
    game.Root()->Spawn("core/localization/LanguagePanel.qml")->Attach<SetActivedLanguage>();
    game.Step();
    // Persian is already the locale here, so the tap must not start the wait that goes with a
    // switch.
    game.Tap("persian");
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_TRUE(game.IsShown("persian/checkmark"));

    game.Tap("english");
    // The checks at 0.4 and 0.6 seconds lie on either side of the half second. Before it the title
    // is still Persian and the buttons take no touches.
    game.RunFor(0.4s);
    EXPECT_TRUE(game.ShowsText("زبان بازی"));
    EXPECT_FALSE(game.CanTouch("persian"));
    game.RunFor(0.2s);
    EXPECT_TRUE(game.ShowsText("Language"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());
    EXPECT_FALSE(game.IsShown("persian/checkmark"));
    EXPECT_EQ(Prefs().GetString("selected-locale"), "en");

    // This switch bypasses the panel's buttons, yet the checkmarks must follow it.
    Strings().Select(kPersian);
    EXPECT_TRUE(game.IsShown("persian/checkmark"));
    EXPECT_FALSE(game.IsShown("english/checkmark"));
}

TEST(LanguagePreview, OpensFromThePanelAndTurnsAndLabelsOnlyItself) {
    BareEngine game;
    game.Root()->Spawn("core/localization/LanguagePanel.qml")->Attach<SetActivedLanguage>();
    game.Step();
    game.Tap("previewLanguages");
    EXPECT_FALSE(game.CanTouch("persian"));
    game.Tap("ar");
    EXPECT_EQ(game.TextOf("back"), "عودة");
    // The back button sits right of the centre for Arabic, which runs from right to left, and left
    // of it for Spanish.
    EXPECT_GT(game.Find("back")->WorldPosition().x, 0);
    game.Tap("es");
    EXPECT_EQ(game.TextOf("title"), "Página de configuración de idioma");
    EXPECT_LT(game.Find("back")->WorldPosition().x, 0);
    EXPECT_EQ(Strings().Locale(), kEnglish);

    game.Tap("back");
    Strings().Select(kPersian);
    game.Step();
    game.Tap("previewLanguages");
    // The reopened preview starts from the game's current locale, not from the Spanish chosen in
    // it last time.
    EXPECT_EQ(game.TextOf("back"), "بازگشت");
}

}  // namespace
}  // namespace korvel
