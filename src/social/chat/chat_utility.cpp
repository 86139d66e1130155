/*
 * Turns the state of a chat box into what its input bar shows, and runs the dialog that reports a
 * player. The bar keeps no chat rules: it asks the box on each StateChanged and lets Refresh
 * choose the panels, while three coroutines animate the cool-down, the block countdown and the
 * waiting dots. The report dialog remembers the chosen player and message from its opening until
 * it is confirmed, and Statics holds who has been reported.
 */
#include "social/chat/chat_utility.h"

#include <cmath>

#include "core/data/player_profile_manager.h"
#include "core/localization/localize.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/text_utility.h"
#include "engine/task.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

constexpr LocalizeTableName kTable = LocalizeTableName::chat;

}  // namespace

ChatUtility::ChatUtility(Ref<ChatController> box) : _box(std::move(box)) {}

void ChatUtility::Awake() {
    sendButton.OnClick(*this, &ChatUtility::OnBtnSendMessage_Click);
    input.Accepted().Add(*this, [this] { OnBtnSendMessage_Click(); });
    _box->StateChanged.Add(*this, &ChatUtility::Refresh);
    // The event tells only of later changes, so the first state is drawn by hand.
    Refresh();
}

void ChatUtility::SetVipLock(bool locked) {
    _isVipLocked = locked;
    Refresh();
}

void ChatUtility::OnBtnSendMessage_Click() {
    // The text is cleared only once the box has taken it; a refused message stays in the input for
    // another try.
    if (_isVipLocked || !_box->Send(input.GetText())) return;
    input.SetText("");
    // A countdown still running is ended first, or two of them would drive the same disc and
    // button.
    _coolDownTask.Stop();
    _coolDownTask = Run(CoolDown());
}

// The box holds the rules; the bar shows what they come to now.
void ChatUtility::Refresh() {
    // One of three panels shows at a time, and a block outranks the VIP lock: a player who is both
    // blocked and locked sees only the block panel.
    const bool blocked = _box->IsBlocked();
    _blockPanel->SetActive(blocked);
    _vipLock->SetActive(!blocked && _isVipLocked);
    sendMessageSection->SetActive(!blocked && !_isVipLocked);
    // Refresh runs on each change of state, so a countdown is started only when none is running.
    // It is not stopped here, as its loop ends with the block.
    if (blocked && !_blockTask.IsRunning()) {
        _blockTask = Run(BlockCountdown());
    }
    const bool waiting = _box->IsWaitingForHistory();
    if (waiting && !_statusTask.IsRunning()) {
        _statusTask = Run(StatusDots());
    } else if (!waiting && _statusTask.IsRunning()) {
        _statusTask.Stop();
    }
    panelStatus->SetActive(waiting);
    // While a cool-down runs, its coroutine owns the disc and the button, and a Refresh must not
    // bring the button back early.
    if (!_coolDownTask.IsRunning()) {
        _coolDown->SetActive(false);
        sendButton->SetActive(true);
    }
}

Task<> ChatUtility::CoolDown() {
    sendButton->SetActive(false);
    _coolDown->SetActive(true);
    while (_box->CoolDownLeft() > Seconds(0)) {
        // Rounded up, so 2.3 seconds left reads 3 and 0.4 reads 1, and no 0 shows while the button
        // is still away.
        txtCoolDownTimer.SetText(std::to_string(static_cast<int>(std::ceil(_box->CoolDownLeft().count()))));
        imageFillTimer.SetFill(_box->CoolDownFill());
        co_await NextFrame();
    }
    _coolDown->SetActive(false);
    sendButton->SetActive(true);
}

Task<> ChatUtility::BlockCountdown() {
    while (_box->IsBlocked()) {
        txtBlockTimer.SetLocalized(kTable, "block_countdown", {Seconds(std::ceil(_box->BlockTimeLeft().count()))});
        co_await Wait(1s);
    }
    txtBlockTimer.SetText("");
}

Task<> ChatUtility::StatusDots() {
    // Runs 1, 2, 3 and back to 1 (3 % 3 + 1) without an end, so Refresh has to stop it.
    for (int dots = 1;; dots = dots % 3 + 1) {
        txtStatus.SetText(std::string(static_cast<std::size_t>(dots), '.'));
        co_await Wait(1s);
    }
}

void UserReportSystem::Awake() {
    reportPanel = node().SceneRoot()->Spawn("social/chat/ReportDialog.qml");
    reportPanel->SetActive(false);
    Button(reportPanel->Find("yes")).OnClick(*this, &UserReportSystem::OnBtnYesReport_Click);
    Button(reportPanel->Find("no")).OnClick(*this, &UserReportSystem::OnBtnNoReport_Click);
    Button(reportPanel->Find("close")).OnClick(*this, &UserReportSystem::OnBtnNoReport_Click);
}

void UserReportSystem::OpenReportDialog(int userId, const std::string& message) {
    BaseSoundManager::PlaySimpleClickSound();
    if (!PlayerProfileManager::playerProfile->isVip) {
        return ToastHelper::ShowLocalizedToast("toast_need_premium_to_report_string_value");
    }
    // A player reported before gets the same toast as after a new report, and no dialog.
    if (Statics->ReportedPlayer.contains(userId)) {
        return ToastHelper::ShowLocalizedToast("toast_your_report_is_submitted_string_value");
    }
    _selectedPlayerIdToReport = userId;
    _selectedMessageToReport = message;
    Text(reportPanel->Find("reported")).SetText(Isolated(message));
    reportPanel->SetActive(true);
}

void UserReportSystem::OnBtnYesReport_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    reportPanel->SetActive(false);
    if (const auto network = NetworkManager::Instance()) {
        network->SendReportPlayer(_selectedPlayerIdToReport, _selectedMessageToReport);
    }
    ToastHelper::ShowLocalizedToast("toast_your_report_is_submitted_string_value");
    // This entry is what OpenReportDialog looks for. It is kept by player, so another message of
    // the same player cannot be reported either.
    Statics->ReportedPlayer[_selectedPlayerIdToReport] = _selectedMessageToReport;
}

void UserReportSystem::OnBtnNoReport_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    reportPanel->SetActive(false);
}

}  // namespace korvel
