// Tells a banned player why, and for how long. It belongs on a node of BanningDialog.qml.
#pragma once

#include "engine/widgets.h"
#include "net/ban/banned_player_data.h"

namespace korvel {

class BanningDialog : public Component {
public:
    void Open(Seconds duration, const std::vector<BanMessage>& messages, bool isForever);

private:
    void Close();

    Ref<Node> _durationRect = Find("banTimeLeft");
    Text _durationText = Find("banDuration");
    Text _reasonText = Find("banReason");
    Button _close = Find("close");
    Button _exit = Find("banExit");
};

}  // namespace korvel
