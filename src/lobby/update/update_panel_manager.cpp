/*
 * Fills the update dialog and opens it. LoadDataAndOpenDialog adds a row for each link, sets the
 * texts and buttons, and opens the dialog last, while the rows load their icons on their own.
 * OfferStorePage sets up the separate download button. Rows and download button alike go through
 * openLink, which reports a failure in a toast.
 */
#include "lobby/update/update_panel_manager.h"

#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/image_downloader.h"
#include "engine/application.h"

namespace korvel {
namespace {

constexpr char updateLinkTemplate[] = "lobby/update/UpdateLinkItem.qml";

bool openIntent(const std::string& url) {
    return Platform().links->OpenInStore(url, SettingsBag::GetMarketPackageName());
}

void openLink(const std::string& url, bool inStore) {
    BaseSoundManager::PlaySimpleClickSound();
    const bool opened = inStore ? openIntent(url) : Platform().links->Open(url);
    if (!opened) ToastHelper::ShowLocalizedToast("toast_error_occurred_string_value");
}

class UpdateLinkItem final : public Component {
public:
    void LoadData(const LinkData& linkData) {
        title.SetText(linkData.GetLocalizeName());
        // The link is copied into the handler, since the caller's list may be gone by the time of
        // a click. Only the type "IntentLink" goes to the store; any other opens as an ordinary
        // link.
        downloadButton.OnClick(*this, [linkData] { openLink(linkData.url, linkData.type == "IntentLink"); });
        if (!linkData.iconUrl.empty()) Run(LoadIcon(linkData.iconUrl));
    }

private:
    Task<> LoadIcon(std::string url) {
        ImageDownloader downloader;
        // The icon is activated only with a sprite in hand; an empty result leaves the row with
        // its title and button.
        if (const Sprite sprite = co_await downloader.DownloadImage(std::move(url))) {
            icon.SetSprite(sprite);
            icon->SetActive(true);
        }
    }

    Image icon = Find("linkIcon");
    Text title = Find("linkTitle");
    Button downloadButton = Find("openLink");
};

}  // namespace

void UpdatePanelManager::LoadDataAndOpenDialog(const std::string& updateDescription,
                                               const std::vector<LinkData>& linkDatas, UpdateMode updateMode,
                                               std::function<void()> onContinueButton) {
    for (const LinkData& link : linkDatas) {
        linksItemContainer.Add(updateLinkTemplate)->Attach<UpdateLinkItem>()->LoadData(link);
    }
    node().Set("isRequired", updateMode == UpdateMode::HardUpdate);
    if (!updateDescription.empty()) txtUpdateDesctiption.SetText(updateDescription);
    exitButton.OnClick(*this, Quit);
    // Calling an empty std::function throws, so the caller has to pass a real one wherever this
    // button can be pressed.
    continueButton.OnClick(*this, [onContinue = std::move(onContinueButton)] {
        BaseSoundManager::PlaySimpleClickSound();
        onContinue();
    });
    CustomSceneManager::OpenDialog(&node());
}

void UpdatePanelManager::OfferStorePage(const std::string& url) {
    const Button download = Find("download");
    // An empty address hides the button.
    download->SetActive(!url.empty());
    download.OnClick(*this, [url] { openLink(url, true); });
}

}  // namespace korvel
