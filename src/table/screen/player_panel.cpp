#include "table/screen/player_panel.h"

#include <fmt/core.h>

#include "core/localization/localize.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "lobby/leagues/leagues_container.h"
#include "platform/text.h"

namespace korvel {
namespace {

constexpr char kBotNameKey[] = "bot_player_name_title_string";
constexpr int kLastReservedId = 50;  // The accounts up to here have no wallet to show.
constexpr Seconds kRingReset = 0.2s;

// Draws the eye to something that has just changed.
void Pop(Node& node, float from, Seconds duration) {
    node.KillTweens();
    node.SetScale(from);
    node.ScaleTo(1, duration).SetEase(Ease::OutBack);
}

}  // namespace

void EnterToScene(Node& panel) {
    panel.TweenTo("entered", 1.f, 0.75s).SetEase(Ease::OutQuart);
}

std::string BotName() {
    return GetLocalizedString(kBotNameKey, LocalizeTableName::global);
}

std::string DisplayName(const PlayerDataInGamePlay& player) {
    return platform::ReplaceAll(platform::ReplaceAll(player.name, "ربات", kBotNameKey), kBotNameKey, BotName());
}

void PlayerPanel::SetPlayerInfo(const PlayerDataInGamePlay& player) {
    _name.SetText(DisplayName(player));
    _level.SetText(std::to_string(player.level));
    _avatar.SetSprite(Statics->GetAvatar(player.avatarCode));
    _vipBadge->SetActive(player.isVip);
    _id.SetText(fmt::format("#{}", player.id));
    _coins.SetText(player.id <= kLastReservedId ? "---" : std::to_string(player.coin));
}

void PlayerPanel::SetPlayerPanelSetting(const LeagueItem& league) {
    SetDetailsShown(league.config.IsPlayerIdPanelActive, league.config.IsPlayerCoinPanelActive);
}

void PlayerPanel::SetDetailsShown(bool id, bool coins) {
    _id->SetActive(id);
    _coins->SetActive(coins);
}

void PlayerPanel::SetAsBot() {
    SetDetailsShown(false, false);
    _level.SetText("-");
    _avatar.SetSprite(Statics->GetAvatar(0));
    _vipBadge->SetActive(false);
    Find("botMark")->SetActive(true);
}

void PlayerPanel::SetAsHakem(bool isHakem) {
    _crown->SetActive(isHakem);
    if (isHakem) Pop(*_crown, 2.2f, 0.5s);
}

void PlayerPanel::SetShaded(bool shaded) {
    node().Set("shaded", shaded);
}

void PlayerPanel::ResetPlayerTurn(float fill, bool shown) {
    _timer.Stop();
    _ringMove.Kill();
    ShowSecondsLeft(0s);
    _ring->SetActive(shown);
    _ringMove = _ring.FillTo(fill, kRingReset);
}

void PlayerPanel::ShowSecondsLeft(Seconds left) {
    _secondsMove.Kill();
    _ring->Set("secondsLeft", static_cast<float>(left.count()));
}

void PlayerPanel::CountDown(Seconds turnTime, std::function<void()> onTimeout) {
    SetPlayerTurnTimer(turnTime, 1, 0, std::move(onTimeout));
    ShowSecondsLeft(turnTime);
    _secondsMove = _ring->TweenTo("secondsLeft", 0.f, turnTime).SetEase(Ease::Linear);
}

void PlayerPanel::SetPlayerTurnTimer(Seconds turnTime, float from, float to, std::function<void()> onTimeout) {
    ResetPlayerTurn(from, true);
    _timer = Run(RunTimer(turnTime, to, std::move(onTimeout)));
}

Task<> PlayerPanel::RunTimer(Seconds turnTime, float to, std::function<void()> onTimeout) {
    co_await _ringMove;
    _ringMove = _ring.FillTo(to, turnTime).SetEase(Ease::Linear);
    co_await _ringMove;
    _ring->SetActive(false);
    if (onTimeout) onTimeout();
}

// Each move replaces the last, so that a late closing never shuts the next hand's bubble.
Tween PlayerPanel::MoveBubble(float openness, Seconds delay) {
    _bubbleMove.Kill();
    return _bubbleMove = _bubble->TweenTo("openness", openness, 0.35s).SetEase(Ease::InCubic).SetDelay(delay);
}

void PlayerPanel::OpenScorePanel() {
    _bubble->Set("passed", false);
    SetBidLeading(false);
    _bid.SetText({});
    MoveBubble(1, 0s).OnComplete(*this, [this] {
        if (_bid.GetText().empty()) _bid.SetText("---");
    });
}

void PlayerPanel::CloseScorePanel(Seconds delay) {
    MoveBubble(0, delay).OnComplete(*this, [this] { _bid.SetText({}); });
}

void PlayerPanel::UpdateScorePanel(const std::string& bid) {
    _bid.SetText(bid);
    if (bid.empty()) return;
    _bubble->Set("passed", false);
    Pop(*_bid.node(), 1.4f, 0.4s);
    BaseSoundManager::PlayHitSound();
}

void PlayerPanel::InActiveScorePanel() {
    _bubble->Set("passed", true);
}

void PlayerPanel::ShowPlayerMessage(std::string text, Seconds duration) {
    _messageRoutine.Stop();
    _messageRoutine = Run(ShowMessage(std::move(text), duration));
}

Task<> PlayerPanel::ShowMessage(std::string text, Seconds duration) {
    // The same words just stay, or the echo of the player's own message would make them blink.
    if (_message->IsActive() && _message.GetText() != text) {
        _message->SetActive(false);
        co_await Wait(0.15s);
    }
    _message.SetText(std::move(text));
    _message->SetActive(true);
    co_await Wait(duration);
    _message->SetActive(false);
}

void PlayerPanel::ShowEmoji(int emojiId) {
    const Sprite sprite(fmt::format("emoji/{}", emojiId));
    if (!sprite.Exists()) return;
    _emoji.SetSprite(sprite);
    _emojiRoutine.Stop();
    _emojiRoutine = Run(PlayEmoji());
}

Task<> PlayerPanel::PlayEmoji() {
    _emoji->SetActive(true);
    Pop(*_emoji.node(), 0.2f, 0.35s);
    co_await Wait(3s);
    co_await _emoji->ScaleTo(0, 0.2s).SetEase(Ease::InBack);
    _emoji->SetActive(false);
}

}  // namespace korvel
