/*
 * Runs the settings dialog: the sound toggles store a 1 or 0 and mute or unmute at once, and the
 * buttons lead on to the rename and gift code dialogs. Handlers are bound in Awake;
 * OnBtnSetting_Click loads the toggles from the same preferences before it opens the dialog.
 */
#include "lobby/main_menu/settings_dialog.h"

#include "core/localization/language_panel.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/util/platform_detector.h"
#include "engine/application.h"
#include "lobby/gift_code/gift_code.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

using Sound = BaseSoundManager;

SettingsDialog::SettingsDialog(Ref<RenameDialog> rename, Ref<GiftCode> giftCode)
    : ChangeNamePanel(std::move(rename)), GiftCodePanel(std::move(giftCode)) {
    Find("languagePanel")->Attach<SetActivedLanguage>();
    // The account link panel inside is the entry's; app/scenes.cpp gives it its presenter.
}

void SettingsDialog::Awake() {
    toggleMusic.OnToggle(*this, [this](bool on) { OnToggleMusic_Change(on); });
    toggleSfx.OnToggle(*this, [this](bool on) { OnToggleSfx_Change(on); });

    Text(Find("appMarket")).SetLocalized(LocalizeTableName::main_menu, "app_market");
    Find("appMarket")->SetActive(IsAndroid());
    Button(Find("changeName")).OnClick(*this, &SettingsDialog::OnBtnChangeNameInSetting_Click);
    menu::BindClose(&node());
    Button giftCode(Find("giftCode"));
    // Read once, in Awake: a later change of this value in Statics does not show or hide the
    // button.
    giftCode->SetActive(Statics->GiftCodeButtonIsActive);
    giftCode.OnClick(*this, [this] {
        Sound::PlaySimpleClickSound();
        CustomSceneManager::CloseDialog(&node());
        GiftCodePanel->Open();
    });
    // The gift code is one of the settings: its close leads back to them.
    Button(GiftCodePanel->Find("close")).OnClick(*this, [this] {
        CustomSceneManager::CloseDialog(&GiftCodePanel->node());
        Sound::PlaySimpleClickSound();
        // Opens the dialog directly, since OnBtnSetting_Click would play the click a second time
        // and reload toggles that nothing here has changed meanwhile.
        CustomSceneManager::OpenDialog(&node());
    });
}

void SettingsDialog::OnToggleMusic_Change(bool on) {
    Sound::PlaySimpleClickSound();
    Prefs().SetInt(Sound::kMusicToggle, on ? 1 : 0);
    on ? Sound::UnMuteMusic() : Sound::MuteMusic();
}

void SettingsDialog::OnToggleSfx_Change(bool on) {
    // The click is asked for while the old mute state still holds; the new state follows below.
    Sound::PlaySimpleClickSound();
    Prefs().SetInt(Sound::kSfxToggle, on ? 1 : 0);
    on ? Sound::UnMuteSFX() : Sound::MuteSFX();
}

// Unlike the gift code button, this one does not close the settings before it opens the other
// dialog.
void SettingsDialog::OnBtnChangeNameInSetting_Click() {
    Sound::PlaySimpleBackSound();
    ChangeNamePanel->OpenChangeNameDialog();
}

void SettingsDialog::OnBtnSetting_Click() {
    Sound::PlaySimpleClickSound();
    // Only a stored 1 shows as on, which matches what the change handlers write.
    toggleMusic.SetOn(Prefs().GetInt(Sound::kMusicToggle) == 1);
    toggleSfx.SetOn(Prefs().GetInt(Sound::kSfxToggle) == 1);
    CustomSceneManager::OpenDialog(&node());
}

}  // namespace korvel
