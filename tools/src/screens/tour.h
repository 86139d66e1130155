// A walk through the client that takes pictures on its way. tools/screens says where they go, in SCREENS_DIR, and in
// which language and size they are, in SCREENS_VIEW ("fa 540 960").
#pragma once

#include <gtest/gtest.h>

#include "support/journeys.h"

namespace korvel {

class Tour : public testing::Test, protected Game {
public:
    // After all tours have run, fails for each scene and dialog that none of them pictured.
    static void TearDownTestSuite();

protected:
    Tour();

    // Waits for a scene or widget, lets it settle, and saves it as "league" or "update-dialog-required". A fault of
    // layout fails the tour, which still goes on.
    void Picture(const std::string& subject, std::string_view variant = {}, Seconds settling = 0.3s);
    // Copies the client's data folder beside the pictures. Of the views that run side by side, only one does.
    void KeepDataFolder();

    // To the main menu, as a player with a name, a face and some history.
    void ArriveAsRegular(const std::function<void(standin::Account&)>& edit = {});
    standin::Account& OwnAccount();
    void Relaunch();
    void TapWhenReady(std::string_view widget);
    static std::string InLanguage(std::string persian, std::string english);
};

}  // namespace korvel
