// The buttons of the scene "Profile": back, the paid rename, the shop's coin and ticket tabs, the VIP dialog, the
// avatar picker and a picture of the profile to share.
#pragma once

#include "engine/widgets.h"
#include "platform/pending.h"

namespace korvel {

class RenameDialog;

class ProfileSceneDialogManager final : public Component {
public:
    ProfileSceneDialogManager();

    void OpenChangeNameDialog();
    void OpenNotEnoughDialog();

    // Where the picture of the profile is written before it is shared.
    static std::string ScreenshotPath();

private:
    void Awake() override;
    void Update() override;

    void OnBtnBack_Click();
    void OnBtnShop_Click();
    void OnBtnTicketShop_Click();
    void OnBtnVip_Click();
    void OnBtnEditAvatar_Click();
    Task<> OnBtnShare_Click();

    Ref<RenameDialog> ChangeNamePanel;
    Ref<Node> NotEnoughCoinPanel = Find("notEnoughDialog");
    Ref<Node> flash = Find("flash");
    platform::Pending _share;
};

}  // namespace korvel
