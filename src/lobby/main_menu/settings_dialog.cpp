#include "lobby/main_menu/settings_dialog.h"

#include "core/localization/language_panel.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

using Sound = BaseSoundManager;

SettingsDialog::SettingsDialog(Ref<RenameDialog> rename) : _rename(std::move(rename)) {
    Find("languagePanel")->Attach<SetActivedLanguage>();
    // PENDING(AccountSettings): the account link, and the deletion by Statics->DeleteAccountIsActive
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

    Button(Find("changeName")).OnClick(*this, [this] {
        Sound::PlaySimpleBackSound();
        _rename->OpenChangeNameDialog();
    });
    menu::CloseOnClick(&node(), "close");
    // TODO(lobby): "giftCode", by Statics->GiftCodeButtonIsActive, swaps this dialog for the gift-code dialog
}

void SettingsDialog::Open() {
    Sound::PlaySimpleClickSound();
    _toggleMusic.SetOn(Prefs().GetInt(Sound::kMusicToggle) == 1);
    _toggleSfx.SetOn(Prefs().GetInt(Sound::kSfxToggle) == 1);
    CustomSceneManager::OpenDialog(&node());
}

}  // namespace korvel
