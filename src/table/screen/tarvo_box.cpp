/*
 * Shows the tarvo, the points of the hand, the match totals and the prize. Points come in through
 * Report and may wait there until ShowPending starts the coroutine that writes them at the end of
 * the frame. SetTarvo with `NONE`, like Enter, drops a waiting report and sets both teams back to
 * 0.
 */
#include "table/screen/tarvo_box.h"

#include <array>

#include <fmt/core.h>

#include "core/statics.h"
#include "core/util/saturating.h"
#include "table/screen/player_panel.h"

namespace korvel {
namespace {

// Returns whether that changed it.
bool Write(const Text& box, std::string text) {
    // Compared before the text is moved away in the next line.
    const bool changed = box.GetText() != text;
    box.SetText(std::move(text));
    return changed;
}

void Flash(const Text& box) {
    // Stops the tweens of an earlier flash, which would otherwise pull at the same values as the
    // new ones.
    box->KillTweens();
    box->Set("flash", 1.f);
    box->TweenTo("flash", 0.f, 0.7s);
    box->SetScale(1.5f);
    box->ScaleTo(1, 0.5s).SetEase(Ease::InCubic);
}

}  // namespace

std::string PrizeText(int prize) {
    constexpr int kInThousandsFrom = 85'000;
    if (prize <= 0) return "----";
    // 84999 is written in full, while 85500 becomes "85.5 K". Zero or less has already given
    // dashes.
    return prize < kInThousandsFrom ? fmt::format("{} ", prize) : fmt::format("{} K", prize / 1000.0);
}

void TarvoBox::Enter(int prize) {
    ClearPoints();
    _txtGamePrize.SetText(PrizeText(prize));
    EnterToScene(node());
}

void TarvoBox::SetTarvo(Suit suit) {
    // The order must match the values of Suit, which serve as the index. A value outside the list
    // makes at() throw.
    constexpr std::array kSigns = {"hearts", "spades", "diamonds", "clubs"};
    _imgTarvo->SetActive(suit != Suit::NONE);
    if (suit == Suit::NONE) return ClearPoints();

    _imgTarvo.SetSprite(Sprite(fmt::format("suits/{}-badge", kSigns.at(static_cast<int>(suit)))));
    _imgTarvo->SetScale(1.8f);
    _imgTarvo->ScaleTo(1, 0.45s).SetEase(Ease::OutBack);
}

// A report still waiting belongs to the hand that is over.
void TarvoBox::ClearPoints() {
    _pend_UpdateTarvoBoxCurrentScore.reset();
    _hakemHasScored = false;
    _txtMainTeamCurrentScore.SetText("0");
    _txtOtherTeamCurrentScore.SetText("0");
}

void TarvoBox::Report(Points points) {
    _pend_UpdateTarvoBoxCurrentScore = points;
    // Until the hakem's team has points, reports show at once. So does a report of 0 to 0.
    if (!_hakemHasScored || AddSat(points.hakemTeamScore, points.otherTeamScore) == 0) ShowPending();
}

void TarvoBox::ShowPending() {
    // Empties the slot before the coroutine starts, so a second call shows nothing twice.
    if (const auto points = std::exchange(_pend_UpdateTarvoBoxCurrentScore, {}))
        Run(Co_UpdateTarvoBoxCurrentScore(*points));
}

void TarvoBox::ShowTotals(int player1TeamScore, int player2TeamScore) {
    Find("totals")->SetActive(true);
    Text(Find("totals/team0")).SetText(std::to_string(player1TeamScore));
    Text(Find("totals/team1")).SetText(std::to_string(player2TeamScore));
}

Task<> TarvoBox::Co_UpdateTarvoBoxCurrentScore(Points points) {
    co_await EndOfFrame();
    const Text& hakemBox = IsPlayer1Team(points.hakem) ? _txtMainTeamCurrentScore : _txtOtherTeamCurrentScore;
    const Text& otherBox = IsPlayer1Team(points.hakem) ? _txtOtherTeamCurrentScore : _txtMainTeamCurrentScore;
    // 40 points towards a bid of 100 read "40/100".
    const bool hakemChanged = Write(hakemBox, fmt::format("{}/{}", points.hakemTeamScore, points.maxScore));
    const bool otherChanged = Write(otherBox, std::to_string(points.otherTeamScore));
    _hakemHasScored = points.hakemTeamScore != 0;

    if (!Statics->ScoreVFXIsActive || AddSat(points.hakemTeamScore, points.otherTeamScore) <= 0) co_return;
    // One box flashes at most; if both changed, it is the hakem's.
    if (hakemChanged || otherChanged) Flash(hakemChanged ? hakemBox : otherBox);
}

}  // namespace korvel
