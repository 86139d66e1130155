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

void DiscardControls::Begin(Seconds time, std::function<bool()> mayDrag) {
    SetFingerShown(false);
    _hint->SetActive(true);
    _guide = Run(Guide(Time::Now() + (IsLearned() ? time / 2 : 0s), std::move(mayDrag)));
}

Task<> DiscardControls::Guide(Seconds fingerTime, std::function<bool()> mayDrag) {
    _hint.SetLocalized(LocalizeTableName::gameplay, "you_are_hakem");
    co_await WaitUntil(mayDrag);
    _hint.SetLocalized(LocalizeTableName::gameplay, "discard_hint", {GetBurnCardsCount()});
    co_await Wait(fingerTime - Time::Now());
    SetFingerShown(true);
}

void DiscardControls::End() {
    _hint->SetActive(false);
    _finish->SetActive(false);
    SetFingerShown(false);
}

void DiscardControls::SetFingerShown(bool shown) {
    _finger->SetActive(shown);
    if (!shown) _guide.Stop();
}

}  // namespace korvel
