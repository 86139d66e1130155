// The codes of avatars and card backs. They come from the server, so any number may turn up.
#pragma once

#include <string_view>

namespace korvel {

// From avatar_0 to kAvatarCount - 1: AvatarType{7}.
enum class AvatarType { avatar_0 };
inline constexpr int kAvatarCount = 36;

enum class CardPackType { pack1, pack2, pack3, pack4, pack5, pack6, pack7 };

constexpr std::string_view ClassNameOf(AvatarType) {
    return "AvatarType";
}
constexpr std::string_view ClassNameOf(CardPackType) {
    return "CardPackType";
}

}  // namespace korvel
