// Short notices at the foot of the screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/text_format.h"

namespace korvel::ToastHelper {

// A text is not repeated while it still shows.
void ShowToast(const std::string& toastMsg, bool isLong = false);

// An entry of the table "toast_message".
void ShowLocalizedToast(std::string_view key, bool isLong = false, const FormatArgs& args = {});

// Opens a link outside the game. When the link is refused or nothing on the device opens it, the player is told so,
// rather than seeing the tap do nothing.
bool OpenLinkOrSay(const std::string& url);

}  // namespace korvel::ToastHelper
