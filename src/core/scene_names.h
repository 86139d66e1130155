// The names under which the scenes are registered and opened.
#pragma once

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

}  // namespace korvel::SceneNames
