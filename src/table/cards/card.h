// One playing card on the table. The same 52 or 54 are dealt again for every hand.
#pragma once

#include <optional>
#include <vector>

#include "core/player_type.h"
#include "engine/widgets.h"
#include "table/cards/placeable.h"
#include "table/model/card_types.h"

namespace korvel {

class Card : public Placeable, public CardValue {
public:
    explicit Card(int id);

    void SetFace(const Sprite& face);
    void SetBack(const Sprite& back, int packNumber);

    void Place(const Pose& pose, Seconds duration, Ease ease) override;

    // From SetDragConfig to BackToPlayerHand the card is the player's, and its pile leaves it where it is.
    void SetDragConfig();
    void DragCard(Vec2 world);
    void LayDown();
    void BackToPlayerHand();
    bool isDragging() const { return _isDragging; }

    void SetCardPlayability(bool canPlay);
    void SetHighestCard(bool isHighest);
    void ShowTrickNumber(int number);
    void ResetTrickNumber();
    void SetInHandMarker(bool shown);
    // Releases the card and takes every mark off it.
    void ResetCardConfig();

    const DragArea& Grip() const { return _grip; }

    PlayerType owner = PlayerType::None;  // The seat that it was dealt to.

private:
    DragArea _grip = Find("grip");
    std::optional<Pose> _target;
    Ref<CardsPile> _restsIn;
    bool _isDragging = false;
};

std::vector<CardValue> ValuesOf(const std::vector<Ref<Card>>& cards);

}  // namespace korvel
