#include "lobby/update/update_panel_manager.h"

#include "core/localization/localize.h"
#include "core/shell/toast_helper.h"
#include "core/sound/base_sound_manager.h"
#include "core/util/image_downloader.h"
#include "engine/application.h"

namespace korvel {
namespace {

Task<> LoadIcon(Image icon, std::string url) {
    ImageDownloader downloader;
    if (const Sprite sprite = co_await downloader.DownloadImage(std::move(url))) {
        icon.SetSprite(sprite);
        icon->SetActive(true);
    }
}

}  // namespace

const std::string& LinkData::GetLocalizeName() const {
    return ByLocale(title_fa, title_en);
}

UpdatePanelManager::UpdatePanelManager(UpdateMode updateMode, std::function<void()> onContinueButton) {
    const bool isRequired = updateMode == UpdateMode::HardUpdate;
    node().Set("isRequired", isRequired);
    Button(Find("exit")).OnClick(*this, Quit);
    Button(Find("continue")).OnClick(*this, [onContinue = std::move(onContinueButton)] {
        BaseSoundManager::PlaySimpleClickSound();
        onContinue();
    });
}

void UpdatePanelManager::OfferLinks(const std::vector<LinkData>& linkDatas) {
    for (const LinkData& link : linkDatas) {
        const auto row = _linksItemContainer.Add("lobby/update/UpdateLinkItem.qml");
        Text(row->Find("linkTitle")).SetText(link.GetLocalizeName());
        BindLink(row->Find("openLink"), link.url);
        Run(LoadIcon(row->Find("linkIcon"), link.iconUrl));
    }
}

void UpdatePanelManager::OfferStorePage(const std::string& url) {
    const Button download = Find("download");
    download->SetActive(!url.empty());
    BindLink(download, url);
}

void UpdatePanelManager::BindLink(const Button& button, const std::string& url) {
    button.OnClick(*this, [url] {
        BaseSoundManager::PlaySimpleClickSound();
        if (!Platform().links->Open(url)) ToastHelper::ShowLocalizedToast("toast_error_occurred_string_value");
    });
}

}  // namespace korvel
