// The names of requests and replies, so that a sender and the route of its reply cannot drift apart.
#pragma once

namespace korvel {

// The way in
inline constexpr char CmdGetServer[] = "$getServer";
inline constexpr char CmdJoinZoneResponse[] = "JoinZoneReceiveData";
inline constexpr char CmdTutorialDataRequest[] = "TutorialDataRequest";

// The player and the wallet
inline constexpr char CmdUpdatePlayer[] = "updatePlayer";
inline constexpr char CmdGetPlayerCoin[] = "getPlayerCoin";
inline constexpr char CmdNotEnoughCoin[] = "notEnoughCoin";
inline constexpr char CmdPurchaseItem[] = "purchaseItem";
inline constexpr char CmdChangePlayerCardPack[] = "changeCardPack";
inline constexpr char CmdNameAndAvatarChanged[] = "nameAndAvatarChanged";
inline constexpr char CmdChangeNameAgain[] = "changeNameAgain";
inline constexpr char CmdInviteFriend[] = "inviteFriend";
inline constexpr char CmdUpdateDailyReward[] = "UpdateDailyReward";
inline constexpr char CmdChat[] = "chatController";

// A match, in the order of play
inline constexpr char CmdFindMatch[] = "findMatch";
inline constexpr char CmdFindMatchError[] = "findMatchError";
inline constexpr char CmdStartGame[] = "startGame";
inline constexpr char CmdScoreReading[] = "ScoreReading";
inline constexpr char CmdHakem[] = "setHakem";
inline constexpr char CmdUpdateHakemHand[] = "updateHakemHand";
inline constexpr char CmdStartHakemCardBacking[] = "startHakemCardBacking";
inline constexpr char CmdHakemCardBackOnGroundRequest[] = "HakemCardBackOnGroundRequest";
inline constexpr char CmdFinishHakemCardBacking[] = "finishHakemCardBacking";
inline constexpr char CmdStartGameAfterDealing[] = "startGameAfterDealing";
inline constexpr char CmdTurn[] = "setTurn";
inline constexpr char CmdPlayCard[] = "playCard";
inline constexpr char CmdTarvo[] = "setTarvo";
inline constexpr char CmdUpdateTarvoBoxScores[] = "UpdateTarvoBoxScores";
inline constexpr char CmdEndGame[] = "endGame";

// Leaving a table and coming back
inline constexpr char CmdOpponentLeftRoom[] = "opponentLeftRoom";
inline constexpr char CmdBackToGame[] = "backToGame";
inline constexpr char CmdOpponentBackToGame[] = "opponentBackToGame";
inline constexpr char CmdBuddyServerRequest[] = "BuddyServerRequest";

}  // namespace korvel
