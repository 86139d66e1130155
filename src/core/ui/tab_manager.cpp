/*
 * Ties each toggle to its page and callback. Waking subscribes to the toggles, then selects the
 * default tab and sets every page to match.
 */
#include "core/ui/tab_manager.h"

#include <algorithm>

#include "core/sound/base_sound_manager.h"

namespace korvel {

void TabManager::Awake() {
    // Holding a reference to the tab is sound because _tabs is const and its elements never move.
    for (const Tab& tab : _tabs) tab.toggle.OnChange(*this, [&tab](bool isOn) { OnTabToggled(tab, isOn); });
    InitializeDefaultTab();
}

void TabManager::InitializeDefaultTab() {
    if (_tabs.empty()) return;
    // With three tabs, 7 picks the last and -1 the first.
    const Tab& chosen = _tabs.at(std::clamp(_defaultTabIndex, 0, static_cast<int>(_tabs.size()) - 1));
    for (const Tab& tab : _tabs) {
        const bool selected = &tab == &chosen;
        tab.toggle.SetOn(selected);
        if (tab.page) tab.page->SetActive(selected);
        if (selected && tab.onTabClick) tab.onTabClick();
    }
}

void TabManager::OnTabToggled(const Tab& tab, bool isOn) {
    if (tab.page) tab.page->SetActive(isOn);
    if (tab.onTabClick) tab.onTabClick();
    if (isOn) BaseSoundManager::PlaySimpleClickSound();
}

}  // namespace korvel
