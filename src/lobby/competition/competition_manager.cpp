/*
 * Runs the competition screen: a countdown to the start, then the standings with a countdown to
 * the end, and a rules picture loaded alongside. OnEnable sets the time flags and starts both
 * tasks, which share isOtherOneReady so that the waiting panel falls when the later load is done.
 * Standings come from the saved list or from the server's reply, and both paths meet in
 * ShowStandings. The record is read in Awake and saved in OnDestroy.
 */
#include "lobby/competition/competition_manager.h"

#include "core/data/others_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/images/sprite_file.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/saturating.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/download.h"
#include "lobby/leaderboard/leaderboard_manager.h"
#include "net/network_manager.h"
#include "platform/files.h"

namespace korvel {
namespace {

constexpr char kTable[] = "competition";
constexpr char kCachedId[] = "PlayersDataCompetitionID";
constexpr char kCachedAfterEnd[] = "CompetitionEnd";
constexpr char kSavedVersion[] = "SavedRuleVersion";
constexpr char kRulesWidth[] = "RulesWidth";
constexpr char kRulesHeight[] = "RulesHeight";
constexpr char kRulesFile[] = "RulesImage.png";
// Sent with the request and expected back as "whichTab", so both uses must keep the same number.
constexpr int kTournamentTab = 4;
// A start or an end less than this far away has come.
constexpr std::int64_t kArrived = 1000;

PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

}  // namespace

// The largest unit that is not zero picks the text, and smaller units beyond the third are
// dropped: 93,784 seconds are 1 day, 2 hours and 3 minutes, without the last 4 seconds.
std::string CompetitionTimeText(std::int64_t seconds) {
    const std::int64_t days = seconds / 86'400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    if (days > 0) return Strings().Get(kTable, "days_left", {days, hours, minutes});
    if (hours > 0) return Strings().Get(kTable, "hours_left", {hours, minutes, seconds % 60});
    if (minutes > 0) return Strings().Get(kTable, "minutes_left", {minutes, seconds % 60});
    return Strings().Get(kTable, "seconds_left", {seconds});
}

void KeepImageRatio::Start() {
    const auto width = node().Get<float>("width"), height = node().Get<float>("height");
    // An item without a size has no ratio, and a height of zero would be a divisor below.
    if (width <= 0 || height <= 0) return;
    // Only the side that is too long shrinks, so the picture stays within its first size. If
    // kRatio were 2, 300 by 100 would become 200 by 100, and 100 by 100 would become 100 by 50.
    if (width / height > kRatio) {
        node().Set("width", height * kRatio);
    } else {
        node().Set("height", width / kRatio);
    }
}

void CompetitionManager::Awake() {
    _record = OthersDataManager::LoadFromBinaryFile<CompetitionProfile>(OthersDataFileName::Competition);
    _rulesFolder = platform::JoinPath(Platform().device.dataFolder, "Rules");
    rulesImage->Attach<KeepImageRatio>();
    list.OnBindRow(*this, [this](const Ref<Node>& row, int index) { InitializeCompetitionItem(row, index); });
    toggle.OnClick(*this, &CompetitionManager::BtnTableRulesToggle);
    Button(Find("back")).OnClick(*this, &CompetitionManager::BtnCloseDialog);
}

// Without a record there is nothing to show, to wait for or to save.
void CompetitionManager::OnEnable() {
    tableView->SetActive(true);
    rulesView->SetActive(false);
    _table = true;
    list->SetActive(false);
    finishedPanel->SetActive(false);
    timePanel->SetActive(_record.has_value());
    toggle->SetActive(_record.has_value());
    playerBar->SetActive(_record.has_value());
    Find("noCompetition")->SetActive(!_record);
    if (!_record) return;

    WaitingPanel::DisplayWaitingDialog(true);
    // Cleared before either load starts; a value left from an earlier opening would lower the
    // panel after the first load.
    isOtherOneReady = false;
    title.SetText(_record->competitionName);
    const PlayerProfile& profile = Profile();
    Image(playerBar->Find("avatar")).SetSprite(SettingsBag::GetAvatar(profile.avatarCode));
    Text(playerBar->Find("level")).SetText(std::to_string(profile.level));
    Text(playerBar->Find("name")).SetText(profile.playerName);
    playerBar->Find("vip")->SetActive(profile.CheckPlayerIsVip());
    Text(playerBar->Find("rank")).SetText(profile.competitionRank > 0 ? std::to_string(profile.competitionRank) : "-");
    Text(playerBar->Find("score")).SetText(std::to_string(profile.competitionScore));
    list.SetRowCount(static_cast<int>(players.size()));

    // Has to run before the two tasks, as both read the started flag.
    UpdateTimeFlags();
    _countdown.Stop();
    _countdown = Run(Countdown());
    // OnDisable stops only the countdown, so a picture load from an earlier opening may still be
    // running.
    _rules.Stop();
    _rules = Run(LoadRulesImage());
}

void CompetitionManager::OnDisable() {
    _countdown.Stop();
}

void CompetitionManager::OnDestroy() {
    if (_record) OthersDataManager::SaveAsBinaryFormat(*_record, OthersDataFileName::Competition);
}

std::int64_t CompetitionManager::Now() const {
    return Statics->CountdownUnixTimeMilliSeconds();
}

// Uses the same limit as CountTo, whose whole seconds reach 0 below 1000 ms: with 999 ms left,
// both take the moment as come. A competition can end only if it has started.
void CompetitionManager::UpdateTimeFlags() {
    const std::int64_t now = Now();
    _record->started = PlausibleUnixMilliseconds(_record->startTime) - now < kArrived;
    _record->SetIsEnded(_record->started && PlausibleUnixMilliseconds(_record->endTime) - now < kArrived);
}

Task<> CompetitionManager::CountTo(std::int64_t time) {
    time = PlausibleUnixMilliseconds(time);
    // The rest is worked out from the clock each time, so late wake-ups do not add up. From 2500
    // ms it shows 2, then about a second later 1, and returns once less than a second is left.
    for (std::int64_t left = (time - Now()) / 1000; left > 0; left = (time - Now()) / 1000) {
        remainingTime.SetText(CompetitionTimeText(left));
        co_await WaitRealTime(1s);
    }
}

Task<> CompetitionManager::Countdown() {
    list->SetActive(false);
    if (!_record->started) {
        timeTitle.SetLocalized(kTable, "until_start");
        co_await CountTo(_record->startTime);
        // The flags were last worked out when the screen opened, so the start reached while
        // waiting is set by hand.
        _record->started = true;
        _record->SetIsEnded(false);
    }
    // Reached only after the start, and also for a competition that has ended, whose final
    // standings are still shown.
    LoadStandings();
    timeTitle.SetLocalized(kTable, "until_end");
    if (_record->isEnded) {
        remainingTime->SetActive(false);
        finishedPanel->SetActive(true);
        co_return;
    }
    remainingTime->SetActive(true);
    co_await CountTo(_record->endTime);
    _record->SetIsEnded(true);
    remainingTime->SetActive(false);
    finishedPanel->SetActive(true);
}

void CompetitionManager::LoadStandings() {
    // The saved list serves only the competition it was saved for. HasKey keeps a missing entry
    // from passing for an id equal to the default.
    const bool cached = Prefs().HasKey(kCachedId) && Prefs().GetInt(kCachedId) == _record->competitionId;
    if (cached && !_record->CheckForUpdatePlayers()) {
        const auto text = OthersDataManager::LoadFromBinaryFile<std::string>(OthersDataFileName::CompetitionList);
        if (text) {
            // The try also covers ShowStandings, so an exception while the saved list is being
            // shown leads to a new request too.
            try {
                return ShowStandings(DataObject::FromJson(*text));
            } catch (const std::exception&) {
                // A damaged list is asked for again.
            }
        }
    }
    if (const auto network = NetworkManager::Instance()) network->SendGetTopPlayerRequest(kTournamentTab);
}

void CompetitionManager::SetCompetitionDataFromServer(const DataObject& reply) {
    if (!_record) return;
    Prefs().SetInt(kCachedAfterEnd, _record->isEnded ? 1 : 0);
    CompetitionProfile::SetLastTime(Now());
    CompetitionProfile::SetUpdatePlayers(false);
    // The list is kept only if no further update is due after the marks above. Its id is written
    // after the file, and LoadStandings needs both.
    if (!_record->CheckForUpdatePlayers()) {
        OthersDataManager::SaveAsBinaryFormat(reply.ToJson(), OthersDataFileName::CompetitionList);
        Prefs().SetInt(kCachedId, _record->competitionId);
    }
    ShowStandings(reply);
}

// A later list may be shorter than the one shown: the rows follow each list, and one without rows shows none.
void CompetitionManager::ShowStandings(const DataObject& reply) {
    // A reply without a score counts as 0, while one without a rank leaves the earlier rank in
    // place.
    Profile().competitionScore = reply.Contains("score") ? reply.GetInt("score") : 0;
    if (reply.Contains("rank")) SetPlayerRank(static_cast<int>(reply.GetLong("rank")));
    Text(playerBar->Find("score")).SetText(std::to_string(Profile().competitionScore));
    list->SetActive(true);
    // Replaced before the row count is set, because binding a row reads from this array.
    players = reply.Contains("topPlayers") ? reply.GetArray("topPlayers") : DataArray{};
    list.SetRowCount(static_cast<int>(players.size()));
    OneLoadDone();
}

void CompetitionManager::SetPlayerRank(int rank) {
    Profile().competitionRank = rank;
    Text(playerBar->Find("rank")).SetText(rank > 0 ? std::to_string(rank) : "-");
}

// Called when the standings are shown. The exchange returns the old value: the first load to
// finish only sets the flag, and the second finds it set and lowers the panel.
void CompetitionManager::OneLoadDone() {
    if (std::exchange(isOtherOneReady, true)) WaitingPanel::DisplayWaitingDialog(false);
}

// A failed check of the connection counts as a load that found no picture.
Task<> CompetitionManager::LoadRulesImage() {
    const std::string file = platform::JoinPath(_rulesFolder, kRulesFile);
    Sprite saved;
    if (platform::FileExists(file)) saved = LoadSpriteFromDisk(file);
    Sprite picture;
    // A saved picture of another rule version is not used, even if the download then fails.
    if (saved && Prefs().GetString(kSavedVersion) == std::to_string(_record->ruleVersion)) {
        picture = saved;
    } else if (co_await NetworkManager::CheckInternetConnection()) {
        const auto response = co_await Download({.url = _record->picRulesUrl, .timeOut = 30s});
        if (response.Ok()) picture = Sprite::FromFile(response.body);
        // A body that does not decode to a picture stores nothing, so the earlier file and its
        // version stay as they were.
        if (picture) {
            Prefs().SetString(kSavedVersion, std::to_string(_record->ruleVersion));
            Prefs().SetInt(kRulesWidth, picture.Size().width);
            Prefs().SetInt(kRulesHeight, picture.Size().height);
            platform::CreateFolder(_rulesFolder);
            platform::WriteFile(file, response.body);
        }
    }
    ShowRulesImage(picture);
    // Before the start no standings are on their way, so the picture alone lowers the panel.
    // Afterwards the later of the two loads does.
    if (isOtherOneReady || !_record->started) {
        WaitingPanel::DisplayWaitingDialog(false);
    } else {
        isOtherOneReady = true;
    }
}

void CompetitionManager::ShowRulesImage(const Sprite& picture) {
    rulesImage.SetSprite(picture);
    rulesImage->SetAlpha(picture ? 1 : 0);
}

void CompetitionManager::InitializeCompetitionItem(const Ref<Node>& row, int index) {
    // A row may be asked for after the list has become shorter, so the index is checked against
    // the current one.
    if (index < 0 || index >= std::ssize(players) || !_record) return;
    const DataObject& player = TopPlayerAt(players, index);
    const int rank = index + 1;
    row->Set("odd", rank % 2 == 1);
    // Ranks 1 to 3 give the medal's number, and 0 stands for none.
    row->Set("medal", rank <= 3 ? rank : 0);
    Text(row->Find("rank")).SetText(std::to_string(rank));
    row->Find("vip")->SetActive(player.Contains("isVip") && player.GetInt("isVip") == 1);
    const Text reward = row->Find("reward");
    // Rewards are stored by rank: with three of them, rank 3 reads rewards[2] and rank 4 hides the
    // label.
    const bool rewarded = rank <= std::ssize(_record->rewards);
    reward->SetActive(rewarded);
    if (rewarded)
        reward.SetText(GetLocalizedString("amount", LocalizeTableName::main_menu, {_record->rewards[rank - 1]}));
    Text(row->Find("level")).SetText(std::to_string(player.Contains("level") ? player.GetInt("level") : 0));
    Text(row->Find("name")).SetText(player.Contains("name") ? ShownName(player.GetString("name")) : "");
    Text(row->Find("score"))
        .SetText(std::to_string(player.Contains("tournamentScore") ? player.GetInt("tournamentScore") : 0));
    Image(row->Find("avatar"))
        .SetSprite(SettingsBag::GetAvatar(player.Contains("avatarCode") ? player.GetInt("avatarCode") : 0));
    // When the player's own row is bound, its place in the list replaces the rank that the reply
    // gave.
    if (player.Contains("id") && player.GetInt("id") == Profile().playerId) SetPlayerRank(rank);
}

void CompetitionManager::BtnTableRulesToggle() {
    BaseSoundManager::PlaySimpleClickSound();
    // Holds the value from before the flip: if the table was showing, the rules show now, and the
    // other way round.
    const bool wasTable = std::exchange(_table, !_table);
    rulesView->SetActive(wasTable);
    tableView->SetActive(!wasTable);
}

void CompetitionManager::BtnCloseDialog() {
    _countdown.Stop();
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::Back();
}

ReplyRoutes CompetitionReplyRoutes() {
    // The leaderboards take the other tabs of the same reply.
    return {{"getTopPlayers",
             [](const DataObject& reply) {
                 if (!reply.Contains("whichTab") || reply.GetInt("whichTab") != kTournamentTab) return;
                 // The reply may come after the screen has gone, and is then dropped.
                 if (const auto screen = CompetitionManager::Instance()) screen->SetCompetitionDataFromServer(reply);
             },
             Overlay::HideFirst}};
}

}  // namespace korvel
