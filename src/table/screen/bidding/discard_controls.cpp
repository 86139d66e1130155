#include "table/screen/bidding/discard_controls.h"

#include "core/localization/localize.h"
#include "engine/application.h"
#include "table/model/seats.h"

namespace korvel {
namespace {

constexpr char kHakemCount[] = "Player0HakemCount";

bool IsLearned() {
    return Prefs().GetInt(kHakemCount) > 2;
}

}  // namespace

void DiscardControls::CountLocalHakem() {
    if (!IsLearned()) Prefs().SetInt(kHakemCount, Prefs().GetInt(kHakemCount) + 1);
}

void DiscardControls::Begin(Seconds time) {
    _hint.SetLocalized(LocalizeTableName::gameplay, "discard_hint", {GetBurnCardsCount()});
    _hint->SetActive(true);
    _pendingFinger.Stop();
    _pendingFinger = RunAfter(IsLearned() ? time / 2 : 0s, [this] { SetFingerShown(true); });
}

void DiscardControls::End() {
    _hint->SetActive(false);
    _finish->SetActive(false);
    SetFingerShown(false);
}

void DiscardControls::SetFingerShown(bool shown) {
    _finger->SetActive(shown);
    if (!shown) _pendingFinger.Stop();
}

}  // namespace korvel
