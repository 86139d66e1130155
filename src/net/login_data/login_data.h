// Takes in the "data" object of the game-zone login: the catalogue, the settings and the feature switches.
#pragma once

#include "realtime/data_object.h"

namespace korvel {

// An item that is missing or unreadable takes its default, and the rest is still taken in.
void TakeInLoginData(const realtime::DataObject& data);

}  // namespace korvel
