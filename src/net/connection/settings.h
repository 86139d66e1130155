// Reads assets/settings/settings.json, and a user's file that is laid over it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/per_run.h"
#include "platform/local_files.h"
#include "platform/notifications.h"
#include "platform/record.h"

namespace korvel {

// The phone store's account of the build: the key that its billing checks, and the payload that comes back with every
// purchase of this game.
struct StoreAccount {
    std::string publicKey;
    std::string developerPayload;
    KORVEL_FIELDS(publicKey, developerPayload)
};

// How the desktop answers the game's request to show notifications, in the phone's place: "granted", "denied" or
// "deniedForever". Read with the settings.
inline PerRun<platform::NotificationPermission> notificationPermission;

// Whether the realtime and chat sockets may speak plain ws:// to a server that is not on this machine, which then reads
// the player's secret as it crosses the network. Read with the settings; the shipped ones say no.
inline PerRun<bool> plainWebSocketsToRemoteHosts;

struct StartOptions {
    bool chooseServerAtStart = false;
    std::map<std::string, std::string> assetCatalogue;
    StoreAccount store;
    // How the desktop's test ad networks behave: "admob=fail-load,deema=fail-show,adivery=fill".
    std::string testAds;
    // Registers the desktop's test network for the server's AdMob banner units; without it no native banner shows.
    bool testBanners = false;
    // The devices on which AdMob serves its test ads.
    std::vector<std::string> admobTestDeviceIds;
};

inline constexpr std::uint64_t kLargestSettingsFile = platform::CapOf(platform::LocalFile::Settings);

// Refuses a file larger than kLargestSettingsFile, having read no more than one byte beyond it.
std::string ReadSettingsFile(const std::string& path);

// Fills ServerConfig and AddressProviderCollection. Objects are merged key by key; anything else is replaced whole.
// Throws, with one line for the user, when the result is not valid.
StartOptions LoadSettings(std::string_view overlayJson);

}  // namespace korvel
