#include "table/screen/hint_bubble.h"

#include "core/localization/localize.h"

namespace korvel {

void HintBubble::Show(bool visible, HintMode mode) {
    _hint->SetActive(visible);
    if (!visible) return;
    _hint.SetLocalized(LocalizeTableName::gameplay, "hint", {mode});
    SetCallsToAct(mode == HintMode::YourTurn);
    _hint->Set("counting", mode == HintMode::WaitingForPlayers);
}

void HintBubble::SetCountdown(int seconds) {
    _countdown.SetText(std::to_string(seconds));
}

void HintBubble::ShowNotAllowed(bool visible) {
    _notAllowed->SetActive(visible);
    _hideNotAllowed.Stop();
    _hideNotAllowed = RunAfter(1s, [this] { _notAllowed->SetActive(false); });
}

}  // namespace korvel
