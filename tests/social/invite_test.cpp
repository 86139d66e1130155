// The invite screen on the whole client: the own code and rewards, a friend's code taken once, and the invitation
// shared through the sheet and by text message.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/scene_names.h"
#include "core/shell/waiting_panel.h"
#include "engine/application.h"
#include "platform/files.h"
#include "social/invite/invite_rules.h"
#include "social/request_log.h"
#include "support/journeys.h"

namespace korvel {
namespace {

using realtime::DataObject;
using testing::HasSubstr;
using testing::StartsWith;

TEST(ReferralCodes, ALetterAndTheIdWithinTheAlphabetOnly) {
    // The prefix counts letters from A, so 1 is B and 25 is Z. Anything outside 0 to 25 has no
    // letter and gives no code.
    EXPECT_EQ(invite_rules::ReferralCode(1, 12345), "B12345");
    EXPECT_EQ(invite_rules::ReferralCode(25, 7), "Z7");
    EXPECT_EQ(invite_rules::ReferralCode(26, 7), std::nullopt);
    EXPECT_EQ(invite_rules::ReferralCode(-1, 7), std::nullopt);
}

TEST(ReferralCodes, TypedCodesAreJudgedTrimmedForTheScriptAndAsTypedForTheForm) {
    // A null toast means the code is accepted. Lower case and a space at the end pass, but a space
    // in front breaks the form of one letter followed by digits. Any character other than a Latin
    // letter or digit asks for the English keyboard, even the plain hyphen in "B-12". Blank text
    // counts as empty.
    const std::pair<const char*, const char*> kCases[] = {
        {"b12345", nullptr},
        {"B12345 ", nullptr},
        {" B12345", "toast_incorrect_referral_code_string_value"},
        {"12345", "toast_incorrect_referral_code_string_value"},
        {"BB12", "toast_incorrect_referral_code_string_value"},
        {"B۱۲۳", "toast_set_phone_keyboard_to_english_string_value"},
        {"ب123", "toast_set_phone_keyboard_to_english_string_value"},
        {"B-12", "toast_set_phone_keyboard_to_english_string_value"},
        {"", "toast_enter_referral_code_string_value"},
        {"   ", "toast_enter_referral_code_string_value"},
    };
    for (const auto& [typed, toast] : kCases) {
        const char* objection = invite_rules::ObjectionTo(typed);
        // Compared as strings, because two const char* would be compared by address; the empty
        // string stands for no objection.
        EXPECT_EQ(objection ? std::string(objection) : "", toast ? std::string(toast) : "") << '"' << typed << '"';
    }
}

class InviteScreen : public testing::Test, protected Game {
protected:
    static PlayerProfile& Own() { return *PlayerProfileManager::playerProfile; }

    void SignIn(const std::function<void(standin::Account&)>& edit = {}) {
        SignUpAsRegular(*this, [&](standin::Account& account) {
            account.coin = 1000;
            // Runs after the coins are set, so a test can override them. The check is needed
            // because calling an empty std::function throws.
            if (edit) edit(account);
        });
        // The tests compare English texts such as "1 VIP day".
        Strings().Select(kEnglish);
    }

    // Must be called from the main menu, where the invite button is.
    void Open() {
        Tap("invite");
        WaitForScene(SceneNames::Invite);
        RunFor(1s);
    }

    // Waits for the toast to go as well as to come, so that a later check can't be met by a text
    // still on the screen.
    void ExpectToast(std::string_view key) {
        const std::string text = GetLocalizedString(key, LocalizeTableName::toast_message);
        RunUntil([&] { return ShowsText(text); }, 5s);
        RunUntil([&] { return !ShowsText(text); }, 10s);
    }

    // A member is built after the base classes, so the Game it is given is complete by then.
    RequestLog requests{*this};
};

TEST_F(InviteScreen, TakesAFriendsCodeOnceWithTheCoinsBurstingIntoTheTopBar) {
    // The inviter has to exist on the server before the code is sent.
    const standin::Account& inviter = Server().GetAccounts().Create();
    SignIn();
    Open();
    const std::string own = invite_rules::ReferralCode(Own().invitePrefix, Own().playerId).value();
    EXPECT_EQ(TextOf("ownCode"), own);
    EXPECT_EQ(TextOf("rewardCoin"), "300");
    EXPECT_EQ(TextOf("rewardVip"), "1 VIP day");

    Tap("enterCode");
    // The leading space is refused by the check on the typed text, so no request goes out.
    Type("codeDialog/codeInput", " " + own);
    Tap("codeDialog/send");
    ExpectToast("toast_incorrect_referral_code_string_value");
    EXPECT_TRUE(requests["inviteFriend"].empty());

    // The player's own code is well formed and passes that check; it is refused with a different
    // toast.
    Type("codeDialog/codeInput", own);
    Tap("codeDialog/send");
    ExpectToast("toast_invalid_invitation_code_string_value");
    EXPECT_TRUE(IsShown("codeDialog")) << "a refusal leaves the dialog open";

    // The remainder keeps the prefix within the alphabet, so there is always a code: an id of 27
    // would give B27.
    const std::string code = invite_rules::ReferralCode(inviter.id % 26, inviter.id).value();
    // Lower case and a trailing space are both allowed by the form, and only the space is taken
    // off before sending.
    std::string typed = code;
    typed[0] = static_cast<char>(std::tolower(typed[0]));
    Type("codeDialog/codeInput", typed + " ");
    Tap("codeDialog/send");
    EXPECT_EQ(requests["inviteFriend"].back().GetString("invitingId"), typed) << "trimmed, not upper-cased";
    RunUntil([&] { return !IsShown("codeDialog"); }, 5s);
    // Leaves time for the coins to land; the 1000 from SignIn and the reward of 300 make 1,300.
    RunFor(3s);
    EXPECT_EQ(TextOf("coinBar/amount"), "1,300");
    EXPECT_TRUE(Own().isInvited);
    EXPECT_FALSE(IsShown("enterCode"));
    EXPECT_FALSE(WaitingPanel::IsDisplayed());

    // Opens the screen afresh, so the missing button comes from the player's state and not from
    // the dialog just closed.
    PressBack();
    WaitForScene(SceneNames::MainMenu);
    Open();
    EXPECT_FALSE(IsShown("enterCode")) << "once per player";
}

TEST_F(InviteScreen, SharesTheCodeWithTheBannerAimedAtAnAppOrByTextMessage) {
    SignIn();
    Open();
    const std::string own = TextOf("ownCode");
    Tap("shareButton");
    Tap("shareMenu/telegram");
    RunUntil([&] { return IsShown("standInShareSheet"); }, 5s);
    EXPECT_THAT(TextOf("standInShareSheet/text"), HasSubstr(own));
    EXPECT_EQ(TextOf("standInShareSheet/app"), "For the app org.telegram.messenger");
    // The banner must be a real image in the data folder: these are the first four bytes of the
    // PNG signature. The hex escape ends before the P, which isn't a hex digit.
    EXPECT_TRUE(platform::ReadFile(platform::JoinPath(DataFolder(), "Banner2.png")).starts_with("\x89PNG"));
    Tap("standInShareSheet/cancel");
    RunFor(0.5s);
    EXPECT_FALSE(IsShown("standInShareSheet"));

    // The share menu is still open after the sheet was cancelled, so it needs no second tap on the
    // share button.
    Tap("shareMenu/textMessage");
    ASSERT_EQ(Fakes().links.opened.size(), 1u);
    // No number stands before the question mark, so the user picks the recipient. Spaces and the
    // comma are percent-encoded, while the code is only a letter and digits and appears as it is.
    EXPECT_THAT(Fakes().links.opened[0],
                StartsWith("sms:?body=Join%20Korvel%20with%20my%20referral%20code%2C%20" + own));
}

TEST_F(InviteScreen, APrefixBeyondTheAlphabetShowsAndSharesNoCode) {
    SignIn();
    // Set before the screen opens, so that it is built with a prefix that has no letter.
    Own().invitePrefix = 30;
    Open();
    EXPECT_EQ(TextOf("ownCode"), "");
    EXPECT_FALSE(IsShown("shareButton"));
}

}  // namespace
}  // namespace korvel
