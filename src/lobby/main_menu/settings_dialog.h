// The menu's settings: sound, language, name and account.
#pragma once

#include "engine/widgets.h"
#include "lobby/main_menu/name_dialogs.h"

namespace korvel {

class SettingsDialog final : public Component {
public:
    explicit SettingsDialog(Ref<RenameDialog> rename);

    void Open();

private:
    void Awake() override;
    void OnBtnChangeNameInSetting_Click();

    Ref<RenameDialog> _rename;
    Toggle _toggleMusic = Find("music");
    Toggle _toggleSfx = Find("sfx");
};

}  // namespace korvel
