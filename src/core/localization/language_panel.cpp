/*
 * Lets the player choose Persian or English, and opens a page that previews its own texts in four
 * languages. Switching a toggle on raises the waiting overlay, and the locale is selected after a
 * delay. The Changed event then sets both toggles to match. The preview page works only from its
 * own toggles and table.
 */
#include "core/localization/language_panel.h"

#include <algorithm>

#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/scenes.h"

namespace korvel {
namespace {

constexpr Seconds kSwitchDelay = 0.5s;

struct PreviewLanguage {
    const char* code;
    const char* back;
    const char* title;
    bool rightToLeft;
};

// In reading order and unshaped: the text renderer does the rest.
constexpr PreviewLanguage kPreviewLanguages[] = {
    {"en", "Back", "Language Settings Page", false},
    {"ar", "عودة", "صفحة إعدادات اللغة", true},
    {"es", "atrás", "Página de configuración de idioma", false},
    {"fa", "بازگشت", "صفحه تنظیمات زبان", true},
};

}  // namespace

void ChangeActiveLanguage::Awake() {
    toggle.OnToggle(*this, [this](bool isOn) { ChnageLanguage(isOn); });
}

void ChangeActiveLanguage::ChnageLanguage(bool IsChange) {
    // A toggle reports being switched off too, and it may be switched on for the locale already in
    // use. Neither may raise the overlay.
    if (!IsChange || Strings().Locale() == _locale) return;
    BaseSoundManager::PlaySimpleClickSound();
    WaitingPanel::DisplayWaitingDialog(true);

    // Owned by what outlives the scene, so that a load meanwhile neither loses the choice nor strands the overlay.
    Scenes().RunAfter(kSwitchDelay, [locale = _locale] {
        Strings().Select(locale);
        WaitingPanel::DisplayWaitingDialog(false);
    });
}

void SetActivedLanguage::Awake() {
    persian->Attach<ChangeActiveLanguage>(kPersian);
    english->Attach<ChangeActiveLanguage>(kEnglish);
    // The locale can also change without a click here, as when the region chooses it, so the
    // toggles follow the event.
    Strings().Changed.Add(*this, &SetActivedLanguage::ChangeTogglesStatus);
    _previewButton.OnClick(*this, [this] { OpenPreview(); });
}

void SetActivedLanguage::OpenPreview() {
    BaseSoundManager::PlaySimpleClickSound();
    // Spawned at the first opening and reused afterwards, so the handler is attached once to each
    // page.
    if (!_preview) {
        _preview = node().SceneRoot()->Spawn("core/localization/LanguagePreview.qml");
        _preview->Attach<LanguageHandler>();
    }
    CustomSceneManager::OpenDialog(_preview);
}

void SetActivedLanguage::Start() {
    const bool hidesFlags =
        Platform().device.platform == platform::Os::IOS && Statics->UserRegion() == Region::NonNative;
    for (const Toggle& toggle : {persian, english}) toggle->Find("flag")->SetActive(!hidesFlags);
}

void SetActivedLanguage::ChangeTogglesStatus() {
    persian.SetOn(Strings().Locale() == kPersian);
    english.SetOn(Strings().Locale() == kEnglish);
}

void LanguageHandler::Awake() {
    for (const auto& language : kPreviewLanguages) {
        Toggle(Find(language.code)).OnToggle(*this, [this](bool isOn) { OnToggleClick(isOn); });
    }
    _back.OnClick(*this, [this] {
        BaseSoundManager::PlaySimpleBackSound();
        CustomSceneManager::CloseDialog(&node());
    });
}

void LanguageHandler::OnEnable() {
    // A locale that is not in the table switches every preview toggle off.
    for (const auto& language : kPreviewLanguages)
        Toggle(Find(language.code)).SetOn(Strings().Locale() == language.code);
    SyncWithToggles();
}

void LanguageHandler::OnToggleClick(bool isOn) {
    // When the choice moves, the toggle going off is ignored, as at that moment there may be none
    // on to read.
    if (isOn) SyncWithToggles();
}

void LanguageHandler::SyncWithToggles() {
    // The first toggle that is on, in table order, decides the page.
    const auto* chosen = std::ranges::find_if(
        kPreviewLanguages, [this](const PreviewLanguage& language) { return Toggle(Find(language.code)).IsOn(); });
    const bool isChosen = chosen != std::end(kPreviewLanguages);
    // With no toggle on, the page runs right to left and keeps its earlier texts. With "es" on it
    // runs left to right.
    node().Set("rightToLeft", !isChosen || chosen->rightToLeft);
    if (!isChosen) return;
    textBack.SetText(chosen->back);
    textTitle.SetText(chosen->title);
}

void TestSwitchLanguage::Start() {
    button->Destroy();
    Destroy();
}

}  // namespace korvel
