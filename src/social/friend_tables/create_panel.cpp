// The create tab: the rules of a new table, its fee and level, and the request that creates it.
#include <fmt/format.h>

#include "core/data/player_profile_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "engine/text_format.h"
#include "net/network_manager.h"
#include "social/friend_tables/friend_game.h"

namespace korvel {
namespace {

// How many tabs of each kind the panel is searched for. Further values from the configuration are
// dropped.
constexpr int kTargetScoreTabs = 4, kSpeedTabs = 3;

const FriendsGameConfig& Config() {
    return *FriendsGameConfig::CONFIG;
}

const PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

std::string Thousands(std::int64_t value) {
    return GroupDigits(value);
}

}  // namespace

// Sets up the widgets from the configuration, then the starting values, and draws them last. The
// fee row has no call of its own here, as RefreshLevelRow draws it too.
void FriendGame::InitializeCreatePanel() {
    const auto& config = Config();
    const auto pairs = friend_rules::OfferedPairs(config);
    const auto offers = [&](GameCoreMode cards, ShuffleMode shuffle) {
        return std::ranges::find(pairs, friend_rules::ModePair{cards, shuffle}) != pairs.end();
    };
    // Each special mode is looked up together with the plain choice of the other kind. If Joker
    // were offered with the Korvel shuffle alone, neither row of toggles would appear on that
    // account.
    const bool jokerOffered = offers(GameCoreMode::Joker, ShuffleMode::Normal);
    const bool korvelOffered = offers(GameCoreMode::Standard, ShuffleMode::Korvel);
    for (const char* name : {"gameModes", "gameModeCaption"}) _createPanel->Find(name)->SetActive(jokerOffered);
    for (const char* name : {"shuffleModes", "shuffleCaption"}) _createPanel->Find(name)->SetActive(korvelOffered);
    _createPanel->Find("silent")->SetActive(config.IsSilentModeActive);

    _speedModes = config.IsSpeedModeActive ? friend_rules::OfferedSpeedModes() : decltype(_speedModes){};
    // The position in _speedModes is also the number of the tab, so the list may not be longer
    // than the row of tabs.
    if (_speedModes.size() > kSpeedTabs) _speedModes.resize(kSpeedTabs);
    const auto first = friend_rules::FirstSpeedChoice(_speedModes);
    for (int i = 0; i < kSpeedTabs; ++i) {
        Toggle tab = _createPanel->Find(fmt::format("speed{}", i));
        const bool shown = i < static_cast<int>(_speedModes.size());
        tab->SetActive(shown);
        if (!shown) continue;
        const auto& mode = _speedModes.at(i);
        Text(tab.node()).SetText(mode->GetLocalizeName());
        // Set before the handler below is attached, so on a first setup the preselection makes no
        // click sound.
        tab.SetOn(mode == first);
        tab.OnToggle(*this, [](bool on) {
            if (on) BaseSoundManager::PlaySimpleClickSound();
        });
    }
    for (const char* name : {"speedModes", "speedCaption"}) _createPanel->Find(name)->SetActive(!_speedModes.empty());

    for (const char* name : {"standard", "joker", "normal", "korvel"}) {
        Toggle(_createPanel->Find(name)).OnToggle(*this, [this](bool on) {
            if (on) OnModeChanged();
        });
    }
    for (const char* name : {"silent", "private"}) {
        Toggle(_createPanel->Find(name)).OnToggle(*this, [](bool) { BaseSoundManager::PlaySimpleClickSound(); });
    }
    Input fee = _createPanel->Find("fee");
    // Drops the handler of an earlier setup, so that running this again does not process a typed
    // fee twice.
    fee.EditingFinished().Remove(*this);
    fee.EditingFinished().Add(*this, [this, fee] {
        _entranceCoin = friend_rules::ReadTypedFee(fee.GetText(), SelectedPair(), Statics->RoundEntranceValue);
        // Writes the resulting fee back, so the field shows the value that will be sent and not
        // the raw typing.
        RefreshFeeRow();
    });
    const auto stepFee = [this](bool up) {
        BaseSoundManager::PlaySimpleClickSound();
        _entranceCoin = friend_rules::StepFee(_entranceCoin, Statics->RoundEntranceValue, SelectedPair(), up);
        RefreshFeeRow();
    };
    Button(_createPanel->Find("feeUp")).OnClick(*this, [stepFee] { stepFee(true); });
    Button(_createPanel->Find("feeDown")).OnClick(*this, [stepFee] { stepFee(false); });
    const auto stepLevel = [this](int by) {
        BaseSoundManager::PlaySimpleClickSound();
        // The inner max keeps the upper bound from falling below 1, which std::clamp requires. For
        // a player of level 5 the value stays within 1 to 5, and for level 0 it can only be 1.
        _minLevel = std::clamp(_minLevel + by, 1, std::max(1, Profile().level));
        RefreshLevelRow();
    };
    Button(_createPanel->Find("levelUp")).OnClick(*this, [stepLevel] { stepLevel(1); });
    Button(_createPanel->Find("levelDown")).OnClick(*this, [stepLevel] { stepLevel(-1); });

    _minLevel = 1;
    // SelectedPair may fall back to the plain pair, so it is used here just when CanCreate holds.
    if (friend_rules::CanCreate(config)) _entranceCoin = SelectedPair().MinEntrance;
    LoadTargetScores();
    RefreshLevelRow();
    CheckVip();
}

// Reads the toggles on each call, so a result obtained before a mode change describes the former
// choice.
const FriendsGameFeatureConfig& FriendGame::SelectedPair() const {
    const GameCoreMode cards =
        Toggle(_createPanel->Find("joker")).IsOn() ? GameCoreMode::Joker : GameCoreMode::Standard;
    const ShuffleMode shuffle = Toggle(_createPanel->Find("korvel")).IsOn() ? ShuffleMode::Korvel : ShuffleMode::Normal;
    const auto pairs = friend_rules::OfferedPairs(Config());
    // A pair that the server left out falls back to the plain one, which creating needs anyway.
    const bool offered = std::ranges::find(pairs, friend_rules::ModePair{cards, shuffle}) != pairs.end();
    return offered ? Config().GetFeatureBasedConfig(cards, shuffle)
                   : Config().GetFeatureBasedConfig(GameCoreMode::Standard, ShuffleMode::Normal);
}

void FriendGame::LoadTargetScores() {
    _targetScores.clear();
    if (friend_rules::CanCreate(Config())) {
        for (const int score : SelectedPair().TargetScores) {
            // Scores that are not positive are skipped without using up a tab: 0, 100, 200, 300,
            // 400, 500 gives the tabs 100, 200, 300 and 400. The index in _targetScores must stay
            // equal to the tab number, as HandleCreateNewMatch looks the score up by it.
            if (score > 0 && static_cast<int>(_targetScores.size()) < kTargetScoreTabs) _targetScores.push_back(score);
        }
    }
    for (int i = 0; i < kTargetScoreTabs; ++i) {
        Toggle tab = _createPanel->Find(fmt::format("score{}", i));
        const bool shown = i < static_cast<int>(_targetScores.size());
        tab->SetActive(shown);
        Text(tab.node()).SetText(shown ? std::to_string(_targetScores.at(i)) : "");
        // Each reload selects the first score again, so a change of mode discards the earlier
        // choice.
        tab.SetOn(i == 0 && shown);
    }
}

void FriendGame::OnModeChanged() {
    BaseSoundManager::PlaySimpleClickSound();
    if (!friend_rules::CanCreate(Config())) return;
    LoadTargetScores();
    // The fee limits belong to the pair, so the fee is adjusted to the new pair before the row is
    // drawn.
    _entranceCoin = friend_rules::ClampFee(_entranceCoin, SelectedPair());
    RefreshFeeRow();
}

void FriendGame::RefreshFeeRow() {
    if (!friend_rules::CanCreate(Config())) return;
    const auto& pair = SelectedPair();
    Text(_createPanel->Find("fee")).SetText(Thousands(_entranceCoin));
    // Widened before doubling: a fee of 1,500,000,000 gives 3,000,000,000, which a 32-bit int
    // cannot hold.
    Text(_createPanel->Find("reward")).SetText(Thousands(2 * std::int64_t{_entranceCoin}));
    // The row stays while any card set or shuffle that can be picked asks for tickets, so that it does not come and
    // go with the choice.
    const auto pairs = friend_rules::OfferedPairs(Config());
    const bool anyTickets = std::ranges::any_of(pairs, [](const friend_rules::ModePair& each) {
        return Config().GetFeatureBasedConfig(each.first, each.second).TicketCurrency > 0;
    });
    Text ticket = _createPanel->Find("ticket");
    ticket->SetActive(pair.TicketCurrency > 0 || anyTickets);
    // Shows 0 when the chosen pair needs no ticket but another pair keeps the row visible.
    ticket.SetText(std::to_string(pair.TicketCurrency));
    _createPanel->Find("feeDown")->SetInteractable(_entranceCoin > pair.MinEntrance);
    _createPanel->Find("feeUp")->SetInteractable(_entranceCoin < pair.MaxEntrance);
}

// Redraws the fee row as well, so callers need no second call.
void FriendGame::RefreshLevelRow() {
    Text(_createPanel->Find("level")).SetText(std::to_string(_minLevel));
    _createPanel->Find("levelDown")->SetInteractable(_minLevel > 1);
    _createPanel->Find("levelUp")->SetInteractable(_minLevel < Profile().level);
    RefreshFeeRow();
}

// Creating is for VIP players, and needs the plain card set.
void FriendGame::CheckVip() {
    // The two widgets are not opposites: a VIP player sees neither the lock nor the button when
    // CanCreate fails.
    const bool isVip = Profile().CheckPlayerIsVip();
    _createPanel->Find("vipLock")->SetActive(!isVip);
    _createPanel->Find("create")->SetActive(isVip && friend_rules::CanCreate(Config()));
}

// The sound is kept out of HandleCreateNewMatch, which CreateWithDelay also calls without a click.
void FriendGame::OnCreateClick() {
    BaseSoundManager::PlaySimpleClickSound();
    HandleCreateNewMatch();
}

void FriendGame::HandleCreateNewMatch() {
    // Whatever comes of it, the invitations of an earlier table are over.
    ForgetInvitedFriends();
    const auto& pair = SelectedPair();
    if (Statics->FriendRoom) {
        // Once the held table is left, the new one is created.
        return OpenAlreadyJoinDialog("currently_joined_table_number", {Statics->FriendRoom->id}, [this] {
            // Stops a wait left from an earlier confirmation, so that two of them do not each
            // create a table.
            _createWithDelay.Stop();
            _createWithDelay = Run(CreateWithDelay());
        });
    }
    // Coins, tickets and level are checked before the waiting dialog opens, so a refusal leaves no
    // dialog behind. They are checked again after the delay, as the whole function runs anew.
    if (Profile().coin < _entranceCoin) return _topMenu->OpenNotEnoughCoinDialog();
    if (Profile().ticket < pair.TicketCurrency) return _topMenu->OpenNotEnoughTicketDialog();
    if (Profile().level < _minLevel) {
        return OpenAlarmDialog("experience", "you_lack_minimum_level_for_table", {_minLevel});
    }
    const auto network = NetworkManager::Instance();
    if (!network) return;
    // Stays null when no speed tab is on, and SpeedNameToSend is then given the null pointer.
    // Likewise targetScore stays 0 when no score is chosen.
    std::shared_ptr<const SpeedSettings> speed;
    for (int i = 0; i < static_cast<int>(_speedModes.size()); ++i) {
        if (Toggle(_createPanel->Find(fmt::format("speed{}", i))).IsOn()) speed = _speedModes.at(i);
    }
    int targetScore = 0;
    for (int i = 0; i < static_cast<int>(_targetScores.size()); ++i) {
        if (Toggle(_createPanel->Find(fmt::format("score{}", i))).IsOn()) targetScore = _targetScores.at(i);
    }
    const bool joker = Toggle(_createPanel->Find("joker")).IsOn(), korvel = Toggle(_createPanel->Find("korvel")).IsOn();
    WaitingPanel::DisplayWaitingDialog(true);
    // The arguments alternate between a name and its value, so they must be added or removed in
    // twos. The silent flag also depends on the configuration, because its toggle could still be
    // on while hidden.
    network->SendFriendMatchRequest(Extension::ConvertParamsToDataObject(
        "command", "createRoom", "game_mode", joker ? "Joker" : "Standard", "shuffleMode", korvel ? "Korvel" : "Normal",
        "targetScore", targetScore, "entranceFee", _entranceCoin, "minLevelEntry", _minLevel, "speedMode",
        friend_rules::SpeedNameToSend(speed.get()), "isTableSilent",
        Config().IsSilentModeActive && Toggle(_createPanel->Find("silent")).IsOn(), "isTablePrivate",
        Toggle(_createPanel->Find("private")).IsOn()));
}

Task<> FriendGame::CreateWithDelay() {
    // Waits without a time limit until the held table is gone. Trying earlier would open the
    // "already joined" dialog again.
    co_await WaitWhile([] { return Statics->FriendRoom != nullptr; });
    HandleCreateNewMatch();
}

}  // namespace korvel
