// Tells the player that a newer client exists, and where to get it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "net/server_details.h"

namespace korvel {

// Belongs on UpdatePanel.qml.
class UpdatePanelManager final : public Component {
public:
    // A soft update can be put off; a hard one leaves only the exit.
    enum class UpdateMode { SoftUpdata, HardUpdate };

    // An empty description leaves the dialog's own.
    void LoadDataAndOpenDialog(const std::string& updateDescription, const std::vector<LinkData>& linkDatas,
                               UpdateMode updateMode, std::function<void()> onContinueButton);
    // A single button, for a server that names the store's page and no links.
    void OfferStorePage(const std::string& url);

private:
    Text txtUpdateDesctiption = Find("message");
    Button continueButton = Find("continue");
    Button exitButton = Find("exit");
    Layout linksItemContainer = Find("links/content");
};

}  // namespace korvel
