/*
 * Lets a player choose a first name with an avatar, and later change the name for coins. Both
 * dialogs submit through menu::OnSubmit, convert the digits of the name and send it through
 * NetworkManager, whose reply handlers then carry on. The first dialog refuses nothing and falls
 * back on the current name, while the rename stops with a toast. The avatar tiles report their
 * clicks to the dialog above them, which remembers the selected one.
 */
#include "lobby/main_menu/name_dialogs.h"

#include <vector>

#include "core/analytics/analytics_manager.h"
#include "core/filter/swear_word_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/random.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "lobby/main_menu/menu_common.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

using menu::Profile;
using NumberCharacterConverter::ConvertToEnglishNumbers;

constexpr int kDefaultNameLength = 20;
constexpr int kOfferedAvatars = 8;
// Has to stay below kOfferedAvatars, as the random pick in Open is an index into the list of
// offered tiles.
constexpr int kSuggestedAvatars = 4;
constexpr char kPhoneNumberToast[] = "toast_phone_number_use_in_game_not_allowed_string_value";

void LimitName(const Input& input, Node& notice) {
    // Zero or less means that the server sets no limit: the field then takes 20 characters and the
    // notice is hidden. A limit of 12 sets the field to 12 and shows the notice.
    const bool serverLimits = Statics->playerNameLength > 0;
    input.SetMaxLength(serverLimits ? Statics->playerNameLength : kDefaultNameLength);
    notice.SetActive(serverLimits);
}

bool IsForbiddenPhoneNumber(std::string_view name) {
    return Statics->phoneNumberFilterIsActive && SwearWordManager::IsPhoneNumber(name);
}

// The toast that refuses a new name, or null.
const char* ObjectionTo(std::string_view name) {
    // The first check that fails decides the toast, so a phone number is named as such before the
    // word filter is asked.
    if (IsForbiddenPhoneNumber(name)) return kPhoneNumberToast;
    if (Statics->playerNameBadWordFilterIsActive &&
        SwearWordManager::IsBadString(name, SwearWordManager::Location::PlayerName)) {
        return "toast_chosen_name_contains_inappropriate_words_string_value";
    }
    // Spaces at the ends and case do not make a new name, and digits are compared as they would be
    // sent. If the current name is "Rook", then " rook " is refused.
    const std::string current = platform::Trim(std::string(Profile().playerName));
    if (platform::EqualsIgnoreCase(current, platform::Trim(ConvertToEnglishNumbers(name)))) {
        return "toast_change_name_player_duplicated_name";
    }
    return nullptr;
}

}  // namespace

void SelectAvatar::Awake() {
    node().SetName("avatar" + std::to_string(avatarType));
    Image(&node()).SetSprite(Statics->GetAvatar(avatarType));
    Button(&node()).OnClick(*this, &SelectAvatar::Clicked);
}

void SelectAvatar::Clicked() {
    node().GetComponentInParent<FirstNameDialog>()->SetSelectedAvatarCode(avatarType, this);
}

void FirstNameDialog::Awake() {
    LimitName(InputFieldInputName, *txtChangeNameNotice);
    menu::OnSubmit(InputFieldInputName, Find("confirm"), *this, [this] { OnBtnChangeName_Click(); });
}

bool FirstNameDialog::IsDue() {
    // Open fills the field from the "name" entry, so the dialog is not due without one.
    return menu::AreTutorialsCompleted() && Prefs().HasKey("name") && Prefs().GetInt("shouldChangeName") == 1;
}

void FirstNameDialog::Open() {
    const Layout grid = Find("avatars");
    std::vector<Ref<SelectAvatar>> avatarItems;
    for (int code = 0; code < kOfferedAvatars; ++code) {
        avatarItems.push_back(grid.Add("lobby/main_menu/AvatarTile.qml")->Attach<SelectAvatar>(code));
    }
    // Selecting through Clicked sets the code and the highlight just as a tap does, so a player
    // who touches no tile still sends an avatar that is shown as chosen.
    avatarItems.at(Random::Range(0, kSuggestedAvatars))->Clicked();
    InputFieldInputName.SetText(Prefs().GetString("name"));
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::LoadNameAndAvatarPanel);
    CustomSceneManager::OpenDialog(&node());
}

void FirstNameDialog::SetSelectedAvatarCode(int avatarType, Ref<SelectAvatar> tile) {
    // The old tile is cleared before the new one is marked. In the other order, a second tap on
    // the same tile would leave it unmarked.
    if (lastSelectedAvatar) lastSelectedAvatar->SetSelect(false);
    tile->SetSelect(true);
    selectedAvatarCode = avatarType;
    lastSelectedAvatar = std::move(tile);
}

void FirstNameDialog::OnBtnChangeName_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    std::string name = InputFieldInputName.GetText();
    InputFieldInputName.SetText("");
    // A blank name or a forbidden phone number does not stop the request: the profile's name takes
    // its place, and the avatar is sent either way.
    if (platform::IsBlank(name)) {
        name = Profile().playerName;
    } else if (IsForbiddenPhoneNumber(name)) {
        ToastHelper::ShowLocalizedToast(kPhoneNumberToast, true);
        name = Profile().playerName;
    }
    NetworkManager::Instance()->SendChangeAvatarAndNameRequest(ConvertToEnglishNumbers(name), selectedAvatarCode);
    _wasSent = true;
    AnalyticsManager::CallUserOnBoardingFunnelEvent(UserOnBoarding::select_Player_name);
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::SelectNamePanel);
}

void RenameDialog::Awake() {
    LimitName(InputFieldInputNameToChange, *txtChangeNameNotice2);
    menu::OnSubmit(InputFieldInputNameToChange, Find("confirm"), *this, [this] { OnBtnChangeNameAgain_Click(); });
    menu::BindClose(&node());
}

void RenameDialog::OpenChangeNameDialog() {
    // The price grows with each change: at 50 coins a change, a count of 0 makes it free and a
    // count of 3 makes it 150. MulSat holds a huge product at the limit, where an overflow could
    // turn it into a price that any wallet meets.
    countOfCoinToChangeName = MulSat(Profile().changeNameCount, Statics->amountOfPlayerChangeName);
    txtOldName.SetText(Profile().playerName);
    txtCountCoinForChangeName.SetLocalized(LocalizeTableName::main_menu, "rename_price", {countOfCoinToChangeName});
    CustomSceneManager::OpenDialog(&node());
}

void RenameDialog::OnBtnChangeNameAgain_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    const std::string name = InputFieldInputNameToChange.GetText();
    if (platform::IsBlank(name)) return;
    // Compares with the price worked out when the dialog opened, which is the one the player sees.
    if (Profile().coin < countOfCoinToChangeName) {
        return _notEnoughCoins ? _notEnoughCoins() : MainMenuManager::Instance()->OpenNotEnoughDialog();
    }

    // Emptied only after the check of the coins, so a player who is short of them keeps the typed
    // name, while a refused name has to be typed anew.
    InputFieldInputNameToChange.SetText("");
    if (const char* toast = ObjectionTo(name)) return ToastHelper::ShowLocalizedToast(toast, true);
    NetworkManager::Instance()->SendChangeNameRequest(ConvertToEnglishNumbers(name));
    // Only reports the spending. The profile's coins are not touched here.
    Platform().analytics->SendResource(
        {platform::ResourceFlow::Sink, "coin", countOfCoinToChangeName, "purchase", "changeName"});
}

}  // namespace korvel
