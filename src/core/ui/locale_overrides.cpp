/*
 * Remembers at wake the value of each property that a config names, for whatever locale, and
 * rewrites all of them when the language changes or the widget is enabled. Properties outside that
 * remembered set are never touched.
 */
#include "core/ui/locale_overrides.h"

#include "engine/localization.h"

namespace korvel {

void LocalizationController::Awake() {
    for (const auto* container : {&_configs, &_globalConfigContainer}) {
        for (const auto& [locale, config] : *container) {
            for (const auto& [property, value] : config) {
                // The config's value serves only to pick the type T with which the node's property
                // is read.
                const auto read = [&]<class T>(const T&) -> Node::Property { return node().Get<T>(property.c_str()); };
                _initialConfig.emplace(property, std::visit(read, value));
            }
        }
    }
    Strings().Changed.Add(*this, [this] { OnLanguageChanged(Strings().Locale()); });
}

void LocalizationController::OnEnable() {
    OnLanguageChanged(Strings().Locale());
}

void LocalizationController::OnLanguageChanged(std::string_view locale) {
    for (const auto& [property, woken] : _initialConfig) {
        node().Set(property.c_str(), GetValueFromConfigs(locale, property));
    }
}

const Node::Property& LocalizationController::GetValueFromConfigs(std::string_view locale,
                                                                  const std::string& property) const {
    for (const auto* container : {&_configs, &_globalConfigContainer}) {
        const auto config = container->find(locale);
        if (config != container->end() && config->second.contains(property)) return config->second.at(property);
    }
    // No config for this locale names the property. The caller passes keys of _initialConfig, so
    // the lookup succeeds.
    return _initialConfig.at(property);
}

}  // namespace korvel
