/*
 * Fills the announcement dialog from the data it is given, opens it, and follows the link when the
 * player accepts.
 */
#include "lobby/main_menu/announcement.h"

#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

void Announcement::Awake() {
    acceptButton.OnClick(*this, &Announcement::OnClickAnnouncementButton);
    menu::BindClose(&node());
}

void Announcement::Show(const AnnouncementData& data) {
    title.SetText(data.title);
    description.SetText(data.description);
    acceptButton.SetText(data.acceptButtonText);
    acceptButton->SetActive(data.canAcceptButtonShown);
    _url = data.url;
    // The id is stored as soon as the announcement is shown, whether the player then accepts or
    // closes it.
    Prefs().SetInt("announcementId", data.id);
    CustomSceneManager::OpenDialog(&node());
}

void Announcement::OnClickAnnouncementButton() {
    ToastHelper::OpenLinkOrSay(_url);
}

}  // namespace korvel
