// Texts and pictures in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "engine/localization.h"

namespace korvel {

// Names a table of assets/strings. It converts to that name, which is what widgets take.
class LocalizeTableName {
public:
    static const LocalizeTableName global, avatar, buddy_list, chat, friend_game, login_progress, game_status, gameplay,
        leaderboard, main_menu, profile, shop, vip, toast_message, share_dialog, invite_user, script_dialogs_messages,
        android_notification;

    constexpr operator std::string_view() const { return _name; }
    bool operator==(const LocalizeTableName&) const = default;

private:
    constexpr explicit LocalizeTableName(std::string_view name) : _name(name) {}

    std::string_view _name;
};

inline constexpr LocalizeTableName LocalizeTableName::global{"global"};
inline constexpr LocalizeTableName LocalizeTableName::avatar{"avatar"};
inline constexpr LocalizeTableName LocalizeTableName::buddy_list{"buddy_list"};
inline constexpr LocalizeTableName LocalizeTableName::chat{"chat"};
inline constexpr LocalizeTableName LocalizeTableName::friend_game{"friend_game"};
inline constexpr LocalizeTableName LocalizeTableName::login_progress{"login_progress"};
inline constexpr LocalizeTableName LocalizeTableName::game_status{"game_status"};
inline constexpr LocalizeTableName LocalizeTableName::gameplay{"gameplay"};
inline constexpr LocalizeTableName LocalizeTableName::leaderboard{"leaderboard"};
inline constexpr LocalizeTableName LocalizeTableName::main_menu{"main_menu"};
inline constexpr LocalizeTableName LocalizeTableName::profile{"profile"};
inline constexpr LocalizeTableName LocalizeTableName::shop{"shop"};
inline constexpr LocalizeTableName LocalizeTableName::vip{"vip"};
inline constexpr LocalizeTableName LocalizeTableName::toast_message{"toast_message"};
inline constexpr LocalizeTableName LocalizeTableName::share_dialog{"share_dialog"};
inline constexpr LocalizeTableName LocalizeTableName::invite_user{"invite_user"};
inline constexpr LocalizeTableName LocalizeTableName::script_dialogs_messages{"script_dialogs_messages"};
inline constexpr LocalizeTableName LocalizeTableName::android_notification{"android_notification"};

// Of a record's two names or pictures, the one for the selected language.
template <class T>
const T& ByLocale(const T& persian, const T& english) {
    return Strings().Locale() == kPersian ? persian : english;
}

inline namespace LocalizeExtensons {

inline std::string GetLocalizedString(std::string_view key, LocalizeTableName table, const FormatArgs& args = {}) {
    return Strings().Get(table, key, args);
}

// The name of the art that stands for `key` in the selected language; empty when there is none.
inline std::string GetLocalizedAsset(std::string_view key) {
    constexpr std::string_view kTable = "sprite-assets";
    return Strings().Has(kTable, key) ? Strings().Get(kTable, key) : std::string();
}

}  // namespace LocalizeExtensons
}  // namespace korvel
