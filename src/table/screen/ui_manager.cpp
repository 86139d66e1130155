/*
 * Extends the shared table screen for someone who plays: the bidding dialog, the discard controls,
 * chat, gifts and friend requests. The local player is PlayerType::Player1, whose turns also sound
 * and clear away the panels that cover the hand. Overrides do their own part and leave the common
 * display to TableScreen. The loaded match config decides about extras, bot marks and colours.
 * Naming the tarvo switches the extras on, and the reset between hands takes the gift buttons away
 * again.
 */
#include "table/screen/ui_manager.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "core/util/saturating.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "table/messages/table_chat.h"
#include "table/open_table.h"
#include "table/screen/bidding/discard_controls.h"
#include "table/screen/end/end_game_dialog.h"
#include "table/screen/friend_links.h"
#include "table/tutorial/onboarding_tutorial.h"

namespace korvel {
namespace {

// Falls back to a default config while none is loaded, so callers need no null test. The fallback
// is static, which keeps the returned reference valid.
const MatchConfig& Match() {
    static const MatchConfig kNone;
    return Statics->LastLoadedMatchConfig ? *Statics->LastLoadedMatchConfig : kNone;
}

const GamePlayPlayerDataController& Table() {
    return GamePlayPlayerDataController::GetInstance();
}

bool IsPractice() {
    return Match().league == LeagueItem::PRACTICAL;
}

// Messages, emoji and gifts.
bool OffersExtras() {
    return !Match().isTableSilent && !IsPractice();
}

}  // namespace

UiManager::UiManager()
    : scoreReadingDialog(Find("controls")->Attach<ScoreReadingDialogController>()),
      _discard(Find("controls")->Spawn("table/screen/bidding/DiscardControls.qml")->Attach<DiscardControls>()) {
    // Set in the constructor, so it is in place before Awake runs.
    OpenTable->UiManager = this;
}

void UiManager::Awake() {
    TableScreen::Awake();
    SetSpectatorsShown(Statics->spectatorGamePlayIsActive && Match().isFriendMatch());
    _discard->FinishHakemCardBackingButton().OnClick(*this, &UiManager::_finishHakemCardBacking);
    AttachChat();
    // Starts at 1, as seat 0 is the player's own. The handler keeps just the seat number and looks
    // the player up when clicked.
    for (int seat = 1; seat < kSeatCount; ++seat) {
        _playerPanels[seat]->AddFriendButton().OnClick(*this, [seat] { RequestFriendShip(Table().allPlayers[seat]); });
    }
    OnboardingTutorial::AttachTo(node());
}

void UiManager::AttachChat() {
    const Ref<TableChat> chat = Find("chat")->Attach<TableChat>(_playerPanels);
    Button(_go_BtnMessageTop).OnClick(*chat, &TableChat::OnBtnMessage_Click);
    Button(_go_BtnMessageTopEmo).OnClick(*chat, &TableChat::OnBtnEmoji_Click);
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The lambda copies the chat reference and the seat, since both locals are gone by the
        // time of a click.
        _playerPanels[seat]->GiftButton().OnClick(*chat, [=] { chat->OnBtnGiftPlayer_Click(SeatAt(seat)); });
    }
}

void UiManager::Start() {
    TableScreen::Start();
    SetGameInfoLine(Table().GetTableNumber());
}

void UiManager::SetGroundBgBasedOnLeague() {
    // Without a league there are no colours to read, and the felt stays as it is.
    if (!Match().league) return;
    const LeagueColors& colors = Match().league->config.Colors;
    SetTableColor(Match().isFriendMatch() ? colors.GetColorByScore(Match().targetScore)
                                          : Extension::HexToColor(colors.TableBackgroundColor));
}

// Practice is played against bots only. Elsewhere a bot shows as one where the table is silent or of friends.
void UiManager::SetPlayersInfo() {
    // Seat 0 is skipped below and stays false, so the local player is not marked as a bot, even in
    // practice.
    std::array<bool, kSeatCount> bots{};
    for (int seat = 1; seat < kSeatCount; ++seat) {
        const bool isNpc = Table().allPlayers[seat].isNpc;
        bots[seat] = IsPractice() || (isNpc && (Match().isTableSilent || Match().isFriendMatch()));
    }
    SeatPlayers(Table(), Match().league ? *Match().league : LeagueItem{}, bots);
}

void UiManager::EnterTarvoPanelToScreen() {
    // PrizeText turns the 0 of a practice match into dashes.
    EnterTarvoBox(IsPractice() ? 0 : Table().GamePrize);
}

void UiManager::ActiveMessegingButtons() {
    _go_BtnMessageTop->SetActive(OffersExtras());
    _go_BtnMessageTopEmo->SetActive(OffersExtras());
}

// The local player's time shows in the bidding dialog.
void UiManager::SetScoreReadingPlayerTurn(PlayerType seat, int forceTimeout) {
    if (seat != PlayerType::Player1) return TableScreen::SetScoreReadingPlayerTurn(seat, forceTimeout);
    BaseSoundManager::PlayTurnSound();
    UncoverForOwnTurn();
    // Clears the marks through `None`. Passing Player1 to SetTurnImage instead would play the turn
    // sound and uncover the table a second time.
    ResetPlayersTurnImages();
}

void UiManager::ShowBidDialog(int maxScore, int forceTimeout, bool passIsAllowed) {
    UncoverForOwnTurn();
    scoreReadingDialog->ShowDialog(maxScore, forceTimeout, passIsAllowed);
}

// Called as each of the player's turns starts: a bid, the discards, a trick and the lead that names the tarvo. The
// clock would run out behind a panel and the server play for the player, so whatever lies over the hand or the turn's
// controls gives way; the leave dialog stays, as the player asked a question of their own.
void UiManager::UncoverForOwnTurn() {
    if (const auto chat = TableChat::Instance()) chat->CloseAll();
    if (scoreInfoPanelManager->IsShown()) scoreInfoPanelManager->HidePanel();
}

void UiManager::OnReceiveScore(int score, PlayerType seat) {
    // The bid ends its bidder's turn, so the marks go before the score is shown.
    ResetPlayersTurnImages();
    scoreReadingDialog->SetScoreOwner(score, seat);
    TableScreen::OnReceiveScore(score, seat);
}

void UiManager::SetHakemImage(PlayerType hakem) {
    // The reset between hands comes through here with `None` and must not be counted.
    if (hakem == PlayerType::Player1) DiscardControls::CountLocalHakem();
    TableScreen::SetHakemImage(hakem);
}

void UiManager::OnStartHakemCardBacking(PlayerType hakem, int forceTimeout, std::function<bool()> mayDrag) {
    // Names the base version, so another player's discards show just a turn mark and a countdown
    // at that seat.
    if (hakem != PlayerType::Player1) return TableScreen::SetScoreReadingPlayerTurn(hakem, forceTimeout);

    // Goes through the override, which sounds the turn and uncovers the hand.
    SetTurnImage(hakem);
    PanelOf(hakem)->CountDown(Seconds(forceTimeout), [this] {
        // The controls end before the time-up is announced, so whoever handles it finds discarding
        // already over.
        _discard->End();
        DiscardTimeUp();
    });
    // The local hakem gets the discard controls in place of the hint about the hakem's discards.
    ShowHintDialog(false);
    _discard->Begin(Seconds(forceTimeout), std::move(mayDrag));
}

void UiManager::SetFinishHakemCardBackingButton(bool isActive) {
    _discard->FinishHakemCardBackingButton()->SetActive(isActive);
}

void UiManager::SetHakemCardBackingFingerTutorialActive(bool isActive) {
    _discard->SetFingerShown(isActive);
}

void UiManager::StopForceHakemCardBacking() {
    _discard->End();
    ResetPlayersTurnImages();
}

void UiManager::_finishHakemCardBacking() {
    BaseSoundManager::PlaySimpleClickSound();
    // The same order as when time runs out: controls and turn marks go first, then the finish is
    // announced.
    StopForceHakemCardBacking();
    DiscardsFinished();
}

void UiManager::SetTarvoImage(Suit suit) {
    TableScreen::SetTarvoImage(suit);
    // Remembered for SetShadow, which holds back the your-turn hint until a tarvo is named.
    _tarvo = suit;
    // Off for any suit; a named one brings them back in the next step if the table offers extras.
    // During the bidding nobody can be sent a gift.
    for (const auto& panel : _playerPanels) panel->SetGiftButtonActive(false);
    if (suit != Suit::NONE) SetExtraFeaturesStatus();
}

void UiManager::SetExtraFeaturesStatus() {
    ActiveMessegingButtons();
    for (const auto& panel : _playerPanels) panel->SetGiftButtonActive(OffersExtras());
    ActivateAddFriendButtons();
}

// Once per table: a player who becomes a friend during the match keeps the button. Away from friends, a bot gets one
// too, and is not told apart by it.
void UiManager::ActivateAddFriendButtons() {
    // Returning here leaves the flag unset, so the conditions are tried again when the next tarvo
    // is named.
    if (IsPractice() || _isInviteButtonHasBeenActive || !Statics->IsFriendListActive ||
        Table().localData().level < Statics->minLevelUsingFriendList) {
        return;
    }
    for (int seat = 1; seat < kSeatCount; ++seat) {
        const PlayerDataInGamePlay& player = Table().allPlayers[seat];
        const realtime::UserPtr user = FindSeatUser(player);
        const bool isStranger = !IsBuddy(AccountOf(user));
        // At a friend table the seat needs a user who was found, is a stranger and is no bot.
        // Elsewhere being a bot is enough.
        _playerPanels[seat]->SetAddFriendButtonActive(Match().isFriendMatch() ? user && isStranger && !player.isNpc
                                                                              : isStranger || player.isNpc);
    }
    _isInviteButtonHasBeenActive = true;
}

void UiManager::SetTurnImage(PlayerType seat) {
    if (seat == PlayerType::Player1) {
        BaseSoundManager::PlayTurnSound();
        UncoverForOwnTurn();
    }
    TableScreen::SetTurnImage(seat);
}

void UiManager::SetShadow(PlayerType seat) {
    TableScreen::SetShadow(seat);
    // Before the tarvo is named the bubble is left alone, so a hint already up is not replaced.
    if (_tarvo != Suit::NONE) ShowHintDialog(seat == PlayerType::Player1, HintMode::YourTurn);
    StressHint(seat == PlayerType::Player1);
}

void UiManager::ResetGroundUi() {
    // Reaches SetTarvoImage above with `NONE`, which also clears _tarvo.
    TableScreen::ResetGroundUi();
    scoreReadingDialog->ResetScoreOwners();
    _discard->End();
}

void UiManager::EndGame(const MatchResult& result) {
    // A return to the table may bring the result again.
    if (Winner != PlayerType::None) return;
    const bool won = IsPlayer1Team(result.winner);
    // The profile is asked only after a win.
    const bool vipBonus = won && PlayerProfileManager::playerProfile->CheckPlayerIsVip();
    // With a winner's prize of 1000 and a VIP prize of 200, a VIP who wins sees 1200. AddSat keeps
    // huge sums from overflowing.
    MatchSummary summary{
        .seats = Table(),
        .coins = AddSat(result.winnerPrize, vipBonus ? result.vipPrize : 0),
        .playsPrizeSound = won,
    };
    if (!Match().isFriendMatch()) {
        // Entry 0 is the local player's team. A win worth 3 with the double score puts "6" there
        // and the loser's score in entry 1. After a loss the places are swapped and nothing is
        // doubled.
        summary.cupScores[won ? 0 : 1] = std::to_string(MulSat(result.winScore, won && result.isDoubleScore ? 2 : 1));
        summary.cupScores[won ? 1 : 0] = std::to_string(result.loseScore);
    }
    if (won) {
        Platform().analytics->SendResource(
            {platform::ResourceFlow::Source, "coin", summary.coins, "reward", "endGame"});
    }
    // The friend table ends with its match.
    if (Match().isFriendMatch()) {
        if (const auto network = NetworkManager::Instance()) network->LeaveFriendRoomRequest();
    }

    // Sets Winner, on which the test at the top relies. Any new early return before this would let
    // a repeated result report the coins again.
    ShowEndDialog(result.winner, summary);
}

void UiManager::OnBtnLeaveGame_Click() {
    // Both the menu entry and the back key end here, so neither leaves the table during the
    // tutorial.
    if (!OnboardingTutorial::IsTutorialCompleted()) return;
    OpenLeaveDialog(IsPractice() ? "leave_practice" : "leave_match");
}

void UiManager::OnBtnMainMenuEndDialog_Click() {
    using enum UserOnBoardingFunnelEvent;
    constexpr std::array kSteps = {ClickHomeBTGame1, ClickHomeBTGame2, ClickHomeBTGame3};
    OpenMainMenu();
    // A matchCount of 1 sends the first step and 3 the last; 0 or 4 sends none, and the index
    // stays inside the array.
    if (const int played = PlayerProfileManager::playerProfile->matchCount;
        played >= 1 && played <= std::ssize(kSteps)) {
        AnalyticsManager::SendOnboardingFunnelEvents(kSteps[played - 1]);
    }
    AnalyticsManager::SendGlobalEvents(GlobalEvents::back_to_menu_btn);
}

}  // namespace korvel
