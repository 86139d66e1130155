// What the main menu and its dialogs share.
#pragma once

#include <string>

#include "core/data/player_profile_manager.h"
#include "engine/widgets.h"
#include "lobby/top_bar/coin_particle.h"

namespace korvel::menu {

inline constexpr char kTutorialsCompleted[] = "TutorialsCompleted";

inline PlayerProfile& Profile() {
    return *PlayerProfileManager::playerProfile;
}

bool AreTutorialsCompleted();

// A dialog's way out: the back sound, and that dialog closes.
void OnBtnClose_Click(const Ref<Node>& dialog);
// Gives that to the dialog's "close" button.
void BindClose(const Ref<Node>& dialog);

// The button and the enter key both submit the input. The overlay stops only taps, so the key asks about it itself.
void OnSubmit(const Input& input, const Button& button, Object& owner, std::function<void()> submit);

// Showers the profile's coins from a dialog, which stays a moment longer and then closes.
void ChangeCoinAfterParticle(const Ref<Node>& dialog,
                             CoinParticle::ParticleAmount amount = CoinParticle::ParticleAmount::Low,
                             Seconds delay = 0.3s);

void ReportCoinsGained(int amount, std::string itemType, std::string itemId);

}  // namespace korvel::menu
