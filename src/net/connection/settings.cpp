/*
 * Turns the shipped JSON and an optional overlay into typed settings, and hands them to the
 * per-run instances, Statics and the returned StartOptions. LoadSettings merges the two texts
 * first and converts afterwards, so the checks see the final values whichever text they came from.
 * The helpers throw JsonError, each level puts its own key in front of the message, and
 * LoadSettings turns the result into one runtime_error. It has to run before the address lookup,
 * which reads the provider lists filled here.
 */
#include "net/connection/settings.h"

#include <fmt/core.h>

#include "core/statics.h"
#include "net/connection/address_providers.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace korvel {
namespace {

using platform::FromJsonValue;
using platform::Json;
using platform::JsonError;

// The defaults describe a value before reading. Every field listed in KORVEL_FIELDS is a top-level
// key of the file, so a new setting needs the field, its entry there and a key in the shipped
// file, or an overlay that names it is rejected.
struct Settings {
    bool chooseServerAtStart = false;
    std::string domainToCheckInternetConnection;
    ServerType serverType = ServerType::ProductionServer;
    ServerConfig serverConfig;
    // Kept as raw JSON, because the "type" key of an entry decides which provider struct it is
    // read into.
    std::vector<Json> productionServerResolvers, testServerResolvers, localServerResolvers;
    std::vector<ServerConnectionData> testServerConnectionData;
    std::map<std::string, std::string> assetCatalogue;
    StoreAccount store;
    platform::NotificationPermission notificationPermission = platform::NotificationPermission::granted;
    std::string testAds;
    bool testBanners = false;
    std::vector<std::string> admobTestDeviceIds;
    bool plainWebSocketsToRemoteHosts = false;

    KORVEL_FIELDS(chooseServerAtStart, domainToCheckInternetConnection, serverType, serverConfig,
                  productionServerResolvers, testServerResolvers, localServerResolvers, testServerConnectionData,
                  assetCatalogue, store, notificationPermission, testAds, testBanners, admobTestDeviceIds,
                  plainWebSocketsToRemoteHosts)
};

// The shipped file names every setting, so any other key is a slip that would otherwise pass unnoticed.
Json LayOver(Json base, const Json& overlay) {
    for (const auto& [key, value] : overlay.AsObject()) {
        const Json* shipped = base.Find(key);
        if (!shipped) throw JsonError(fmt::format("there is no setting \"{}\"", key));
        // Two objects merge, anything else replaces. Over a store of publicKey "a" and
        // developerPayload "b", an overlay with only publicKey "c" gives "c" and "b"; a resolver
        // list in the overlay replaces the shipped list entirely. The key check applies at each
        // merged level, so an overlay cannot add entries to assetCatalogue either, only change
        // shipped ones.
        base.Set(key, shipped->IsObject() && value.IsObject() ? LayOver(*shipped, value) : value);
    }
    return base;
}

// The file's own names lead the way to a bad value, as the record reader does for a bad kind.
void CheckPort(std::string_view key, int port, bool mayBeNone = false) {
    // Zero passes only where the caller allows a port to be left out; -1 and 65536 fail
    // everywhere.
    if ((port == 0 && mayBeNone) || (port >= 1 && port <= 65535)) return;
    throw JsonError(fmt::format("{}: Expected a port from 1 to 65535, not {}", key, port));
}

void CheckAddress(std::string_view key, const std::string& address) {
    if (platform::IsBlank(address)) throw JsonError(fmt::format("{}: Expected an address, not an empty text", key));
}

void Check(const BuildTimeAddressProvider& provider) {
    CheckAddress("IP", provider.IP);
    CheckPort("Port", provider.Port);
}

void Check(const WebProvider& provider) {
    CheckAddress("ResolverAddress", provider.ResolverAddress);
    // With 0 tries, Resolve would skip its loop and never ask the page; the upper limit bounds the
    // wait at the loading screen.
    if (provider.TryCount < 1 || provider.TryCount > WebProvider::kMostTries) {
        throw JsonError(
            fmt::format("TryCount: Expected from 1 to {}, not {}", WebProvider::kMostTries, provider.TryCount));
    }
}

void Check(const SolitaireModeProvider& provider) {
    CheckAddress("flagAddress", provider.flagAddress);
}

// The coordinator's address is the lookup's to fill in; the test server's second port may be left out.
void Check(const ServerConfig& config) {
    CheckPort("testPort", config.testPort, true);
    CheckAddress("testServerIp", config.testServerIp);
}

void Check(const ServerConnectionData& preset) {
    CheckAddress("address", preset.address);
    CheckPort("port", preset.port);
}

// "localServerResolvers: 2: Port: ...", counted from 1 as the file's reader counts.
template <class Read>
auto InEntry(std::string_view list, std::size_t index, Read read) try {
    return read();
} catch (const JsonError& error) {
    // Only JsonError gains the list's name and the position; other exceptions pass through
    // unchanged.
    throw JsonError(fmt::format("{}: {}: {}", list, index + 1, error.what()));
}

// Tries the provider types one by one: if the entry's "type" equals the TypeName of the first, it
// is read as that, otherwise the call recurses with the rest. A new provider needs a Check
// overload and a place in the list in ReadProviders.
template <class Provider, class... Others>
std::shared_ptr<const IAddressProvider> ReadProvider(const Json& entry) {
    if (entry["type"] == Json(Provider().TypeName())) {
        auto provider = std::make_shared<Provider>(FromJsonValue<Provider>(entry));
        // Checked while the concrete type is still known, as the overload is chosen by it.
        Check(*provider);
        return provider;
    }
    // The constexpr test ends the recursion: with no types left, a further call could not be
    // compiled.
    if constexpr (sizeof...(Others) > 0) return ReadProvider<Others...>(entry);
    throw JsonError("there is no address provider of the type " + entry["type"].Dump());
}

// Keeps the order of the file, which is the order in which the lookup asks. One bad entry rejects
// the whole list.
AddressProviders ReadProviders(std::string_view list, const std::vector<Json>& entries) {
    AddressProviders providers;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        providers.push_back(InEntry(list, i, [&] {
            return ReadProvider<BuildTimeAddressProvider, WebProvider, SolitaireModeProvider>(entries[i]);
        }));
    }
    return providers;
}

}  // namespace

StartOptions LoadSettings(std::string_view overlayJson) try {
    Json json = Json::Parse(platform::ReadAsset("assets/settings/settings.json"));
    // A blank overlay leaves the shipped settings as they are, instead of being parsed as JSON.
    if (!platform::IsBlank(overlayJson)) json = LayOver(std::move(json), Json::Parse(overlayJson));
    const auto settings = FromJsonValue<Settings>(json);
    // Relies on ProductionServer being the first enumerator and LocalServer the last; a type added
    // outside that range would be rejected here. _resolvers throws for a type that it does not
    // know, so it is better stopped at the start.
    if (settings.serverType < ServerType::ProductionServer || settings.serverType > ServerType::LocalServer) {
        throw JsonError("there is no server type " + platform::EnumName(settings.serverType));
    }
    try {
        Check(settings.serverConfig);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("serverConfig: {}", error.what()));
    }
    // The index names the entry in the message: a blank address in the first preset gives
    // "testServerConnectionData: 1: address: ...".
    for (std::size_t i = 0; i < settings.testServerConnectionData.size(); ++i) {
        InEntry("testServerConnectionData", i, [&] { Check(settings.testServerConnectionData[i]); });
    }

    *ServerConfig::instance = settings.serverConfig;
    *AddressProviderCollection::instance = {
        .serverType = settings.serverType,
        ._productionServerResolvers_android =
            ReadProviders("productionServerResolvers", settings.productionServerResolvers),
        ._testServerResolvers = ReadProviders("testServerResolvers", settings.testServerResolvers),
        ._localServerResolvers = ReadProviders("localServerResolvers", settings.localServerResolvers),
        ._testServerConnectionData = settings.testServerConnectionData,
    };
    Statics->DomainToCheckInternetConnection = settings.domainToCheckInternetConnection;
    *notificationPermission = settings.notificationPermission;
    *plainWebSocketsToRemoteHosts = settings.plainWebSocketsToRemoteHosts;
    if (settings.plainWebSocketsToRemoteHosts) {
        Log::Warning("plainWebSocketsToRemoteHosts: the connection to a server elsewhere is not encrypted");
    }
    // These values have no per-run instance here, so the caller must pass them on.
    return {.chooseServerAtStart = settings.chooseServerAtStart,
            .assetCatalogue = settings.assetCatalogue,
            .store = settings.store,
            .testAds = settings.testAds,
            .testBanners = settings.testBanners,
            .admobTestDeviceIds = settings.admobTestDeviceIds};
} catch (const JsonError& error) {
    // The prefixes add up to one line: a Port of 0 in the second local resolver reads "the
    // settings are not valid: localServerResolvers: 2: Port: Expected a port from 1 to 65535, not
    // 0".
    throw std::runtime_error(fmt::format("the settings are not valid: {}", error.what()));
}

std::string ReadSettingsFile(const std::string& path) {
    // The settings are a page of text; anything much larger is another file, and parsing it would cost ten times its
    // size in memory.
    // Read with a limit, as a pipe or a device has no size to ask first.
    std::string content = platform::ReadFile(path, kLargestSettingsFile + 1);
    // The one extra byte tells a full file from an oversized one: content of exactly the limit is
    // accepted, while a longer file is cut at limit + 1 and refused.
    if (content.size() > kLargestSettingsFile) {
        throw std::runtime_error(fmt::format("the settings file {} is larger than {} KB, so it cannot be the settings",
                                             path, kLargestSettingsFile / 1024));
    }
    return content;
}

}  // namespace korvel
