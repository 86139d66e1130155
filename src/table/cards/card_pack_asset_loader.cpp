#include "table/cards/card_pack_asset_loader.h"

#include <array>

#include <fmt/core.h>

namespace korvel::CardPackAssetLoader {
namespace {

constexpr std::array<std::uint32_t, 7> kBackCardNumberTextColors{0xFBF6E9, 0xFFE9A8, 0xFFFFFF, 0x7A1F45,
                                                                 0xFFF3D6, 0xFFE9A8, 0xF7D774};

int KnownPack(int code) {
    return code >= 0 && code < std::ssize(kBackCardNumberTextColors) ? code : 0;
}

}  // namespace

Sprite GetFace(int cardId) {
    return Sprite(fmt::format("cards/faces/{}", cardId));
}

Sprite GetBack(int cardPackCode) {
    return Sprite(fmt::format("cards/backs/{}", KnownPack(cardPackCode)));
}

Color GetBackNumberColor(int cardPackCode) {
    return Color::Rgb(kBackCardNumberTextColors[KnownPack(cardPackCode)]);
}

}  // namespace korvel::CardPackAssetLoader
