// Tells a banned player why, and for how long. It belongs on a node of BanningDialog.qml.
#pragma once

#include "engine/widgets.h"
#include "net/ban/banned_player_data.h"

namespace korvel {

class BanningDialog : public Component {
public:
    // Adds the dialog to the scene and shows it.
    static void Show(Node& sceneRoot, const BannedPlayerData& ban);

private:
    void Open(const BannedPlayerData& ban);
    void Close();

    Ref<Node> _durationRect = Find("banTimeLeft");
    Text _durationText = Find("banDuration");
    Text _reasonText = Find("banReason");
    Button _close = Find("close");
    Button _exit = Find("banExit");
};

}  // namespace korvel
