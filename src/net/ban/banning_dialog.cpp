#include "net/ban/banning_dialog.h"

#include <algorithm>

#include "core/localization/localize.h"
#include "engine/application.h"
#include "net/status/game_status_manager.h"

namespace korvel {

void BanningDialog::Show(Node& sceneRoot, const BannedPlayerData& ban) {
    sceneRoot.Spawn("net/ban/BanningDialog.qml")->Attach<BanningDialog>()->Open(ban);
}

void BanningDialog::Open(const BannedPlayerData& ban) {
    const std::string reason = ban.ReasonIn(Strings().Locale());
    _reasonText.SetText(reason);
    _reasonText->SetActive(!reason.empty());

    // A device whose clock runs ahead may think that the ban is over.
    const Seconds timeLeft = Seconds(ban.ExpirationTime) - std::chrono::floor<std::chrono::seconds>(Time::Unix());
    _durationText.SetLocalized(LocalizeTableName::game_status, "ban_time_left", {std::max(timeLeft, Seconds::zero())});
    _durationRect->SetActive(!ban.ReasonData.IsForever);

    _close.OnClick(*this, &BanningDialog::Close);
    _exit.OnClick(*this, Quit);
    node().SetActive(true);
}

// The login has failed for good, so the player is left with the choice to try again or to leave.
void BanningDialog::Close() {
    node().SetActive(false);
    node().Destroy();
    if (const auto status = GameStatusManager::Instance()) status->OpenConnectionLost(false);
}

}  // namespace korvel
