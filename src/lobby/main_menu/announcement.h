// A message of the server, with an optional button that opens a web page.
#pragma once

#include "core/data/announcement_data.h"
#include "engine/widgets.h"

namespace korvel {

class Announcement final : public Component {
public:
    // Opens the dialog, and remembers the id for the next login.
    void Show(const AnnouncementData& data);

private:
    void Awake() override;
    void OnClickAnnouncementButton();

    Text title = Find("title");
    Text description = Find("description");
    Button acceptButton = Find("accept");
    std::string _url;
};

}  // namespace korvel
