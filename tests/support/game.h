// The driver on the whole client: real screens, on virtual time, against a stand-in server in the same process.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/client.h"
#include "platform/memory_network.h"
#include "standin/server.h"
#include "support/driver.h"
#include "support/fake_services.h"
#include "support/scripted_ads.h"
#include "support/wiretap.h"

namespace korvel {

struct GameOptions {
    std::uint32_t seed = 1;
    int width = 540, height = 960;
    std::string settingsJson;
    platform::Os platform = platform::Os::Android;
    std::string folder;  // for the devices' data; without one, a temporary folder
    bool launch = true;
    // A window that shows, under a display, in place of pictures drawn offscreen: the web engine draws only into one.
    bool window = false;
    bool chatOverSocket = true;  // the stand-in's choice
    int androidApiLevel = 33;
};

class Game : public Driver {
public:
    explicit Game(GameOptions options = {});
    ~Game() override;

    // Each device keeps its files, preferences and credentials from one launch to the next.
    void Launch(const std::string& device = "phone");
    void Close();
    void Restart();

    void StartServer();
    void StopServer() { _server.reset(); }

    GameOptions& Options() { return _options; }
    platform::MemoryNetwork& Network() { return _network; }
    Wiretap& Wire() { return _wire; }
    TextWiretap& ChatWire() { return _chatWire; }
    standin::Server& Server() { return *_server; }
    platform::FakeServices& Fakes() { return *_fakes; }
    // The ad networks' callbacks run as the world advances, unless a test stops them.
    ScriptedAdNetworks& Ads() { return _ads; }
    Engine& GetEngine() override { return _client->GetEngine(); }
    std::string DataFolder() const;

protected:
    virtual platform::HttpResponse AnswerHttp(const platform::HttpRequest& request);
    void AdvanceWorld(Seconds time) override;

private:
    std::chrono::milliseconds UnixTime() const;

    GameOptions _options;
    std::string _folder, _device;
    std::map<std::string, std::map<std::string, std::string>> _credentialsByDevice;
    platform::MemoryNetwork _network;
    Wiretap _wire{_network};
    TextWiretap _chatWire{_network};
    std::optional<standin::Server> _server;
    std::optional<platform::FakeServices> _fakes;
    ScriptedAdNetworks _ads;
    std::optional<Client> _client;
};

}  // namespace korvel
