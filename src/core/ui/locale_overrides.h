// Widgets that look different in one language, beyond the mirroring that the stage does for every screen.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace korvel {

// Values by QML property. A property that is not named is not overridden.
using Config = std::map<std::string, Node::Property>;
// Configs by locale code.
using ConfigContainer = std::map<std::string, Config, std::less<>>;

// Sets each property from the widget's own config for the locale, else from the one that all widgets of its kind
// share, else back to what it was at wake.
class LocalizationController : public Component {
public:
    explicit LocalizationController(ConfigContainer own, ConfigContainer shared = {})
        : _configs(std::move(own)), _globalConfigContainer(std::move(shared)) {}

    void OnLanguageChanged(std::string_view locale);

private:
    void Awake() override;
    void OnEnable() override;
    const Node::Property& GetValueFromConfigs(std::string_view locale, const std::string& property) const;

    ConfigContainer _configs, _globalConfigContainer;
    Config _initialConfig;
};

// The kinds differ only in the properties that their configs name.
using TextLocalizationController = LocalizationController;
using LagacyTextLocalizationController = LocalizationController;
using RectTransformLocalizationController = LocalizationController;
using HorizontalLayoutLocalizationController = LocalizationController;

}  // namespace korvel
