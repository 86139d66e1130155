/*
 * Opens and closes the table's menu and flips the music setting. The open state lives in the
 * node's property and the music state in the preferences, so the component holds no copy of either
 * that could go stale.
 */
#include "table/screen/table_menu.h"

#include "core/sound/base_sound_manager.h"
#include "engine/application.h"

namespace korvel {

void TableMenu::Awake() {
    _menuButton.OnClick(*this, &TableMenu::OnBtnMenu_Click);
    _outside.OnClick(*this, &TableMenu::Close);
    _music.OnClick(*this, &TableMenu::OnBtnMusic_Click);
    ShowMusicState();
}

void TableMenu::OnBtnMenu_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    node().Set("isMenuOpened", !node().Get<bool>("isMenuOpened"));
}

void TableMenu::OnBtnMusic_Click() {
    BaseSoundManager::PlaySimpleClickSound();
    const bool wasOn = Prefs().GetInt(BaseSoundManager::kMusicToggle) != 0;
    Prefs().SetInt(BaseSoundManager::kMusicToggle, wasOn ? 0 : 1);
    wasOn ? BaseSoundManager::MuteMusic() : BaseSoundManager::UnMuteMusic();
    // Reads the preference back, so it has to follow SetInt.
    ShowMusicState();
    Close();
}

void TableMenu::ShowMusicState() {
    node().Set("musicOn", Prefs().GetInt(BaseSoundManager::kMusicToggle) == 1);
}

}  // namespace korvel
