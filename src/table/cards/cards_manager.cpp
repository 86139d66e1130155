/*
 * Builds the piles of the table, makes the cards and brings them back to the deck between hands.
 * The constructor attaches a pile to each named node of the layer; LoadCards then fills the deck
 * and asks the pack loader for the pictures, whose callbacks count up to AreCardsLoaded. From then
 * on the cards only change piles, and Cards keeps them by id wherever they lie. ResetAllCards
 * undoes what a hand changed in cards, roles and deck position.
 */
#include "table/cards/cards_manager.h"

#include <algorithm>
#include <climits>

#include <fmt/core.h>

#include "core/data/player_profile_manager.h"
#include "core/shell/waiting_panel.h"
#include "platform/log.h"
#include "table/cards/card_assets.h"
#include "table/cards/card_pack_asset_loader.h"
#include "table/cards/cards_pile_animator.h"
#include "table/cards/trick_collection.h"

namespace korvel {
namespace {

using Setup = CardsPile::Setup;
using enum CardPosition;

constexpr Setup kOwnHand{.cardPosition = Player1,
                         .openHand = {.height = 0.22f, .width = 7.85f, .maxCardAngle = 5},
                         .closeHand = {.height = 0.05f, .width = 3, .maxCardAngle = 0.7f},
                         .isAutoSizePlayerHand = true};
constexpr Setup kOtherHand{.cardPosition = OtherPlayer,
                           .openHand = {.height = 0.3f, .width = 4.2f, .maxCardAngle = 6},
                           .closeHand = {.height = 0.02f, .width = 1, .maxCardAngle = 0.8f},
                           .isAutoSizePlayerHand = true};
constexpr Setup kGround{.cardPosition = GroundOff, .openHand = {.maxCardAngle = 5}};
constexpr Setup kDeck{.closeHand = {.yPerCard = 0.003f}};
// Cancels the 0.85 that a ground role puts on its cards, so that a played card shows at the plain
// scale of its place.
constexpr Setup kPlayedCard{.cardPosition = GroundOn, .cardScale = 1 / 0.85f};

// Fanned out, the angle limit keeps a few tricks together and the width keeps many beside the hint.
constexpr Setup WonTricks(CardPosition team) {
    return {.cardPosition = team,
            .openHand = {.height = 0.05f, .width = 1.85f, .maxCardAngle = 3.8f, .zDistance = -0.1f},
            .closeHand = {.yPerCard = 0.02f, .zDistance = -0.1f}};
}

}  // namespace

CardsManager::CardsManager() {
    const auto pile = [this](std::string_view name, const Setup& setup) {
        return _layer->Find(name)->Attach<CardsPile>(setup);
    };
    const std::array won{pile("won0", WonTricks(TrickPlayer1Team)), pile("won1", WonTricks(TrickPlayer2Team))};
    // Even seats share the pile won0 and odd seats won1, so partners hold the same pile in
    // cardDast.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        players[seat] = {.playerType = SeatAt(seat),
                         .cardHand = pile(fmt::format("hand{}", seat), seat == 0 ? kOwnHand : kOtherHand),
                         .cardDast = won[seat % 2]};
        PlayedCardPlaceHolders[seat] = pile(fmt::format("place{}", seat), kPlayedCard);
    }
    WaitForHakemCardHolder = pile("ground", kGround);
    cardsPile = pile("deck", kDeck);
    _cardsPileAnimator = cardsPile->node().Attach<CardsPileAnimator>();
    tricks = _layer->Attach<TrickCollection>();
}

void CardsManager::LoadCards(GameCoreMode mode) {
    // The set must be complete before the pictures are requested, because FillCardPack walks Cards
    // and the loaded count is compared with its size.
    InstantiateAndLoadCardsObjects(mode);
    // The profile counts packs from 0 and the loader from 1, so code 2 asks for pack 3. The limit
    // keeps the addition from overflowing at INT_MAX.
    FillCardPack(std::min(PlayerProfileManager::playerProfile->cardPackCode, INT_MAX - 1) + 1);
}

void CardsManager::InstantiateAndLoadCardsObjects(GameCoreMode mode) {
    const bool withJokers = mode == GameCoreMode::Joker;
    Setup& ground = WaitForHakemCardHolder->Reconfigure();
    ground.maxHolders = GetBurnCardsCount(mode);
    ground.openHand.width = withJokers ? 4.5f : 3.8f;
    ground.twoRowsWhenOn = withJokers;
    // As large as fits between the side seats and above the hakem's button.
    ground.cardScale = withJokers ? 0.95f : 0.8f;
    // The node's scale also spreads the places, while cardScale changes only the cards. With the
    // ground role's 0.85 a card comes to 1.05 * 0.85 * 0.95, about 0.85, with jokers, and 1.3 *
    // 0.85 * 0.8, about 0.88, without.
    WaitForHakemCardHolder->node().SetScale(withJokers ? 1.05f : 1.3f);

    // Cards are made in the order of their ids, which is what lets CardOf use an id as an index.
    // They go into the deck without a flight.
    for (int id = 0; id < CardValue::kPlainCards + (withJokers ? 2 : 0); ++id) {
        cardsPile->Add(Cards.emplace_back(_layer->Spawn("table/cards/Card.qml")->Attach<Card>(id)), false);
    }
}

// The loader outlives the scene, and may answer after it.
void CardsManager::FillCardPack(int packNumber) {
    const auto request = [&](std::string key, CardPackAssetLoader::SpriteCallback take) {
        CardPackAssetLoader::instance->GetSprite(
            packNumber, std::move(key),
            [self = Ref(this), take](const Sprite& sprite) {
                if (self) take(sprite);
            },
            [](const std::string& message) { Log::Error("Could not load sprite: {}", message); });
    };
    for (const auto& card : Cards) {
        request(FaceKeyOf(*card), [=, this](const Sprite& face) {
            card->SetFace(face);
            ++_loadedCardsCount;
        });
    }
    // The back is requested after the faces and the loader answers in order, so the waiting dialog
    // closes only once the faces have been handled.
    request(BackKey(), [=, this](const Sprite& back) { SetBack(back, packNumber); });
}

void CardsManager::SetBack(const Sprite& back, int packNumber) {
    for (const auto& card : Cards) card->SetBack(back, packNumber);
    WaitingPanel::DisplayWaitingDialog(false);
    SELECTED_BACK_CARD_SPRITE = back;
}

void CardsManager::ShowAllHands() {
    // ResetAllCards sets each hand's role anew, and without this flag HandRoleOf would turn the
    // other hands face down again.
    _showsAllHands = true;
    for (const Player& player : players) player.cardHand->Reconfigure() = kOwnHand;
}

Seconds CardsManager::ResetAllCards(bool playShuffleAnimation) {
    // The shuffle moves the deck's node and opens its arc, so it has to stop before the node is
    // put back in the middle.
    _cardsPileAnimator->StopAnimation();
    tricks->Clear();
    cardsPile->node().SetLocalPosition({});
    cardsPile->node().SetRotation(0);
    WaitForHakemCardHolder->SetOpen(false);
    WaitForHakemCardHolder->SetCardPosition(GroundOff);
    for (const Player& player : players) {
        player.cardHand->SetOpen(false);
        player.cardHand->SetCardPosition(HandRoleOf(player.playerType));
    }
    for (const auto& card : Cards) {
        // A held card ignores its pile, so it is released here for the deck to be able to collect
        // it.
        card->ResetCardConfig();
        card->owner = PlayerType::None;
        // Adding a card that is already in the deck moves it to the end, so the deck comes out in
        // the order of the ids whatever happened before.
        cardsPile->Add(card);
    }
    if (!playShuffleAnimation) return 0s;
    _cardsPileAnimator->PlaySequence();
    return CardsPileAnimator::GetAnimationDuration();
}

CardPosition CardsManager::HandRoleOf(PlayerType seat) const {
    return _showsAllHands || seat == PlayerType::Player1 ? Player1 : OtherPlayer;
}

void CardsManager::MoveDeckTo(const Player& dealer) {
    // Short of the hand, so that the dealer's own cards have a way to go.
    const Node& hand = dealer.cardHand->node();
    // A hand 5 units from the middle puts the deck at 3.6, on the same line.
    cardsPile->node().SetLocalPosition(hand.LocalPosition() * 0.72f);
    cardsPile->node().SetRotation(hand.Rotation());
}

void CardsManager::MakeRoomForWonTricks(bool roomy) {
    // Each team's pile is reached once per partner; setting the same state twice changes nothing.
    for (const Player& player : players) {
        player.cardDast->node().Set("isOpen", roomy);
        player.cardDast->SetOpen(roomy);
    }
}

Ref<Card> CardsManager::CardOf(int id) const {
    // The size is taken as signed, so that a negative id compares correctly. In a set without
    // jokers, id 52 gives an empty reference.
    return id >= 0 && id < std::ssize(Cards) ? Cards[id] : nullptr;
}

bool CardsManager::IsGround(const Card& card) const {
    // The card's own position decides, not whether its picture overlaps the zone.
    return _dropZone->Contains(card.node().WorldPosition());
}

}  // namespace korvel
