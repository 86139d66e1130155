/*
 * Drives one seat's panel: the player's details, the turn ring, the bid bubble, messages and
 * emojis. The turn, the bubble, the message and the emoji each keep a task handle or a tween, and
 * a new call ends the old run before it starts its own. The ring works in two steps, a quick reset
 * and then a linear run, and the timeout callback comes only after the second.
 */
#include "table/screen/player_panel.h"

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/match/leagues_container.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "platform/text.h"

namespace korvel {
namespace {

constexpr char kBotNameKey[] = "bot_player_name_title_string";
constexpr int kLastReservedId = 50;  // The accounts up to here have no wallet to show.
constexpr Seconds kRingReset = 0.2s;

std::string BotName() {
    return GetLocalizedString(kBotNameKey, LocalizeTableName::global);
}

// Draws the eye to something that has just changed.
void Pop(Node& node, float from, Seconds duration) {
    // A pop that is still running would otherwise drive the scale together with the new one.
    node.KillTweens();
    node.SetScale(from);
    node.ScaleTo(1, duration).SetEase(Ease::OutBack);
}

}  // namespace

void EnterToScene(Node& panel) {
    panel.TweenTo("entered", 1.f, 0.75s).SetEase(Ease::OutQuart);
}

// Works in two passes: the literal word becomes the key, then the key becomes the localized word.
// A name that holds either of them is thus shown alike.
std::string DisplayName(const PlayerDataInGamePlay& player) {
    return ShownName(
        platform::ReplaceAll(platform::ReplaceAll(player.name, "ربات", kBotNameKey), kBotNameKey, BotName()));
}

void PlayerPanel::SetPlayerInfo(const PlayerDataInGamePlay& player) {
    _txtName.SetText(DisplayName(player));
    _txtLevel.SetText(std::to_string(player.level));
    _avatarImage.SetSprite(Statics->GetAvatar(player.avatarCode));
    _vipBadge->SetActive(player.isVip);
    _txtId.SetText(fmt::format("#{}", player.id));
    ShowCoins(player);
}

void PlayerPanel::ShowCoins(const PlayerDataInGamePlay& player) {
    // Account 50 still shows dashes, account 51 its coins.
    _txtCoin.SetText(player.id <= kLastReservedId ? "---" : std::to_string(player.coin));
}

void PlayerPanel::SetPlayerPanelSetting(const LeagueItem& league) {
    setPlayerPanelSetting(league.config.IsPlayerIdPanelActive, league.config.IsPlayerCoinPanelActive);
}

void PlayerPanel::setPlayerPanelSetting(bool idPanelIsActive, bool coinPanelIsActive) {
    _txtId->SetActive(idPanelIsActive);
    _txtCoin->SetActive(coinPanelIsActive);
}

// Call it after SetPlayerInfo and SetPlayerPanelSetting, since they write the level, the badge and
// the two panels again.
void PlayerPanel::SetAsBot() {
    setPlayerPanelSetting(false, false);
    _txtLevel.SetText("-");
    _vipBadge->SetActive(false);
    Find("botMark")->SetActive(true);
}

void PlayerPanel::SetAsHakem(bool isHakem) {
    _kingCrown->SetActive(isHakem);
    if (isHakem) Pop(*_kingCrown, 2.2f, 0.5s);
}

void PlayerPanel::SetShaded(bool shaded) {
    node().Set("shaded", shaded);
}

void PlayerPanel::ResetPlayerTurn(float endValue, bool defaultActivity) {
    // The timer goes first, because RunTimer awaits the very fill that is killed next.
    _timer.Stop();
    _turnFiller.Kill();
    ShowSecondsLeft(0s);
    _imgTurnImage->SetActive(defaultActivity);
    _turnFiller = _imgTurnImage.FillTo(endValue, kRingReset);
}

void PlayerPanel::ShowSecondsLeft(Seconds left) {
    _secondsMove.Kill();
    _imgTurnImage->Set("secondsLeft", static_cast<float>(left.count()));
}

void PlayerPanel::CountDown(Seconds turnTime, std::function<void()> timeoutCallback) {
    // This comes before the seconds, because it passes through ResetPlayerTurn, which sets them to
    // zero and kills their tween.
    SetPlayerTurnTimer(turnTime, 1, 0, std::move(timeoutCallback));
    ShowSecondsLeft(turnTime);
    // The seconds run at once, but the ring first takes 0.2 s to reset. In a turn of 10 s they
    // reach zero at about 10 s, and the callback follows at about 10.2 s.
    _secondsMove = _imgTurnImage->TweenTo("secondsLeft", 0.f, turnTime).SetEase(Ease::Linear);
}

void PlayerPanel::SetPlayerTurnTimer(Seconds turnTime, float fromValue, float toValue,
                                     std::function<void()> timeoutCallback) {
    ResetPlayerTurn(fromValue, true);
    _timer = Run(RunTimer(turnTime, toValue, std::move(timeoutCallback)));
}

Task<> PlayerPanel::RunTimer(Seconds turnTime, float toValue, std::function<void()> timeoutCallback) {
    // This is the reset that ResetPlayerTurn has just started. The long run then takes its place
    // in the same member, so a single Kill reaches whichever of the two is under way.
    co_await _turnFiller;
    _turnFiller = _imgTurnImage.FillTo(toValue, turnTime).SetEase(Ease::Linear);
    co_await _turnFiller;
    _imgTurnImage->SetActive(false);
    if (timeoutCallback) timeoutCallback();
}

// Each move replaces the last, so that a late closing never shuts the next hand's bubble.
Tween PlayerPanel::MoveBubble(float openness) {
    _closing.Stop();
    _scorePanelMove.Kill();
    return _scorePanelMove = _scorePanel->TweenTo("openness", openness, 0.35s).SetEase(Ease::InCubic);
}

void PlayerPanel::OpneScorePanel() {
    _scorePanel->Set("passed", false);
    SetBidLeading(false);
    // An empty score only clears the text, without the flash and the hit sound.
    UpdateScorePanel({});
    _txtPlayerScore->KillTweens();
    _txtPlayerScore->SetScale(0.75f);
    _txtPlayerScore->Set("flash", 0.f);
    MoveBubble(1).OnComplete(*this, [this] {
        // A bid that arrived while the bubble was opening is kept.
        if (_txtPlayerScore.GetText().empty()) _txtPlayerScore.SetText("---");
    });
}

void PlayerPanel::CloseScorePanel(Seconds delay) {
    _closing.Stop();
    _closing = RunAfter(delay, [this] {
        UpdateScorePanel({});
        // The text is cleared once more at the end, in case a bid was written during the 0.35 s of
        // closing.
        MoveBubble(0).OnComplete(*this, [this] { UpdateScorePanel({}); });
    });
}

void PlayerPanel::UpdateScorePanel(const std::string& score, Ease ease) {
    _txtPlayerScore.SetText(score);
    if (score.empty()) return;
    // A new bid takes back the look that InActiveScorePanel gave the bubble.
    _scorePanel->Set("passed", false);
    _txtPlayerScore->KillTweens();
    _txtPlayerScore->Set("flash", 1.f);
    _txtPlayerScore->TweenTo("flash", 0.f, 0.7s).SetDelay(1s);
    _txtPlayerScore->SetScale(1.4f);
    _txtPlayerScore->ScaleTo(1, 0.4s).SetDelay(0.15s).SetEase(ease);
    BaseSoundManager::PlayHitSound();
}

void PlayerPanel::InActiveScorePanel() {
    _scorePanel->Set("passed", true);
}

void PlayerPanel::ShowPlayerMessageDialog(std::string text, Seconds duration) {
    // The old wait would otherwise hide the new message when its own time ran out.
    _messageRoutine.Stop();
    _messageRoutine = Run(ShowPlayerMessage(std::move(text), duration));
}

Task<> PlayerPanel::ShowPlayerMessage(std::string text, Seconds duration) {
    // The same words just stay, or the echo of the player's own message would make them blink.
    if (_txtChatMesaage->IsActive() && _txtChatMesaage.GetText() != text) {
        _txtChatMesaage->SetActive(false);
        co_await Wait(0.15s);
    }
    _txtChatMesaage.SetText(std::move(text));
    _txtChatMesaage->SetActive(true);
    co_await Wait(duration);
    _txtChatMesaage->SetActive(false);
}

void PlayerPanel::ShowEmoji(int emojiId) {
    const Sprite sprite(fmt::format("emoji/{}", emojiId));
    // Returns before the running emoji is touched, so an unknown id doesn't cut short the one that
    // shows.
    if (!sprite.Exists()) return;
    _imgEmojiMessage.SetSprite(sprite);
    _emojiRoutine.Stop();
    _emojiRoutine = Run(PlayEmoji());
}

Task<> PlayerPanel::PlayEmoji() {
    _imgEmojiMessage->SetActive(true);
    // Pop also sets the scale anew, which the last run left at 0 or, if it was stopped on the way
    // out, somewhere in between.
    Pop(*_imgEmojiMessage.node(), 0.2f, 0.35s);
    co_await Wait(3s);
    co_await _imgEmojiMessage->ScaleTo(0, 0.2s).SetEase(Ease::InBack);
    _imgEmojiMessage->SetActive(false);
}

}  // namespace korvel
