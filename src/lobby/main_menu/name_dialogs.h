// Choosing a name: the first one, with an avatar, and a later one, for coins.
#pragma once

#include <vector>

#include "engine/widgets.h"

namespace korvel {

class FirstNameDialog final : public Component {
public:
    // It is due after the first match, and until the server has accepted a name.
    void OpenIfDue();
    bool CheckInputNameDialogIsOpen() const { return node().IsActive(); }

    // The dialog stays until the reply.
    void OnBtnChangeName_Click();

private:
    void Awake() override;
    void SetSelectedAvatarCode(int avatarCode);

    Input _input = Find("nameInput");
    std::vector<Ref<Node>> _avatarItems;  // By avatar code.
    int _selectedAvatarCode = 0;
};

class RenameDialog final : public Component {
public:
    void OpenChangeNameDialog();

private:
    void Awake() override;
    void OnBtnChangeNameAgain_Click();

    Input _input = Find("nameInput");
    int _countOfCoinToChangeName = 0;
};

}  // namespace korvel
