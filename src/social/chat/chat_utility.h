// The input bar of a chat box, and the report dialog of its rows. The bar sends through the box, shows the cool-down
// disc, the block countdown in its place while the player is blocked, the VIP lock where writing needs VIP, and the
// connecting indicator while the box waits for its history.
#pragma once

#include <string>

#include "engine/widgets.h"
#include "social/chat/chat_controller.h"

namespace korvel {

class ChatUtility final : public Component {
public:
    // Sits on the chat box's node (social/chat/ChatBox.qml) with its ChatList.
    explicit ChatUtility(Ref<ChatController> box);

    void OnBtnSendMessage_Click();
    // The VIP lock over the input: shown while `locked`, the screen's rule deciding.
    void SetVipLock(bool locked);

private:
    void Awake() override;
    void Refresh();
    Task<> CoolDown();
    Task<> StatusDots();
    Task<> BlockCountdown();

    Ref<ChatController> _box;
    Input input = Find("input");
    Button sendButton = Find("send");
    Ref<Node> sendMessageSection = Find("inputSection"), _coolDown = Find("coolDown"), _blockPanel = Find("blockPanel");
    Ref<Node> _vipLock = Find("vipLock"), panelStatus = Find("status");
    Image imageFillTimer = Find("coolDownDisc");
    Text txtCoolDownTimer = Find("coolDownText"), txtBlockTimer = Find("blockText"), txtStatus = Find("statusText");
    TaskHandle _coolDownTask, _statusTask, _blockTask;
    bool _isVipLocked = false;
};

// One per scene, spawned over it when first needed: one report per player in a run, and only by a VIP.
class UserReportSystem final : public Component {
public:
    void OpenReportDialog(int userId, const std::string& message);
    void OnBtnYesReport_Click();
    void OnBtnNoReport_Click();

private:
    void Awake() override;

    Ref<Node> reportPanel;
    int _selectedPlayerIdToReport = 0;
    std::string _selectedMessageToReport;
};

}  // namespace korvel
