// The names under which the scenes are registered and opened.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace korvel::SceneNames {

inline constexpr char GamePlay[] = "GamePlay";
inline constexpr char FriendList[] = "FriendList";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char Splash[] = "Splash";
inline constexpr char ServerChoice[] = "ServerChoice";
inline constexpr char Loading[] = "Loading";
inline constexpr char LeaderBoard[] = "Leaderboard";
inline constexpr char League[] = "League";
inline constexpr char Shop[] = "Shop";
inline constexpr char Avatar[] = "Avatar";
inline constexpr char Profile[] = "Profile";
inline constexpr char FriendGame[] = "FriendGame";
inline constexpr char Invite[] = "Invite";
inline constexpr char Competition[] = "Competition";
inline constexpr char SpiderSolitaireMode[] = "Spider Solitaire Mode";
inline constexpr char SpectatorGamePlay[] = "SpectatorGamePlay";
inline constexpr char CustomerSupport[] = "CustomerSupport";

inline constexpr std::array<std::string_view, 17> kAll{
    GamePlay,          FriendList,      MainMenu, Splash,      ServerChoice,
    Loading,           LeaderBoard,     League,   Shop,        Avatar,
    Profile,           FriendGame,      Invite,   Competition, SpiderSolitaireMode,
    SpectatorGamePlay, CustomerSupport,
};

// A name from outside, such as an offer's, opens a scene only when it is one of these.
inline bool IsSceneName(std::string_view name) {
    return std::ranges::find(kAll, name) != kAll.end();
}

}  // namespace korvel::SceneNames
