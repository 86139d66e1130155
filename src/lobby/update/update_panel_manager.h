// Tells the player that a newer client exists, and where to get it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "platform/record.h"

namespace korvel {

struct LinkData {
    std::string iconUrl;
    std::string url;
    std::string title_fa, title_en;

    const std::string& GetLocalizeName() const;

    KORVEL_FIELDS(iconUrl, url, title_fa, title_en)
};

struct DynamicLinkData {
    std::vector<LinkData> links;
    KORVEL_FIELDS(links)
};

// Belongs on UpdatePanel.qml.
class UpdatePanelManager final : public Component {
public:
    // A soft update can be put off; a hard one leaves only the exit.
    enum class UpdateMode { SoftUpdata, HardUpdate };

    UpdatePanelManager(UpdateMode updateMode, std::function<void()> onContinueButton);

    // A row for each link.
    void OfferLinks(const std::vector<LinkData>& linkDatas);
    // A single button, for a server that names one page only.
    void OfferStorePage(const std::string& url);

private:
    void BindLink(const Button& button, const std::string& url);

    Layout _linksItemContainer = Find("links/content");
};

}  // namespace korvel
