// What the screens of the live and the watched table share (table/Table.qml). It shows what it is told and decides
// no rule of the game. Every seat is in the table's own numbering; an operation on `None` skips the seat's display.
#pragma once

#include <array>

#include "table/model/card_types.h"
#include "table/model/match_result.h"
#include "table/screen/effects/particle_trump_manager.h"
#include "table/screen/effects/score_vfx_manager.h"
#include "table/screen/hint_bubble.h"
#include "table/screen/player_panel.h"
#include "table/screen/scores/score_info_panel_manager.h"

namespace korvel {

class EndGameDialog;
class TableMenu;
class TarvoBox;
struct MatchSummary;

// `Instance()` is the screen of whichever table is open. Attach it to the scene's root.
class TableScreen : public Controller<TableScreen> {
public:
    // The table's start

    virtual void SetGroundBgBasedOnLeague() = 0;
    virtual void SetPlayersInfo() = 0;
    void EnterPlayersToScene();
    virtual void EnterTarvoPanelToScreen() = 0;
    void UpdateGamePlaySpectorCount(int spectatorsCount);

    // Hints and the ready countdown

    void ShowHintDialog(bool visible, HintMode mode = HintMode::YourTurn) { _hint->Show(visible, mode); }
    void SetReadyTimeOut(int seconds) { _hint->SetCountdown(seconds); }
    void ShowHintWaitForReadyToStart();
    void HideHintWaitForReadyToStart();
    void ShowAllPlayerHaveNotJoined();
    void ShowNotAllowed(bool visible = true) { _hint->ShowNotAllowed(visible); }

    // Bidding

    void OpenPlayersScorePanel();
    virtual void SetScoreReadingPlayerTurn(PlayerType seat, int forceTimeout);
    virtual void OnReceiveScore(int score, PlayerType seat);
    virtual void SetHakemImage(PlayerType hakem);

    // Tricks

    virtual void SetTarvoImage(Suit suit);
    virtual void SetTurnImage(PlayerType seat);
    void ResetPlayersTurnImages();
    // The first report that the screen ever gets is taken for the length of a turn.
    void OnUpdateTime(Seconds remainingTime, PlayerType seat);
    virtual void SetShadow(PlayerType seat);
    void ShakeCamera();

    // Scores

    // The new points mostly wait for UpdateGamePlayScores, so that they change when the chips arrive.
    void UpdateTarvoBoxCurrentScore(PlayerType hakem, int maxScore, int hakemTeamScore, int otherTeamScore);
    void UpdateGamePlayScores();
    void UpdateScore(const ScoreInfoRowData& row, int player1TeamScore, int player2TeamScore);

    // Clears the marks of the last hand.
    virtual void ResetGroundUi();
    virtual void EndGame(const MatchResult& result) = 0;

    // Empty for `None`.
    Ref<PlayerPanel> PanelOf(PlayerType seat) const;

    // The player means to leave the table. Where that leads, and what the server is told, is the table's business.
    Event<> LeaveConfirmed;

    const Ref<ScoreInfoPanelManager> scoreInfoPanelManager;
    const Ref<ScoreVFXManager> scoreVFXManager;
    const Ref<ParticleTrumpManager> particleTrumpManager;
    PlayerType Winner = PlayerType::None;

protected:
    TableScreen();

    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void OnBackKey();
    // Back closes the table's own panels first: the leave question, the menu and the score sheet. False if none was
    // open. The not-joined notice stays, as it has its own way out.
    bool CloseOwnPanel();
    // The menu's entry, and the back key during the match.
    virtual void OnBtnLeaveGame_Click() = 0;
    // Leaves without asking.
    void OnBtnConfirmLeaveGame_Click();
    virtual void OnBtnMainMenuEndDialog_Click();

    void StressHint(bool stressed) { _hint->SetCallsToAct(stressed); }
    void SetTableColor(Color color);
    void SetGameInfoLine(int tableNumber);
    void SetSpectatorsShown(bool shown);
    // A player wears one face and level for the whole match, at the seat, in the score sheet and in the end dialog.
    void SeatPlayers(const TableSeats& seats, const LeagueItem& league, std::array<bool, kSeatCount> bots);
    void EnterTarvoBox(int prize);
    void ShowEndDialog(PlayerType winner, MatchSummary summary);
    Ref<Node> SpawnDialog(std::string_view qmlFile) const;
    // The question is an entry of the table "gameplay".
    void OpenLeaveDialog(std::string_view question);
    static void OpenMainMenu();

    std::array<Ref<PlayerPanel>, kSeatCount> _playerPanels;

private:
    void OnBtnCancelLeaveGame_Click();
    void ShowWifi() { _wifiObject->SetActive(true); }
    void HideWifi() { _wifiObject->SetActive(false); }

    Ref<TarvoBox> _tarvoPanel;
    Ref<TableMenu> _menu;
    Ref<HintBubble> _hint = Find("hints")->Attach<HintBubble>();
    Ref<Node> _mainCamera = Find("camera");
    Ref<Node> _wifiObject = Find("wifi");
    Ref<Node> _gO_AllPlayersHaveNotJoined, _gO_DialogLeaveGame;
    Ref<EndGameDialog> _gO_DialogEndGame;
    Seconds _startTime{};                  // The length of a turn.
    std::array<bool, kSeatCount> _bots{};  // The seats shown as bots.
};

}  // namespace korvel
