// What is wrong with the layout of the screen as it stands.
#pragma once

#include <string>
#include <vector>

namespace korvel {

// One line for each clipped text, text that reads like a key, control outside the window and control too small for a
// finger. What a list has scrolled out of view is no fault, nor what an item with the property `wipes` cuts off.
std::vector<std::string> LayoutFaults();

}  // namespace korvel
