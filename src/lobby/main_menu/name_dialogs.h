// Choosing a name: the first one, with an avatar, and a later one, for coins.
#pragma once

#include <functional>

#include "engine/widgets.h"

namespace korvel {

// A tile of the first-name dialog, on AvatarTile.qml.
class SelectAvatar final : public Component {
public:
    explicit SelectAvatar(int code) : avatarType(code) {}

    void SetSelect(bool selected) { node().Set("selected", selected); }
    void Clicked();

private:
    void Awake() override;

    int avatarType;
};

class FirstNameDialog final : public Component {
public:
    // It is due after the first match, and until the server has accepted a name.
    static bool IsDue();
    void Open();
    bool CheckInputNameDialogIsOpen() const { return node().IsActive(); }
    // If it is open all the same, the reply was lost or unreadable, and it may be put off until the next visit.
    bool WasSent() const { return _wasSent; }

    void SetSelectedAvatarCode(int avatarType, Ref<SelectAvatar> tile);
    // The dialog stays until the reply.
    void OnBtnChangeName_Click();

private:
    void Awake() override;

    Input InputFieldInputName = Find("nameInput");
    Ref<Node> txtChangeNameNotice = Find("lengthNotice");
    int selectedAvatarCode = 0;
    Ref<SelectAvatar> lastSelectedAvatar;
    bool _wasSent = false;
};

class RenameDialog final : public Component {
public:
    // Without `notEnoughCoins` the main menu says that the coins are too few.
    explicit RenameDialog(std::function<void()> notEnoughCoins = {}) : _notEnoughCoins(std::move(notEnoughCoins)) {}

    void OpenChangeNameDialog();

private:
    void Awake() override;
    void OnBtnChangeNameAgain_Click();

    Input InputFieldInputNameToChange = Find("nameInput");
    Ref<Node> txtChangeNameNotice2 = Find("lengthNotice");
    Text txtOldName = Find("oldName");
    Text txtCountCoinForChangeName = Find("price");
    int countOfCoinToChangeName = 0;
    std::function<void()> _notEnoughCoins;
};

}  // namespace korvel
