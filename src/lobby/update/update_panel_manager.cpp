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

void OpenLink(const std::string& url, bool inStore) {
    BaseSoundManager::PlaySimpleClickSound();
    platform::Links& links = *Platform().links;
    const bool opened = inStore ? links.OpenInStore(url, SettingsBag::GetMarketPackageName()) : links.Open(url);
    if (!opened) ToastHelper::ShowLocalizedToast("toast_error_occurred_string_value");
}

class UpdateLinkItem final : public Component {
public:
    void LoadData(const LinkData& linkData) {
        Text(Find("linkTitle")).SetText(linkData.GetLocalizeName());
        Button(Find("openLink")).OnClick(*this, [linkData] { OpenLink(linkData.url, linkData.type == "IntentLink"); });
        if (!linkData.iconUrl.empty()) Run(LoadIcon(linkData.iconUrl));
    }

private:
    Task<> LoadIcon(std::string url) {
        ImageDownloader downloader;
        if (const Sprite sprite = co_await downloader.DownloadImage(std::move(url))) {
            _icon.SetSprite(sprite);
            _icon->SetActive(true);
        }
    }

    Image _icon = Find("linkIcon");
};

}  // namespace

const std::string& LinkData::GetLocalizeName() const {
    return ByLocale(title_fa, title_en);
}

void UpdatePanelManager::LoadDataAndOpenDialog(const std::string& updateDescription,
                                               const std::vector<LinkData>& linkDatas, UpdateMode updateMode,
                                               std::function<void()> onContinueButton) {
    for (const LinkData& link : linkDatas) {
        _linksItemContainer.Add("lobby/update/UpdateLinkItem.qml")->Attach<UpdateLinkItem>()->LoadData(link);
    }
    node().Set("isRequired", updateMode == UpdateMode::HardUpdate);
    if (!updateDescription.empty()) Text(Find("message")).SetText(updateDescription);
    Button(Find("exit")).OnClick(*this, Quit);
    Button(Find("continue")).OnClick(*this, [onContinue = std::move(onContinueButton)] {
        BaseSoundManager::PlaySimpleClickSound();
        onContinue();
    });
    CustomSceneManager::OpenDialog(&node());
}

void UpdatePanelManager::OfferStorePage(const std::string& url) {
    const Button download = Find("download");
    download->SetActive(!url.empty());
    download.OnClick(*this, [url] { OpenLink(url, true); });
}

}  // namespace korvel
