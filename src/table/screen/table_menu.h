// The table's menu (TableMenu.qml): the music switch and the way out.
#pragma once

#include "engine/widgets.h"

namespace korvel {

class TableMenu : public Component {
public:
    bool IsOpen() const { return node().Get<bool>("isMenuOpened"); }
    void Close() { node().Set("isMenuOpened", false); }

    Event<>& LeaveClicked() const { return _leave.Clicked(); }

private:
    void Awake() override;
    void OnBtnMenu_Click();
    void OnBtnMusic_Click();
    void ShowMusicState();

    Button _menuButton = Find("menuButton"), _outside = Find("outside");
    Button _music = Find("music"), _leave = Find("leave");
};

}  // namespace korvel
