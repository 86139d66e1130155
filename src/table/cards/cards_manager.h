// The cards' layer of a table scene (TableCards.qml): the card set and every pile that it can lie in.
#pragma once

#include <array>
#include <vector>

#include "core/game_modes.h"
#include "core/match/seats.h"
#include "table/cards/player.h"

namespace korvel {

class CardsPileAnimator;
class TrickCollection;

class CardsManager : public Controller<CardsManager> {
public:
    CardsManager();

    // Makes the set, once, in the player's card pack. The pictures may take a few frames.
    void LoadCards(GameCoreMode mode);
    bool AreCardsLoaded() const { return _loadedCardsCount == Cards.size(); }

    // Lays out every hand like the player's own, face up.
    void ShowAllHands();

    // Gathers every card into the deck. Returns how long the shuffle lasts.
    Seconds ResetAllCards(bool playShuffleAnimation);
    void MoveDeckTo(const Player& dealer);
    void MakeRoomForWonTricks(bool roomy);

    // Empty for an id outside the set.
    Ref<Card> CardOf(int id) const;
    bool IsGround(const Card& card) const;

    std::vector<Ref<Card>> Cards;  // By id.
    Sprite SELECTED_BACK_CARD_SPRITE;

    std::array<Player, kSeatCount> players;
    std::array<Ref<CardsPile>, kSeatCount> PlayedCardPlaceHolders;
    Ref<CardsPile> cardsPile;               // The deck.
    Ref<CardsPile> WaitForHakemCardHolder;  // The ground cards, and later the hakem's discards.
    Ref<TrickCollection> tricks;

private:
    void InstantiateAndLoadCardsObjects(GameCoreMode mode);
    void FillCardPack(int packNumber);
    void SetBack(const Sprite& back, int packNumber);
    CardPosition HandRoleOf(PlayerType seat) const;

    Ref<Node> _layer = Find("layer");
    Ref<Node> _dropZone = Find("dropZone");
    Ref<CardsPileAnimator> _cardsPileAnimator;
    std::size_t _loadedCardsCount = 0;
    bool _showsAllHands = false;
};

}  // namespace korvel
