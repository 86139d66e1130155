#include "entry/developer/server_config_field_edior_scene.h"

#include <algorithm>

#include "core/scene_names.h"
#include "core/shell/toast_helper.h"
#include "core/util/text_utility.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "engine/scenes.h"
#include "net/account/account_manager.h"
#include "net/connection/address_providers.h"
#include "platform/text.h"

namespace korvel {
namespace {

constexpr std::array kTestServerKeys{"testServerIp", "testServerPort", "testCoordinatorZone", "testGameZone"};

// The fields that only mirror a setting, by the name of their widget.
constexpr std::pair<const char*, std::string ServerConfig::*> kZoneFields[] = {
    {"coordinatorZone", &ServerConfig::coordinatorZone},
    {"gameZone", &ServerConfig::gameZone},
    {"localCoordinatorZone", &ServerConfig::localCoordinatorZone},
    {"localGameZone", &ServerConfig::localGameZone},
};

}  // namespace

void ServerConfigFieldEdiorScene::Awake() {
    Text(Find("buildVersion")).SetText(VersionLine());
    autoPlayGame.SetOn(Prefs().GetInt("AutoGame") == 1);
    _serverTypes.at(static_cast<int>(AddressProviderCollection::instance->serverType)).SetOn(true);
    for (const auto& [name, field] : kZoneFields) Input(Find(name)).SetText((*ServerConfig::instance).*field);

    const int lastLocation = Prefs().GetInt("serverLocation", kCustom);
    ShowTestServer(TestServerAt(kCustom));
    for (const Location location : {kNative, kNonNative, kCustom}) {
        const Toggle& tab = _locations.at(location - kNative);
        const auto& presets = AddressProviderCollection::instance->_testServerConnectionData;
        const bool exists = location == kCustom || std::ranges::count(presets, ServerLocation(location - kNative),
                                                                      &ServerConnectionData::location) > 0;
        tab->SetInteractable(exists);
        tab.OnToggle(*this, [this, location](bool) { UpdateServerLocationActivation(location); });
        if (exists && location == lastLocation) UpdateServerLocationActivation(location);
    }
    _locations.at(_location - kNative).SetOn(true);

    Button(Find("resetTestServer")).OnClick(*this, &ServerConfigFieldEdiorScene::OnClickResetTestServerConfigValues);
    Button(Find("continue")).OnClick(*this, [this] { ContinueGameLoading(false); });
    Button(Find("wipeAndContinue")).OnClick(*this, [this] { ContinueGameLoading(true); });
}

ServerConfigFieldEdiorScene::TestServer ServerConfigFieldEdiorScene::ConfiguredTestServer() {
    const ServerConfig& config = *ServerConfig::instance;
    return {config.testServerIp, std::to_string(config.testPort), config.testCoordinatorZone, config.testGameZone};
}

ServerConfigFieldEdiorScene::TestServer ServerConfigFieldEdiorScene::TestServerAt(Location location) {
    if (location != kCustom) {
        const auto& preset =
            AddressProviderCollection::instance->GetTestServerConnectionData(ServerLocation(location - kNative));
        return {preset.address, std::to_string(preset.port), preset.coordinatorZoneName, preset.gameZoneName};
    }
    TestServer server = ConfiguredTestServer();
    for (std::size_t i = 0; i < server.size(); ++i) server[i] = Prefs().GetString(kTestServerKeys[i], server[i]);
    return server;
}

void ServerConfigFieldEdiorScene::UpdateServerLocationActivation(Location location) {
    _location = location;
    Prefs().SetInt("serverLocation", location);
    ShowTestServer(TestServerAt(location));
    Find("testFields")->SetInteractable(location == kCustom);
}

void ServerConfigFieldEdiorScene::OnClickResetTestServerConfigValues() {
    ShowTestServer(ConfiguredTestServer());
    SaveTestServer();
}

void ServerConfigFieldEdiorScene::ContinueGameLoading(bool isPrefsClear) {
    const auto port = platform::ParseInt(NumberCharacterConverter::ConvertToEnglishNumbers(_testFields[1].GetText()));
    if (!port || *port > 65535) return ToastHelper::ShowToast(Strings().Get("server_choice", "bad_port"));

    if (isPrefsClear) AccountManager::WipeStoredData();
    UpdateServerConfigValues(*port);
    node().SetInteractable(false);
    Scenes().LoadAsync(SceneNames::Loading);
}

void ServerConfigFieldEdiorScene::UpdateServerConfigValues(int testPort) {
    ServerConfig& config = *ServerConfig::instance;
    for (const auto& [name, field] : kZoneFields) config.*field = Input(Find(name)).GetText();
    config.testServerIp = _testFields[0].GetText();
    config.testPort = testPort;
    config.testCoordinatorZone = _testFields[2].GetText();
    config.testGameZone = _testFields[3].GetText();

    AddressProviderCollection& addressProviderCollection = *AddressProviderCollection::instance;
    addressProviderCollection.serverType =
        ServerType(std::ranges::find_if(_serverTypes, &Toggle::IsOn) - _serverTypes.begin());
    addressProviderCollection._testServerResolvers.clear();
    if (addressProviderCollection.serverType == ServerType::DevelopmentServer) {
        const auto provider = std::make_shared<BuildTimeAddressProvider>();
        provider->IP = config.testServerIp;
        provider->Port = testPort;
        addressProviderCollection._testServerResolvers.push_back(provider);
        SaveTestServer();
        Prefs().SetInt("serverLocation", _location);
    }
    Prefs().SetInt("AutoGame", autoPlayGame.IsOn());
}

void ServerConfigFieldEdiorScene::ShowTestServer(const TestServer& server) {
    for (std::size_t i = 0; i < server.size(); ++i) _testFields[i].SetText(server[i]);
}

void ServerConfigFieldEdiorScene::SaveTestServer() const {
    for (std::size_t i = 0; i < _testFields.size(); ++i)
        Prefs().SetString(kTestServerKeys[i], _testFields[i].GetText());
}

}  // namespace korvel
