// A bar of tabs, each of which shows its page.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/widgets.h"

namespace korvel {

// The toggles are `Tab`s of one `Tabs` of the kit, which keeps them exclusive and colours their titles.
class TabManager : public Component {
public:
    struct Tab {
        Toggle toggle;
        Ref<Node> page;
        std::function<void()> onTabClick;  // called when the tab turns on, and when it turns off
    };

    explicit TabManager(std::vector<Tab> tabs, int defaultTabIndex = 0)
        : _tabs(std::move(tabs)), _defaultTabIndex(defaultTabIndex) {}

    void InitializeDefaultTab();

private:
    void Awake() override;
    static void OnTabToggled(const Tab& tab, bool isOn);

    const std::vector<Tab> _tabs;
    int _defaultTabIndex;
};

}  // namespace korvel
