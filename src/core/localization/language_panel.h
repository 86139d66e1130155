// The player's own choice of language.
#pragma once

#include <string_view>

#include "engine/localization.h"
#include "engine/widgets.h"

namespace korvel {

// On one language's toggle: makes the switch behind the waiting overlay, which hides the change of layout.
class ChangeActiveLanguage : public Component {
public:
    explicit ChangeActiveLanguage(std::string_view locale) : _locale(locale) {}

    void ChnageLanguage(bool IsChange);

private:
    void Awake() override;

    std::string _locale;
    Toggle toggle{&node()};
};

// The controller of LanguagePanel.qml: `Find("languagePanel")->Attach<SetActivedLanguage>()`.
class SetActivedLanguage : public Component {
    void Awake() override;
    void Start() override;
    void OnEnable() override { ChangeTogglesStatus(); }

    void ChangeTogglesStatus();
    void OpenPreview();

    Button _previewButton = Find("previewLanguages");
    Ref<Node> _preview;
    Toggle persian = Find("persian");
    Toggle english = Find("english");
};

// The controller of LanguagePreview.qml. It turns its own page only, never the selected locale.
class LanguageHandler : public Component {
    void Awake() override;
    void OnEnable() override;

    void OnToggleClick(bool isOn);
    void SyncWithToggles();

    Button _back = Find("back");
    Text textBack = Find("back");
    Text textTitle = Find("title");
};

// Keeps a developer's language button out of the player's sight.
class TestSwitchLanguage : public Component {
public:
    explicit TestSwitchLanguage(Button button) : button(std::move(button)) {}

private:
    void Start() override;

    Button button;
};

}  // namespace korvel
