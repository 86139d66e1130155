// The scene "Invite": the player's referral code and what inviting earns, the code of the friend who invited them,
// and the invitation to share.
#pragma once

#include <optional>
#include <string>

#include "engine/widgets.h"
#include "platform/pending.h"
#include "realtime/data_object.h"

namespace korvel {

class TopMenuController;

namespace Invite {

// The share dialog's buttons, each aimed at one app, or at the player's choice, or at a text message.
class ShareMenu final : public Component {
public:
    void ShareWithContents(const std::string& packageName);
    void shareViaMessage();

private:
    void Awake() override;
    std::string ShareText() const;

    platform::Pending _share;
};

class Invite final : public Controller<Invite> {
public:
    Invite();

    void HandleInviteFriendResponse(const realtime::DataObject& reply);
    static std::optional<std::string> OwnCode();

private:
    void Awake() override;
    void Start() override;

    void OnBtnSendInviteCode_Click();
    void OnBtnBack_Click();
    void ChangeCoinAfterParticle(int total);

    Ref<TopMenuController> _topMenu;
    Text inviteText = Find("ownCode");
    Ref<Node> InviteFriendPanel = Find("codeDialog");
    Input InputFiendInviteCode = Find("codeDialog/codeInput");
    Text txtRewardCoin = Find("rewardCoin");
    Text txtRewardVip = Find("rewardVip");
    Text txtInviteFriendDesc = Find("inviteDescription");
    Ref<Node> btnInputInviteCode = Find("enterCode");
    Ref<Node> shareMenu = Find("shareMenu");
    int _coinsWhenSent = 0;
};

}  // namespace Invite
}  // namespace korvel
