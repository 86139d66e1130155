// The live table's requests. Seats are server seats. When to send, and to send again, is the table's business.
#include <algorithm>

#include "core/match/game_play_player_data_controller.h"
#include "core/util/extension.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

// Asked for anew with each request, so a request names the room that the controller holds at that
// moment.
const std::string& RoomName() {
    return GamePlayPlayerDataController::GetInstance().GetRoomName();
}

// The table learns the number of its hand from the first trick; until then it counts 0.
int HandNumber(int clientRound) {
    // A count of 0 is sent as 1, while 3 stays 3.
    return std::max(clientRound, 1);
}

// For the log only.
std::string LabelOf(const char* family, const DataObject& param) {
    // Several requests share one command and differ only in their inner "cmd", so the label joins
    // both to tell them apart.
    return family + Extension::GetInnerCommandName(param, "cmd");
}

}  // namespace

void NetworkManager::SendReadyToPlayRequest() {
    SendRequest("readyToPlay", {{"roomName", RoomName()}});
}

// The round goes out as given, without HandNumber, because the caller chooses it: with clientRound
// at 3 and plays still queued, AskForMissedRoundEnd passes 2, and 3 once the queue is empty.
void NetworkManager::SendReadyToPlayRequest(int currentClientRound, bool isComeback) {
    SendRequest("readyToPlay",
                {{"roomName", RoomName()}, {"currentClientRound", currentClientRound}, {"isComeback", isComeback}});
}

// The braced pairs select the overload that takes a DataObject, which sends them under
// CmdScoreReading.
void NetworkManager::SendScoreReadingRequest() {
    SendScoreReadingRequest({{"cmd", "StartScoreReading"}, {"roomName", RoomName()}});
}

void NetworkManager::SendSetNewScoreRequest(int newScore) {
    SendScoreReadingRequest({{"cmd", "SetNewScore"}, {"newScore", newScore}, {"roomName", RoomName()}});
}

void NetworkManager::SendGetMaxScoreAndHakemRequest(int clientRound) {
    SendScoreReadingRequest(
        {{"cmd", "GetMaxScoreAndHakem"}, {"currentRound", HandNumber(clientRound)}, {"roomName", RoomName()}});
}

// The reply comes back under the same name and is read by the live table's routes, which show the
// discards only when the set is full.
void NetworkManager::SendGetHakemFourCardBackToGroundRequest(int clientRound) {
    SendRequest("GetHakemFourCardBackToGround", {{"roomName", RoomName()}, {"currentRound", HandNumber(clientRound)}});
}

void NetworkManager::SendUpdateHakemCardBackIdsRequest(const std::vector<int>& cardIds, int clientRound) {
    SendHakemCardBackOnGroundRequest({{"cmd", "UpdateCardsID"},
                                      {"roomName", RoomName()},
                                      {"hakemCardBackIds", cardIds},
                                      {"clientRound", HandNumber(clientRound)}});
}

// Names no cards: the ids travel only in the "UpdateCardsID" request, so that one has to be sent
// first.
void NetworkManager::SendFinishHakemCardBackingRequest(int clientRound) {
    SendHakemCardBackOnGroundRequest(
        {{"cmd", "FinishHakemCardBacking"}, {"roomName", RoomName()}, {"clientRound", HandNumber(clientRound)}});
}

// Sent once by AskToStartPlay and then up to three more times by its retry loop, until an answer
// stops it.
void NetworkManager::SetStartGameAfterDealing(int playerId) {
    SendStartGameAfterDealing({{"playerId", playerId}, {"roomName", RoomName()}});
}

// The trick comes before the round here, but CallTimeOut takes the round first. All are plain
// ints, so a swapped pair still compiles.
void NetworkManager::PlayCard(int cardId, int playerId, int trickId, int roundId, int lastServerPlayedCard) {
    SendPlayCardRequest({{"cardId", cardId},
                         {"playerId", playerId},
                         {"trickId2", trickId},
                         {"roundId2", roundId},
                         {"roomName", RoomName()},
                         {"lastServerPlayedCard", lastServerPlayedCard}});
}

void NetworkManager::CallTimeOut(int playerId, int roundId, int trickId) {
    SendTimeOut({{"playerId", playerId}, {"roundId", roundId}, {"trickId", trickId}, {"roomName", RoomName()}});
}

// The number is that of the last card accepted in order, so the answer can begin with the one
// after it. No room name is sent with this request.
void NetworkManager::SendGetGroundStatusRequest(int playerId, int lastPlayCardNumber) {
    SendRequest("getGroundStatus", {{"playerId", playerId}, {"lastCardNumber", lastPlayCardNumber}});
}

void NetworkManager::GetTarvoAgain(int clientRound) {
    SendTarvoAndHakemRequest(
        {{"cmd", "getTarvo"}, {"roomName", RoomName()}, {"clientRound", clientRound == 0 ? 1 : clientRound}});
}

// The round is sent unchanged, so the caller must pass the hand it wants the result of, which is
// often the one before the current hand.
void NetworkManager::SendGetFinishRoundDataRequest(int round) {
    SendRequest("GetFinishRoundData", {{"roomName", RoomName()}, {"currentRound", round}});
}

void NetworkManager::SendLeaveRoomRequest() {
    SendRequest("leaveRoom", {{"roomName", RoomName()}});
}

// This and the next two go through Send, because their log label differs from the command that is
// sent.
void NetworkManager::SendScoreReadingRequest(const DataObject& param) {
    Send(LabelOf(CmdScoreReading, param), CmdScoreReading, param);
}

void NetworkManager::SendTarvoAndHakemRequest(const DataObject& param) {
    Send(LabelOf("tarvoAndHakem", param), "tarvoAndHakem", param);
}

void NetworkManager::SendHakemCardBackOnGroundRequest(const DataObject& param) {
    Send(LabelOf(CmdHakemCardBackOnGroundRequest, param), CmdHakemCardBackOnGroundRequest, param);
}

// From here on there is no inner "cmd", so the command name is label enough.
void NetworkManager::SendStartGameAfterDealing(const DataObject& param) {
    SendRequest(CmdStartGameAfterDealing, param);
}

void NetworkManager::SendTimeOut(const DataObject& param) {
    SendRequest("timeOut", param);
}

void NetworkManager::SendPlayCardRequest(const DataObject& param) {
    SendRequest(CmdPlayCard, param);
}

}  // namespace korvel
