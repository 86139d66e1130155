// The menu's settings: sound, language, name and account.
#pragma once

#include "engine/widgets.h"
#include "lobby/main_menu/name_dialogs.h"

namespace korvel {

class SettingsDialog final : public Component {
public:
    explicit SettingsDialog(Ref<RenameDialog> rename);

    void OnBtnSetting_Click();

private:
    void Awake() override;
    void OnToggleMusic_Change(bool on);
    void OnToggleSfx_Change(bool on);
    void OnBtnChangeNameInSetting_Click();

    Ref<RenameDialog> ChangeNamePanel;
    Toggle toggleMusic = Find("music");
    Toggle toggleSfx = Find("sfx");
};

}  // namespace korvel
