#include "core/shell/toast_helper.h"

#include "core/localization/localize.h"
#include "engine/per_run.h"
#include "engine/toast.h"

namespace korvel::ToastHelper {
namespace {

struct Shown {
    std::string message;
    Seconds time{};
};

PerRun<Shown> last;

}  // namespace

void ShowToast(const std::string& toastMsg, bool isLong) {
    if (toastMsg.empty()) return;
    if (toastMsg == last->message && Time::Real() < last->time + (isLong ? 3.5s : 2.5s)) return;
    *last = {toastMsg, Time::Real()};
    korvel::ShowToast(toastMsg, isLong ? ToastLength::Long : ToastLength::Short);
}

void ShowLocalizedToast(std::string_view key, bool isLong, const FormatArgs& args) {
    ShowToast(GetLocalizedString(key, LocalizeTableName::toast_message, args), isLong);
}

}  // namespace korvel::ToastHelper
