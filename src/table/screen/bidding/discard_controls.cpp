/*
 * Leads the local hakem through the discard in stages: first a hint of the role, then, once cards
 * may be dragged, the discard hint, and at last the finger. One task started by Begin runs these
 * stages, and hiding the finger or calling End stops it. A stored count of past turns as hakem
 * decides how long the finger waits.
 */
#include "table/screen/bidding/discard_controls.h"

#include "core/localization/localize.h"
#include "core/match/seats.h"
#include "engine/application.h"

namespace korvel {
namespace {

constexpr char kHakemCount[] = "Player0HakemCount";

bool isPlayer0HakemIsFingerHandTutorialComplated() {
    return Prefs().GetInt(kHakemCount) > 2;
}

}  // namespace

void DiscardControls::CountLocalHakem() {
    // The count stops at 3, the first value that passes the check.
    if (!isPlayer0HakemIsFingerHandTutorialComplated()) Prefs().SetInt(kHakemCount, Prefs().GetInt(kHakemCount) + 1);
}

void DiscardControls::Begin(Seconds time, std::function<bool()> mayDrag) {
    // This also stops the task of an earlier Begin, so that two never run at once.
    SetFingerShown(false);
    _hint->SetActive(true);
    // The moment is fixed here, before the wait for mayDrag. With 30 seconds an experienced player
    // sees the finger 15 seconds after Begin, a new one as soon as dragging is allowed.
    _hakemCardBackingFingerTutorial = Run(co_hakemCardBackingFingerTutorial(
        Time::Now() + (isPlayer0HakemIsFingerHandTutorialComplated() ? time / 2 : 0s), std::move(mayDrag)));
}

Task<> DiscardControls::co_hakemCardBackingFingerTutorial(Seconds fingerTime, std::function<bool()> mayDrag) {
    _hint.SetLocalized(LocalizeTableName::gameplay, "you_are_hakem");
    co_await WaitUntil(mayDrag);
    _hint.SetLocalized(LocalizeTableName::gameplay, "discard_hint", {GetBurnCardsCount()});
    co_await Wait(fingerTime - Time::Now());
    SetFingerShown(true);
}

void DiscardControls::End() {
    _hint->SetActive(false);
    _finishHakemCardBackingButton->SetActive(false);
    SetFingerShown(false);
}

void DiscardControls::SetFingerShown(bool shown) {
    _finger->SetActive(shown);
    // Without the stop, a task still waiting would bring the finger back later. Stopping it before
    // mayDrag holds also means that the discard hint does not appear.
    if (!shown) _hakemCardBackingFingerTutorial.Stop();
}

}  // namespace korvel
