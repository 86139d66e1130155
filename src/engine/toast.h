// Passing notices, drawn over everything in the widget named "toast".
#pragma once

#include <string>

namespace korvel {

enum class ToastLength { Short, Long };

// Toasts take turns. One that is showing or waiting already is not added again.
void ShowToast(std::string text, ToastLength length = ToastLength::Short);

}  // namespace korvel
