/*
 * Turns presses, drags and releases on the cards into the local player's plays and discards. A
 * press may pick up one card, drags move only that card, and its release either hands it to the
 * table or returns it to the hand. Releasing a card that was not picked up can take back a
 * discard.
 */
#include "table/live/hand_input.h"

#include "table/live/game_manager.h"
#include "table/screen/table_screen.h"

namespace korvel {
namespace {

// So that the finger does not hide the card.
constexpr Vec2 kLift{0, 0.8f};

}  // namespace

HandInput::HandInput(GameManager& table) : _table(&table) {
    for (const auto& card : table.Cards().Cards) {
        card->Grip().Pressed().Add(*this, [this, card] { OnPress(card); });
        card->Grip().Dragged().Add(*this, [this, card] { OnDrag(card); });
        card->Grip().Released().Add(*this, [this, card] { OnRelease(card); });
        card->Grip().Cancelled().Add(*this, &HandInput::OnCancel);
    }
}

bool HandInput::MayDiscardMore() const {
    // If three cards must go, this holds at two discards and fails at three.
    return _table->IsDiscarding() && std::ssize(_table->hakemCardsBackToGround) < GetBurnCardsCount();
}

bool HandInput::MayPlay(const Card& card) const {
    return _table->LocalPlayer().MayPlay(card, ValuesOf(_table->CardsOnGround));
}

void HandInput::OnPress(Ref<Card> card) {
    // Puts back a card still held from an earlier press, so two are never held at once.
    OnCancel();
    const Player& local = _table->LocalPlayer();
    if (card->Pile() != local.cardHand || !(local.isTurn || MayDiscardMore())) return;
    if (local.isTurn && !MayPlay(*card)) return _table->Screen().ShowNotAllowed();

    _held = card;
    // Keeps the card's distance from the pointer, so it does not jump when dragged.
    _offset = card->node().WorldPosition() - card->Grip().Pointer() + kLift;
    card->SetDragConfig();
}

void HandInput::OnDrag(Ref<Card> card) {
    if (card == _held) card->DragCard(card->Grip().Pointer() + _offset);
}

void HandInput::OnRelease(Ref<Card> card) {
    if (std::exchange(_held, nullptr) != card) {
        const auto& discards = _table->hakemCardsBackToGround;
        // Only the newest discard can be taken back, so they are undone in reverse order.
        const bool isLastDiscard = _table->IsDiscarding() && !discards.empty() && discards.back() == card;
        if (isLastDiscard) _table->RemoveHakemCardsBackToGround(card);
        return;
    }

    // The table takes the card out of the player's fingers when it plays for them.
    const bool isDropped = card->isDragging() && _table->Cards().IsGround(*card);
    if (isDropped && _table->LocalPlayer().isTurn) {
        if (MayPlay(*card)) return _table->PlayOwnCard(card);
        _table->Screen().ShowNotAllowed();
    }
    // Reached by drops outside the ground, refused plays and discards alike.
    card->BackToPlayerHand();
    if (isDropped && MayDiscardMore()) _table->AddHakemCardsBackToGround(card);
}

void HandInput::OnCancel() {
    if (const auto card = std::exchange(_held, nullptr)) card->BackToPlayerHand();
}

}  // namespace korvel
