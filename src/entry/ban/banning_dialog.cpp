#include "entry/ban/banning_dialog.h"

#include <algorithm>

#include "core/localization/localize.h"
#include "engine/application.h"
#include "entry/status/game_status_manager.h"

namespace korvel {

void BanningDialog::Open(Seconds duration, const std::vector<BanMessage>& messages, bool isForever) {
    const auto found = std::ranges::find(messages, Strings().Locale(), &BanMessage::Language);
    const std::string reason = found != messages.end() ? found->Message : "";
    _reasonText.SetText(reason);
    _reasonText->SetActive(!reason.empty());

    // A device whose clock runs ahead may think that the ban is over.
    _durationText.SetLocalized(LocalizeTableName::game_status, "ban_time_left", {std::max(duration, Seconds::zero())});
    _durationRect->SetActive(!isForever);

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
