/*
 * Takes the pictures of the tours and checks that none is missing. The environment gives one view
 * (language, size and folder) for the whole process, and the constructor starts the client in it.
 * Picture waits for its subject, saves it and notes its name in a set that all tours share. When
 * the suite ends, that set is held against the inventory of scenes and dialogs. The other helpers
 * bring the player to a known state.
 */
#include "screens/tour.h"

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "platform/files.h"
#include "platform/text.h"
#include "screens/inventory.h"
#include "support/layout_faults.h"

namespace korvel {
namespace {

// A variable that is set but empty counts as set; the fallback is only for one that is absent.
std::string Setting(const char* name, const char* otherwise) {
    const char* value = std::getenv(name);
    return value ? value : otherwise;
}

struct View {
    // "fa 540 960" gives the locale "fa", the width 540 and the height 960.
    View() { std::istringstream(Setting("SCREENS_VIEW", "fa 540 960")) >> locale >> width >> height; }

    std::string folder = Setting("SCREENS_DIR", ".");
    std::string locale;
    int width = 0, height = 0;
};

const View view;
std::set<std::string> pictured;

std::string Hyphenated(const std::string& name) {
    return platform::ToLower(std::regex_replace(name, std::regex("([a-z])([A-Z])"), "$1-$2"));
}

}  // namespace

Tour::Tour() : Game({.width = view.width, .height = view.height}) {
    Server().GetScript().region = InLanguage("Native", "NonNative");
    Strings().Select(view.locale);
}

void Tour::TearDownTestSuite() {
    const testing::TestSuite& tours = *testing::UnitTest::GetInstance()->current_test_suite();
    // With a filter or a disabled tour, fewer tests run than the suite holds, and a missing
    // picture would prove nothing.
    if (tours.test_to_run_count() < tours.total_test_count()) return;
    for (const std::string& name : ScenesAndDialogs()) {
        if (!pictured.contains(name)) ADD_FAILURE() << name << " was never pictured";
    }
}

void Tour::Picture(const std::string& subject, std::string_view variant, Seconds settling) {
    WaitFor(subject);
    RunFor(settling);
    // A failed assertion leaves only this function; the tour goes on with its next step.
    ASSERT_TRUE(IsShown(subject)) << subject << " went away";

    // "updateDialog" with "required" becomes "update-dialog-required.fa.540.png". The height is
    // not part of the name, so views must differ in language or width.
    const std::string file = fmt::format("{}{}{}.{}.{}.png", Hyphenated(subject), variant.empty() ? "" : "-", variant,
                                         view.locale, view.width);
    // Two states under one name would keep only the later picture, and the other would go unseen.
    static std::set<std::string> files;
    if (!files.insert(file).second) ADD_FAILURE() << file << " is pictured twice: give one of them a variant";
    SavePicture(platform::JoinPath(view.folder, file));
    pictured.insert(subject);
    for (const std::string& fault : LayoutFaults()) ADD_FAILURE() << file << ": " << fault;
}

void Tour::KeepDataFolder() {
    using enum std::filesystem::copy_options;
    if (view.locale != kPersian || view.width != GameOptions().width) return;
    Close();
    std::filesystem::copy(DataFolder(), platform::JoinPath(view.folder, "data"), recursive | overwrite_existing);
}

void Tour::ArriveAsRegular(const std::function<void(standin::Account&)>& edit) {
    // The caller's edit runs last and can override any of these values.
    SignUpAsRegular(*this, [&](standin::Account& account) {
        account.name = InLanguage("سارا", "Sara");
        account.avatarCode = 6;
        account.coin = 12'500;
        account.ticket = 6;
        account.matchCount = 4;
        account.AddXp(120);
        Prefs().SetInt("TutorialsCompleted", 1);
        if (edit) edit(account);
    });
}

standin::Account& Tour::OwnAccount() {
    return Server().GetAccounts().At(PlayerProfileManager::playerProfile->playerId);
}

void Tour::Relaunch() {
    Restart();
    FinishLoading(*this);
}

void Tour::TapWhenReady(std::string_view widget) {
    RunUntil([&] { return CanTouch(widget); });
    Tap(widget);
}

std::string Tour::InLanguage(std::string persian, std::string english) {
    return view.locale == kPersian ? persian : english;
}

}  // namespace korvel
