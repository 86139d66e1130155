/*
 * Makes both medallions visible once the menu wakes and wires one to the own profile and the other
 * to the invite scene.
 */
#include "social/profile/profile_entries.h"

#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "social/profile/profile_manager.h"

namespace korvel {

void ProfileMenuEntries::Awake() {
    _profile->SetActive(true);
    _invite->SetActive(true);
    // ShowProfile plays the click sound itself.
    _profile.OnClick(*this, [] { ProfileManager::ShowProfile(); });
    _invite.OnClick(*this, [] {
        CustomSceneManager::OpenScene(SceneNames::Invite);
        BaseSoundManager::PlaySimpleClickSound();
    });
}

}  // namespace korvel
