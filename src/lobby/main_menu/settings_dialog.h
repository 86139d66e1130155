// The menu's settings: sound, language, name and account.
#pragma once

#include "engine/widgets.h"
#include "lobby/main_menu/name_dialogs.h"

namespace korvel {

// A declaration is enough for the Ref below; settings_dialog.cpp includes the full type to call
// Open.
class GiftCode;

class SettingsDialog final : public Component {
public:
    SettingsDialog(Ref<RenameDialog> rename, Ref<GiftCode> giftCode);

    void OnBtnSetting_Click();

private:
    void Awake() override;
    void OnToggleMusic_Change(bool on);
    void OnToggleSfx_Change(bool on);
    void OnBtnChangeNameInSetting_Click();

    Ref<RenameDialog> ChangeNamePanel;
    Ref<GiftCode> GiftCodePanel;
    // Looked up by name while the component is constructed, so it is ready when Awake attaches the
    // handler.
    Toggle toggleMusic = Find("music");
    Toggle toggleSfx = Find("sfx");
};

}  // namespace korvel
