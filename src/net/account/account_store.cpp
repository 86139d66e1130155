/*
 * Keeps the device's account, with the password in the platform's credential store and the rest
 * among the preferences. Id and password have separate keys for the production server and for
 * other servers; the name, the rename flag and the social ids share one set of keys. Reading can
 * also write, since it moves a password found among the preferences to the credential store.
 */
#include "engine/application.h"
#include "net/account/account_manager.h"
#include "net/connection/address_providers.h"
#include "platform/files.h"

namespace korvel {
namespace {

struct KeySet {
    const char* id;
    const char* password;
};

constexpr KeySet kProductionKeys{"id", "password"};
constexpr KeySet kTestKeys{"idTest", "passwordTest"};

// Earlier versions kept the password among the preferences.
std::string ReadPassword(const char* key) {
    std::string password = Platform().credentials->Read(key);
    if (!Prefs().HasKey(key)) return password;
    // A password already in the credential store wins, and the old one only fills a gap. The old
    // entry is deleted after the copy is written, so if Write throws, it is still there for the
    // next read.
    if (password.empty()) {
        password = Prefs().GetString(key);
        Platform().credentials->Write(key, password);
    }
    Prefs().DeleteKey(key);
    Prefs().Save();
    return password;
}

}  // namespace

Account AccountManager::ReadAccountData(bool testAccount) {
    // Here the caller picks the keys, while SaveSignupData goes by the server type. The two must
    // agree, or a saved account is not found again.
    const KeySet& keys = testAccount ? kTestKeys : kProductionKeys;
    return {.id = Prefs().GetString(keys.id),
            .password = ReadPassword(keys.password),
            .shouldChangeName = Prefs().GetInt("shouldChangeName") != 0,
            .name = Prefs().GetString("name"),
            .googleIdentifier = Prefs().GetString("gid"),
            .appleIdentifier = Prefs().GetString("appleId")};
}

void AccountManager::SaveSignupData(const Account& data) {
    const bool isProduction = AddressProviderCollection::instance->serverType == ServerType::ProductionServer;
    const KeySet& keys = isProduction ? kProductionKeys : kTestKeys;
    // The password goes first: an id without one could never log in, and would hide the account panel.
    Platform().credentials->Write(keys.password, data.password);
    Prefs().SetString(keys.id, data.id);
    Prefs().SetString("name", data.name);
    Prefs().SetInt("shouldChangeName", data.shouldChangeName);
    Prefs().SetString("gid", data.googleIdentifier);
    Prefs().SetString("appleId", data.appleIdentifier);
    // A failed write becomes an exception, so the caller cannot go on as if the account were
    // stored.
    if (!Prefs().SaveNow()) throw platform::FileError("The account could not be written among the preferences");
}

void AccountManager::WipeStoredData() {
    Prefs().DeleteAll();
    Prefs().Save();
    // The credential store is apart from the preferences, so DeleteAll does not reach the
    // passwords. Both keys are cleared, whichever server is in use.
    for (const KeySet& keys : {kProductionKeys, kTestKeys}) Platform().credentials->Delete(keys.password);
}

bool AccountManager::AlreadyLinkedSocialId() {
    return Prefs().GetInt("socialLinked") != 0;
}

void AccountManager::MarkSocialLinked() {
    Prefs().SetInt("socialLinked", 1);
}

}  // namespace korvel
