/*
 * Switches the hint line and its countdown, and shows a mark that hides itself after a second.
 */
#include "table/screen/hint_bubble.h"

#include "core/localization/localize.h"

namespace korvel {

void HintBubble::Show(bool visible, HintMode mode) {
    _txtPlayerHintDialog->SetActive(visible);
    if (!visible) return;
    _txtPlayerHintDialog.SetLocalized(LocalizeTableName::gameplay, "hint", {mode});
    SetCallsToAct(mode == HintMode::YourTurn);
    _txtPlayerHintDialog->Set("counting", mode == HintMode::WaitingForPlayers);
}

void HintBubble::SetCountdown(int seconds) {
    _txtHintTime.SetText(std::to_string(seconds));
}

void HintBubble::ShowNotAllowed(bool visible) {
    _gO_imgNotAllowed->SetActive(visible);
    // The old timer must stop, or it would hide a mark shown again within that second too early.
    _hideNotAllowed.Stop();
    _hideNotAllowed = RunAfter(1s, [this] { _gO_imgNotAllowed->SetActive(false); });
}

}  // namespace korvel
