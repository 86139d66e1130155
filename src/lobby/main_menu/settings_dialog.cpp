#include "lobby/main_menu/settings_dialog.h"

#include "core/localization/language_panel.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"
#include "net/account/social_account_link_presenter.h"

namespace korvel {

using Sound = BaseSoundManager;

SettingsDialog::SettingsDialog(Ref<RenameDialog> rename) : _rename(std::move(rename)) {
    Find("languagePanel")->Attach<SetActivedLanguage>();
    Find("accountLinkPanel")->Attach<SocialAccountLinkPresenter>();
}

void SettingsDialog::Awake() {
    const auto bind = [this](const Toggle& toggle, const char* preference, void (*unmute)(), void (*mute)()) {
        toggle.OnToggle(*this, [=](bool on) {
            Sound::PlaySimpleClickSound();
            Prefs().SetInt(preference, on ? 1 : 0);
            on ? unmute() : mute();
        });
    };
    bind(_toggleMusic, Sound::kMusicToggle, Sound::UnMuteMusic, Sound::MuteMusic);
    bind(_toggleSfx, Sound::kSfxToggle, Sound::UnMuteSFX, Sound::MuteSFX);

    Text(Find("appMarket")).SetLocalized(LocalizeTableName::main_menu, "app_market");
    Find("appMarket")->SetActive(IsAndroid());
    Button(Find("changeName")).OnClick(*this, &SettingsDialog::OnBtnChangeNameInSetting_Click);
    menu::CloseOnClick(&node(), "close");
    // TODO(lobby): "giftCode", by Statics->GiftCodeButtonIsActive, swaps this dialog for the gift-code dialog
}

void SettingsDialog::OnBtnChangeNameInSetting_Click() {
    Sound::PlaySimpleBackSound();
    _rename->OpenChangeNameDialog();
}

void SettingsDialog::Open() {
    Sound::PlaySimpleClickSound();
    _toggleMusic.SetOn(Prefs().GetInt(Sound::kMusicToggle) == 1);
    _toggleSfx.SetOn(Prefs().GetInt(Sound::kSfxToggle) == 1);
    CustomSceneManager::OpenDialog(&node());
}

}  // namespace korvel
