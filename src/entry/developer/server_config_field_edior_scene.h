// The scene in which a tester chooses the servers for this run. The setting "chooseServerAtStart" puts it before the
// loading scene.
#pragma once

#include <array>
#include <string>

#include "engine/widgets.h"

namespace korvel {

class ServerConfigFieldEdiorScene : public Component {
private:
    // As the preference "serverLocation" holds it.
    enum Location { kNative = 1, kNonNative, kCustom };
    // Address, port, coordinator zone and game zone.
    using TestServer = std::array<std::string, 4>;

    static TestServer ConfiguredTestServer();
    static TestServer TestServerAt(Location location);

    void Awake() override;
    void UpdateServerLocationActivation(Location location);
    void OnClickResetTestServerConfigValues();
    void ContinueGameLoading(bool isPrefsClear);
    void UpdateServerConfigValues(int testPort);
    void ShowTestServer(const TestServer& server);
    void SaveTestServer() const;

    // In the order of ServerType, of Location and of TestServer.
    std::array<Toggle, 3> _serverTypes{Find("isProduction"), Find("isAdmin"), Find("useLocalServer")};
    std::array<Toggle, 3> _locations{Find("serverLocationNative"), Find("serverLocationNonNative"),
                                     Find("serverLocationCustom")};
    std::array<Input, 4> _testFields{Find("testIp"), Find("testPort"), Find("testCoordinatorZone"),
                                     Find("testGameZone")};
    Toggle autoPlayGame = Find("autoPlayGame");
    Location _location = kCustom;
};

}  // namespace korvel
