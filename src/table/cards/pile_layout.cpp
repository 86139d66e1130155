/*
 * Pure arithmetic that keeps no state between calls. An arc becomes a circle through both ends of
 * its chord, and the cards are spread along it by index, from the left.
 */
#include "table/cards/pile_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/match/seats.h"

namespace korvel {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kFlat = 0.001;

}  // namespace

CardsPileInfo Lerp(const CardsPileInfo& from, const CardsPileInfo& to, float t) {
    // The values are matched by position, so their order must follow the fields of CardsPileInfo.
    return {Lerp(from.height, to.height, t), Lerp(from.width, to.width, t), Lerp(from.maxCardAngle, to.maxCardAngle, t),
            Lerp(from.yPerCard, to.yPerCard, t), Lerp(from.zDistance, to.zDistance, t)};
}

// In double: a flat arc is a circle thousands of units across.
std::vector<CardHolder> HoldersOnArc(const CardsPileInfo& arc, int count) {
    const double height = arc.height, width = arc.width;
    // Height 0.08 and width 1.6 give 0.04 + 2.56 / 0.64 = 4.04. Near zero height that division
    // would blow up, so a huge radius with the height's sign replaces it.
    const double radius = std::abs(height) < kFlat ? std::copysign(width * width / kFlat, height)
                                                   : height / 2 + width * width / (8 * height);
    const double limit = arc.maxCardAngle * kDegree * std::max(count - 1, 0);
    // A flat arc of no width has radius 0, which must not become a divisor.
    const double sine = radius == 0 ? 0 : std::clamp(width / 2 / radius, -1.0, 1.0);
    // The arc above offers about 22.8 degrees. At 5 per gap, four cards get 15 and stand at 7.5,
    // 2.5, -2.5 and -7.5.
    const double span = std::clamp(2 * std::asin(sine), -limit, limit);

    std::vector<CardHolder> holders;
    for (int i = 0; i < count; ++i) {
        // A lone card would divide by zero here.
        const double angle = count == 1 ? 0 : span / 2 - span * i / (count - 1);
        const double y = arc.yPerCard * i + height - radius + radius * std::cos(angle);
        holders.push_back({.position = {static_cast<float>(-radius * std::sin(angle)), static_cast<float>(y)},
                           .angle = static_cast<float>(angle / kDegree),
                           .depth = arc.zDistance * i});
    }
    return holders;
}

float AutoHandWidth(float maxWidthHandSize, int count, bool isOwnHand) {
    // At half of kHandSize and a maximum of 8, another's hand is 4 wide and the player's own
    // 4.625.
    return count >= kHandSize ? maxWidthHandSize : (maxWidthHandSize + (isOwnHand ? 1.25f : 0)) * count / kHandSize;
}

std::vector<CardValue> InHandOrder(std::vector<CardValue> hand) {
    const auto joker = std::ranges::find_if(hand, &CardValue::IsJokerCard);
    const auto isPlainTarvo = [&](CardValue card) { return !card.IsJokerCard() && card.suit == joker->suit; };
    // The test for end comes first, because isPlainTarvo dereferences joker.
    if (joker != hand.end() && std::ranges::count_if(hand, isPlainTarvo) > 1) {
        std::ranges::sort(hand, {}, [](CardValue card) { return std::pair(card.suit, card.id); });
    } else {
        std::ranges::sort(hand, {}, &CardValue::id);
    }
    return hand;
}

}  // namespace korvel
