/*
 * Gives the menu's dialogs their common ways to close, to submit an input, and to show and report
 * a gain of coins. The functions keep no state of their own, and work on the preferences, the
 * profile and the dialog stack.
 */
#include "lobby/main_menu/menu_common.h"

#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "engine/application.h"

namespace korvel::menu {

bool AreTutorialsCompleted() {
    // Exactly 1 counts as completed. The 0 that ArrowTutorial writes does not.
    return Prefs().GetInt(kTutorialsCompleted) == 1;
}

void OnBtnClose_Click(const Ref<Node>& dialog) {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::CloseDialog(dialog);
}

void BindClose(const Ref<Node>& dialog) {
    Button(dialog->Find("close")).OnClick(*dialog, [dialog] { OnBtnClose_Click(dialog); });
}

void OnSubmit(const Input& input, const Button& button, Object& owner, std::function<void()> submit) {
    button.OnClick(owner, submit);
    input.Accepted().Add(owner, [submit] {
        if (!CustomSceneManager::IsLoading()) submit();
    });
}

void ChangeCoinAfterParticle(const Ref<Node>& dialog, CoinParticle::ParticleAmount amount, Seconds delay) {
    // The shower is given the profile's total and not the gain, so the profile has to hold the new
    // amount before this is called.
    CoinParticle::Instance()->CoinParticleManager(dialog->WorldPosition(), amount, Profile().coin);
    // By name, since the back key may have closed it meanwhile, and one more step back would leave the menu.
    dialog->RunAfter(delay, [dialog] { CustomSceneManager::CloseDialog(dialog); });
}

void ReportCoinsGained(int amount, std::string itemType, std::string itemId) {
    Platform().analytics->SendResource(
        {platform::ResourceFlow::Source, "coin", amount, std::move(itemType), std::move(itemId)});
}

}  // namespace korvel::menu
