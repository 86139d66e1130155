/*
 * Runs the display that live and watched tables have in common: seat panels, hints, bids, the turn
 * clock, scores and dialogs. The constructor attaches the panels and SeatPlayers fills them; later
 * calls move marks between them by comparing panels with PanelOf. The leave, not-joined and end
 * dialogs are spawned when first needed, so their references are tested for null before use
 * elsewhere. Once ShowEndDialog has run, the back key leads to the main menu instead of the leave
 * question.
 */
#include "table/screen/table_screen.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/competition_profile.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "engine/application.h"
#include "net/connection/server_config.h"
#include "net/network_manager.h"
#include "table/screen/bidding/bids.h"
#include "table/screen/end/end_game_dialog.h"
#include "table/screen/table_menu.h"
#include "table/screen/tarvo_box.h"

namespace korvel {

TableScreen::TableScreen()
    : scoreInfoPanelManager(Find("dialogs")->Attach<ScoreInfoPanelManager>(Find("scoresButton"))),
      scoreVFXManager(Find("effects")->Attach<ScoreVFXManager>()),
      particleTrumpManager(Find("effects")->Attach<ParticleTrumpManager>()),
      _tarvoPanel(Find("tarvoBox")->Attach<TarvoBox>()),
      _menu(Find("menu")->Attach<TableMenu>()) {
    // A panel's place in the array is its seat's index. PanelOf and SeatPlayers rely on that.
    for (int seat = 0; seat < kSeatCount; ++seat) {
        _playerPanels[seat] = Find(fmt::format("seat{}", seat))->Attach<PlayerPanel>();
    }
}

void TableScreen::Awake() {
    // The menu closes before the question opens. Otherwise it would still be open when the player
    // chooses to stay, and would take the next press of the back key.
    _menu->LeaveClicked().Add(*this, [this] {
        _menu->Close();
        OnBtnLeaveGame_Click();
    });
    UpdateGamePlaySpectorCount(0);
    // The notice that a friend table is starting hears this scene come, and closes itself.
}

void TableScreen::Start() {
    WaitingPanel::DisplayWaitingDialog(true);
    BaseSoundManager::StopBGMusic();
    BaseSoundManager::PlayStartCorvaneMusicSound();
}

void TableScreen::Update() {
    const realtime::Client* client = NetworkManager::Client();
    // Without a client there is no connection to have lost, so the sign stays off.
    const bool offline = client && !client->IsConnected();
    // Compares with the node's own state, so the sign is switched when the connection changes and
    // not on each frame.
    if (offline != _wifiObject->IsActive()) offline ? ShowWifi() : HideWifi();
    if (!BackKeyPressed()) return;
    // A watcher's profile laid over the table goes first, before anything the table would do.
    CustomSceneManager::HasProfileOverlay() ? CustomSceneManager::Back() : OnBackKey();
}

// As everywhere in the game, back closes what is open first; only the bare table asks to be left.
void TableScreen::OnBackKey() {
    if (CloseOwnPanel()) return;
    // An end dialog on top of the stack is not closed like other dialogs: the press falls through
    // to the main menu below. A dialog lying over it is still closed first.
    const bool endIsTop = _gO_DialogEndGame && CustomSceneManager::IsTopDialog(&_gO_DialogEndGame->node());
    if (CustomSceneManager::GetDialogStackCount() > 0 && !endIsTop) return CustomSceneManager::Back();
    // Once the match is over there is nothing left to give up.
    _gO_DialogEndGame ? OnBtnMainMenuEndDialog_Click() : OnBtnLeaveGame_Click();
}

bool TableScreen::CloseOwnPanel() {
    if (_gO_DialogLeaveGame && _gO_DialogLeaveGame->IsActive()) {
        // Goes through the handler of the stay button, so back closes the question with the same
        // click sound.
        OnBtnCancelLeaveGame_Click();
    } else if (_gO_AllPlayersHaveNotJoined && _gO_AllPlayersHaveNotJoined->IsActive()) {
        // The notice has its own way out.
    } else if (_menu->IsOpen()) {
        _menu->Close();
    } else if (scoreInfoPanelManager->IsShown()) {
        scoreInfoPanelManager->HidePanel();
    } else {
        return false;
    }
    // The not-joined notice gets here too, though nothing was closed. It uses up the press, so
    // that the leave question does not open over it.
    return true;
}

// Builds the dialog at the first call and opens the same one again later. The question is written
// only then, so a screen must ask the same one for as long as it lives.
void TableScreen::OpenLeaveDialog(std::string_view question) {
    BaseSoundManager::PlaySimpleClickSound();
    if (!_gO_DialogLeaveGame) {
        _gO_DialogLeaveGame = SpawnDialog("table/screen/LeaveDialog.qml");
        Text(_gO_DialogLeaveGame->Find("question")).SetLocalized(LocalizeTableName::gameplay, question);
        Button(_gO_DialogLeaveGame->Find("stay")).OnClick(*this, &TableScreen::OnBtnCancelLeaveGame_Click);
        Button(_gO_DialogLeaveGame->Find("confirm")).OnClick(*this, &TableScreen::OnBtnConfirmLeaveGame_Click);
    }
    CustomSceneManager::OpenDialog(_gO_DialogLeaveGame);
}

void TableScreen::OnBtnConfirmLeaveGame_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    LeaveConfirmed();
}

void TableScreen::OnBtnCancelLeaveGame_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::CloseDialog(_gO_DialogLeaveGame);
}

// Looks the seat up before indexing, so the array is read only for a real seat. Callers that
// compare each panel with the result depend on the null for `None`: it equals no panel, so a mark
// set this way goes off everywhere.
Ref<PlayerPanel> TableScreen::PanelOf(PlayerType seat) const {
    return SeatAt(IndexOf(seat)) == PlayerType::None ? nullptr : _playerPanels[IndexOf(seat)];
}

Ref<Node> TableScreen::SpawnDialog(std::string_view qmlFile) const {
    return Find("dialogs")->Spawn(qmlFile);
}

void TableScreen::SetTableColor(Color color) {
    node().Set("feltColor", color);
}

void TableScreen::SetGameInfoLine(int tableNumber) {
    Text(Find("version")).SetText(fmt::format("v{} - {}", ServerConfig::ClientVersion(), tableNumber));
}

void TableScreen::SetSpectatorsShown(bool shown) {
    Find("spectators")->SetActive(shown);
}

void TableScreen::UpdateGamePlaySpectorCount(int spectatorsCount) {
    Text(Find("spectators")).SetText(std::to_string(spectatorsCount));
}

void TableScreen::SeatPlayers(const TableSeats& seats, const LeagueItem& league, std::array<bool, kSeatCount> bots) {
    // Kept for ShowEndDialog, which copies it into the summary so that the same seats appear as
    // bots there.
    _bots = bots;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        _playerPanels[seat]->SetPlayerInfo(seats.allPlayers[seat]);
        _playerPanels[seat]->SetPlayerPanelSetting(league);
        if (bots[seat]) _playerPanels[seat]->SetAsBot();
    }
    scoreInfoPanelManager->SetGameInfo(seats);
}

void TableScreen::EnterPlayersToScene() {
    for (const auto& panel : _playerPanels) EnterToScene(panel->node());
}

void TableScreen::EnterTarvoBox(int prize) {
    _tarvoPanel->Enter(prize);
}

void TableScreen::ShowHintWaitForReadyToStart() {
    ShowHintDialog(true, HintMode::WaitingForPlayers);
    // The waiting hint takes the place of the notice. The reference is still null if the notice
    // was never needed.
    if (_gO_AllPlayersHaveNotJoined) _gO_AllPlayersHaveNotJoined->SetActive(false);
}

void TableScreen::HideHintWaitForReadyToStart() {
    ShowHintDialog(false);
    if (_gO_AllPlayersHaveNotJoined) _gO_AllPlayersHaveNotJoined->SetActive(false);
}

void TableScreen::ShowAllPlayerHaveNotJoined() {
    if (!_gO_AllPlayersHaveNotJoined) {
        _gO_AllPlayersHaveNotJoined = SpawnDialog("table/screen/NotJoinedNotice.qml");
        // Leaves at once, by the same handler as the leave dialog's confirm button. It is wired
        // inside the guard, so showing the notice again does not wire it twice.
        Button(_gO_AllPlayersHaveNotJoined->Find("confirm")).OnClick(*this, &TableScreen::OnBtnConfirmLeaveGame_Click);
    }
    _gO_AllPlayersHaveNotJoined->SetActive(true);
}

void TableScreen::OpenPlayersScorePanel() {
    for (const auto& panel : _playerPanels) panel->OpneScorePanel();
}

void TableScreen::SetScoreReadingPlayerTurn(PlayerType seat, int forceTimeout) {
    // This call is virtual, so a derived screen's own reaction to a turn runs here as well. It
    // resets the panels first, and only then does the bidder's panel start to count.
    SetTurnImage(seat);
    if (const auto panel = PanelOf(seat)) panel->CountDown(Seconds(forceTimeout));
}

void TableScreen::OnReceiveScore(int score, PlayerType seat) {
    const auto panel = PanelOf(seat);
    if (!panel) return;
    panel->UpdateScorePanel(BidText(score));
    // A score below kLowestBid is no bid: the panel shows its text and goes inactive. Returning
    // here leaves the leading mark with whoever had it.
    if (score < kLowestBid) return panel->InActiveScorePanel();
    // The latest bid takes the mark from all other panels. Scores are not compared, so this counts
    // on each bid being higher than the one before.
    for (const auto& other : _playerPanels) other->SetBidLeading(other == panel);
}

void TableScreen::SetHakemImage(PlayerType hakem) {
    BaseSoundManager::PlayHakemSound();
    for (const auto& panel : _playerPanels) panel->SetAsHakem(panel == PanelOf(hakem));
    // `None` has cleared the marks by now. The discards hint and the closing of the bid panels
    // belong to a real hakem.
    if (!PanelOf(hakem)) return;
    ShowHintDialog(true, HintMode::HakemDiscards);
    for (const auto& panel : _playerPanels) panel->CloseScorePanel(1.5s);
}

void TableScreen::SetTarvoImage(Suit suit) {
    // Also takes down the discards hint that SetHakemImage put up.
    ShowHintDialog(false);
    _tarvoPanel->SetTarvo(suit);
    // `NONE` is the reset between hands and stays silent.
    if (suit != Suit::NONE) BaseSoundManager::PlayTarvoSound();
}

void TableScreen::SetTurnImage(PlayerType seat) {
    for (const auto& panel : _playerPanels) panel->ResetPlayerTurn(1, panel == PanelOf(seat));
}

void TableScreen::ResetPlayersTurnImages() {
    SetTurnImage(PlayerType::None);
}

void TableScreen::OnUpdateTime(Seconds remainingTime, PlayerType seat) {
    // Runs before the seat is checked, so a report for `None` can set the length too. A first
    // report of zero or less leaves it open for the next one.
    if (_startTime <= 0s) _startTime = remainingTime;
    const auto panel = PanelOf(seat);
    if (!panel) return;
    // If the first report was 15 s, one of 6 s fills 6 / 15 = 0.4 of the timer. A later one of 20
    // s is held at 1. The test for a positive length avoids a division by zero.
    const double left = _startTime > 0s ? std::clamp(remainingTime / _startTime, 0.0, 1.0) : 0;
    panel->SetPlayerTurnTimer(1s, static_cast<float>(left));
    panel->ShowSecondsLeft(remainingTime);
}

void TableScreen::SetShadow(PlayerType seat) {
    for (const auto& panel : _playerPanels) panel->SetShaded(panel != PanelOf(seat));
}

void TableScreen::ShakeCamera() {
    _mainCamera->Shake(0.5s, {.strength = 0.75f, .vibrato = 15});
}

void TableScreen::UpdateTarvoBoxCurrentScore(PlayerType hakem, int maxScore, int hakemTeamScore, int otherTeamScore) {
    _tarvoPanel->Report({hakem, maxScore, hakemTeamScore, otherTeamScore});
}

void TableScreen::UpdateGamePlayScores() {
    _tarvoPanel->ShowPending();
}

void TableScreen::UpdateScore(const ScoreInfoRowData& row, int player1TeamScore, int player2TeamScore) {
    // Adds the row before anything else shows the totals. ShowEndDialog later reads its sums from
    // this panel.
    scoreInfoPanelManager->AddNewRowToGrid(row, player1TeamScore, player2TeamScore);
    _tarvoPanel->ShowTotals(player1TeamScore, player2TeamScore);
    // Totals that come after the end dialog has opened are passed on to it. Earlier ones reach it
    // through the sums that ShowEndDialog reads.
    if (_gO_DialogEndGame) _gO_DialogEndGame->ShowTotals({player1TeamScore, player2TeamScore});
}

// Works through the virtual setters, so derived screens clear their own state along with the
// marks. The `NONE` suit also empties the points in the tarvo box and drops a report still waiting
// there.
void TableScreen::ResetGroundUi() {
    SetTurnImage(PlayerType::None);
    SetTarvoImage(Suit::NONE);
    SetHakemImage(PlayerType::None);
    // SetShadow(None) would do the opposite: no panel equals null, so it would shade them all.
    for (const auto& panel : _playerPanels) panel->SetShaded(false);
}

// Must run once per match. Unlike OpenLeaveDialog it has no guard, so a second call would spawn a
// second end dialog.
void TableScreen::ShowEndDialog(PlayerType winner, MatchSummary summary) {
    Winner = winner;
    // The summary is a copy, so the bot marks can be filled in here and callers need not know
    // them.
    summary.bots = _bots;
    CustomSceneManager::CloseDialog(_gO_DialogLeaveGame);
    BaseSoundManager::StopCorvaneMusicSound();
    if (IsPlayer1Team(winner)) CompetitionProfile::SetUpdatePlayers(true);
    ResetPlayersTurnImages();
    ShowHintDialog(false);

    _gO_DialogEndGame = SpawnDialog("table/screen/end/EndDialog.qml")->Attach<EndGameDialog>();
    _gO_DialogEndGame->mainMenuButton.OnClick(*this, &TableScreen::OnBtnMainMenuEndDialog_Click);
    _gO_DialogEndGame->scoresButton.OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleClickSound();
        scoreInfoPanelManager->ShowPanel();
        ScoreInfoPanelManager::SendShowPanelGAEventOnEndGameState();
    });
    // Hands over the sums known so far; UpdateScore corrects them if the last hand is counted
    // later.
    _gO_DialogEndGame->Show(summary, IsPlayer1Team(winner),
                            {scoreInfoPanelManager->Player1TeamSumScore, scoreInfoPanelManager->Player2TeamSumScore});
}

void TableScreen::OnBtnMainMenuEndDialog_Click() {
    OpenMainMenu();
}

void TableScreen::OpenMainMenu() {
    BaseSoundManager::PlaySimpleClickSound();
    CustomSceneManager::Flush();
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
}

}  // namespace korvel
