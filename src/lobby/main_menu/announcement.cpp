#include "lobby/main_menu/announcement.h"

#include "core/shell/custom_scene_manager.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

void Announcement::Awake() {
    menu::CloseOnClick(&node(), "close");
}

void Announcement::Show(const AnnouncementData& data) {
    _title.SetText(data.title);
    _description.SetText(data.description);
    _acceptButton.SetText(data.acceptButtonText);
    _acceptButton->SetActive(data.canAcceptButtonShown);
    _acceptButton.OnClick(*this, [url = std::string(data.url)] { Platform().links->Open(url); });
    Prefs().SetInt("announcementId", data.id);
    CustomSceneManager::OpenDialog(&node());
}

}  // namespace korvel
