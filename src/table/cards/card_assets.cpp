#include "table/cards/card_assets.h"

#include <algorithm>

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr int JokerRedCardAddressIndex = 52;
constexpr int JokerBlackCardAddressIndex = 53;
constexpr int BackCardAddressIndex = 56;

// The pictures are not numbered like the cards: the suits come in another order, and each begins with its ace.
struct CardAssetSortion {
    Suit suit;
    int AssetIdStart;
};

constexpr CardAssetSortion CardAssetSortions[] = {
    {Suit::SPADES, 0}, {Suit::DIAMONDS, 13}, {Suit::HEARTS, 26}, {Suit::CLUBS, 39}};

std::string KeyOf(int number) {
    return fmt::format("card_list_{}", number);
}

}  // namespace

std::string FaceKeyOf(CardValue card) {
    if (card.rank == Rank::RED_JOKER) return KeyOf(JokerRedCardAddressIndex);
    if (card.rank == Rank::BLACK_JOKER) return KeyOf(JokerBlackCardAddressIndex);
    const int start = std::ranges::find(CardAssetSortions, card.suit, &CardAssetSortion::suit)->AssetIdStart;
    return KeyOf(start + (static_cast<int>(card.rank) + 1) % CardValue::kRanks);
}

std::string BackKey() {
    return KeyOf(BackCardAddressIndex);
}

Sprite FaceOf(CardValue card) {
    return Sprite(fmt::format("{}/{}", kCardFacesFolder, FaceKeyOf(card)));
}

}  // namespace korvel
