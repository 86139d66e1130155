// Takes in "JoinZoneReceiveData", the push that describes the player after every login to the game zone.
#pragma once

#include "realtime/data_object.h"

namespace korvel {

namespace PlayerData {

// Fills the live profile and rewrites the files of owned items. The ranks and the competition score stay.
void ExtractDataFromDataObject(const realtime::DataObject& playerData);

}  // namespace PlayerData

struct JoinZoneResponseHandler {
    static void SetResponseData(const realtime::DataObject& data);
};

}  // namespace korvel
