#include "net/connection/settings.h"

#include <fmt/core.h>

#include "core/statics.h"
#include "net/connection/address_providers.h"
#include "platform/assets.h"
#include "platform/text.h"

namespace korvel {
namespace {

using platform::FromJsonValue;
using platform::Json;
using platform::JsonError;

struct Settings {
    bool chooseServerAtStart = false;
    std::string domainToCheckInternetConnection;
    ServerType serverType = ServerType::ProductionServer;
    ServerConfig serverConfig;
    std::vector<Json> productionServerResolvers, testServerResolvers, localServerResolvers;
    std::vector<ServerConnectionData> testServerConnectionData;
    std::map<std::string, std::string> assetCatalogue;

    KORVEL_FIELDS(chooseServerAtStart, domainToCheckInternetConnection, serverType, serverConfig,
                  productionServerResolvers, testServerResolvers, localServerResolvers, testServerConnectionData,
                  assetCatalogue)
};

// The shipped file names every setting, so any other key is a slip that would otherwise pass unnoticed.
Json LayOver(Json base, const Json& overlay) {
    for (const auto& [key, value] : overlay.AsObject()) {
        const Json* shipped = base.Find(key);
        if (!shipped) throw JsonError(fmt::format("there is no setting \"{}\"", key));
        base.Set(key, shipped->IsObject() && value.IsObject() ? LayOver(*shipped, value) : value);
    }
    return base;
}

template <class Provider, class... Others>
std::shared_ptr<const IAddressProvider> ReadProvider(const Json& entry) {
    if (entry["type"] == Json(Provider().TypeName())) return std::make_shared<Provider>(FromJsonValue<Provider>(entry));
    if constexpr (sizeof...(Others) > 0) return ReadProvider<Others...>(entry);
    throw JsonError("there is no address provider of the type " + entry["type"].Dump());
}

AddressProviders ReadProviders(const std::vector<Json>& entries) {
    AddressProviders providers;
    for (const Json& entry : entries) {
        providers.push_back(ReadProvider<BuildTimeAddressProvider, WebProvider, SolitaireModeProvider>(entry));
    }
    return providers;
}

}  // namespace

StartOptions LoadSettings(std::string_view overlayJson) try {
    Json json = Json::Parse(platform::ReadAsset("assets/settings/settings.json"));
    if (!platform::IsBlank(overlayJson)) json = LayOver(std::move(json), Json::Parse(overlayJson));
    const auto settings = FromJsonValue<Settings>(json);
    if (settings.serverType < ServerType::ProductionServer || settings.serverType > ServerType::LocalServer) {
        throw JsonError("there is no server type " + platform::EnumName(settings.serverType));
    }

    *ServerConfig::instance = settings.serverConfig;
    *AddressProviderCollection::instance = {
        .serverType = settings.serverType,
        ._productionServerResolvers_android = ReadProviders(settings.productionServerResolvers),
        ._testServerResolvers = ReadProviders(settings.testServerResolvers),
        ._localServerResolvers = ReadProviders(settings.localServerResolvers),
        ._testServerConnectionData = settings.testServerConnectionData,
    };
    Statics->DomainToCheckInternetConnection = settings.domainToCheckInternetConnection;
    return {.chooseServerAtStart = settings.chooseServerAtStart, .assetCatalogue = settings.assetCatalogue};
} catch (const JsonError& error) {
    throw std::runtime_error(fmt::format("the settings are not valid: {}", error.what()));
}

}  // namespace korvel
