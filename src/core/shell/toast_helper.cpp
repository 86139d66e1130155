/*
 * Shows brief messages and holds back quick repeats of the last one, with localized texts and link
 * failures taking the same path.
 */
#include "core/shell/toast_helper.h"

#include "core/localization/localize.h"
#include "engine/application.h"
#include "engine/per_run.h"
#include "engine/toast.h"

namespace korvel::ToastHelper {
namespace {

PerRun<std::string> lastMessage;
PerRun<Seconds> lastTime;

}  // namespace

void ShowToast(const std::string& toastMsg, bool isLong) {
    if (toastMsg.empty()) return;
    // A short toast shown at 10.0 s is dropped at 12.4 and shown again at 12.5. A dropped repeat
    // leaves lastTime alone, so steady repeats still reappear. A different message in between
    // lifts the block.
    if (toastMsg == *lastMessage && Time::Real() < *lastTime + (isLong ? 3.5s : 2.5s)) return;
    *lastMessage = toastMsg;
    *lastTime = Time::Real();
    korvel::ShowToast(toastMsg, isLong ? ToastLength::Long : ToastLength::Short);
}

void ShowLocalizedToast(std::string_view key, bool isLong, const FormatArgs& args) {
    ShowToast(GetLocalizedString(key, LocalizeTableName::toast_message, args), isLong);
}

bool OpenLinkOrSay(const std::string& url) {
    if (Platform().links->Open(url)) return true;
    ShowLocalizedToast("toast_cannot_open_link_string_value");
    return false;
}

}  // namespace korvel::ToastHelper
