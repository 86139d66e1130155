/*
 * Compares the tutorial versions that the server offers with the stored ones, and downloads what
 * is out of date. Joining the zone asks for the versions once for each language. OnReply hands
 * each answer to a version handler, which requests the data if it is needed, and the data reply
 * ends in GetTutorialDataHandler, which stores it.
 */
#include "lobby/tutorials/tutorial_requests.h"

#include "core/statics.h"
#include "core/tutorials/game_tutorial_data.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

using namespace TutorialKeys;

// Each language's reply brings the version of the pages too, and missing pages are asked for only once in a login.
PerRun<bool> pagesAreRequested;

// A version that was never stored counts as older than any number, which is why the key is tested
// apart from its value.
bool IsNewer(int version, const std::string& versionKey) {
    return !Prefs().HasKey(versionKey) || Prefs().GetInt(versionKey) < version;
}

// The version is stored ahead of the data, so data that is absent counts as old.
void AwaitData(int version, const std::string& versionKey, const std::string& dataKey) {
    Prefs().DeleteKey(dataKey);
    Prefs().SetInt(versionKey, version);
}

// Versions arrive as text. A value of any other kind yields nothing, and OnReply then leaves that
// tutorial's stored data alone.
std::optional<int> ReadVersion(const realtime::Value& offered) {
    return offered.GetKind() == realtime::Kind::String ? platform::ParseInt(offered.AsString()) : std::nullopt;
}

void OnJoinZone(NetworkManager& network, const DataObject&) {
    *pagesAreRequested = false;
    for (const std::string_view language : {kPersian, kEnglish}) network.GetTutorialVersion(std::string(language));
}

void OnReply(NetworkManager& network, const DataObject& reply) {
    const std::string& cmd = reply.GetString("cmd");
    const std::string& language = reply.GetString("language");
    if (cmd == "GetVersion") {
        if (const auto text = ReadVersion(reply.Get("value_TextOnly"))) {
            network.GetXMLTutorialDataVersionHandler(*text, language);
        }
        if (const auto pages = ReadVersion(reply.Get("value_TextImage"))) {
            network.GetGameTutorialDataVersionHandler(*pages);
        }
    } else if (cmd == "GetData") {
        network.GetTutorialDataHandler(reply.GetString("value"), language, reply.GetString("tutorialType"));
    }
}

}  // namespace

void NetworkManager::GetTutorialVersion(const std::string& language) {
    SendRequest(CmdTutorialDataRequest, {{"cmd", "GetVersion"}, {"clientLanguage", language}});
}

void NetworkManager::GetTutorialData(const std::string& language) {
    SendRequest(CmdTutorialDataRequest,
                {{"cmd", "GetData"}, {"clientLanguage", language}, {"tutorialType", "TextOnly"}});
}

// Pages are chosen by region and the request names no language, which fits the single key that
// they are stored under.
void NetworkManager::GetGameTutorialData() {
    const std::string region = platform::EnumName(Statics->UserRegion());
    SendRequest(CmdTutorialDataRequest, {{"cmd", "GetData"}, {"tutorialType", "TextImage"}, {"region", region}});
}

void NetworkManager::GetXMLTutorialDataVersionHandler(int version, const std::string& tutorialLanguage) {
    const std::string versionKey = kTextVersion + tutorialLanguage, dataKey = kText + tutorialLanguage;
    // With version 7 both stored and offered, the texts are asked for again only if their data is
    // missing, as after a download that never arrived.
    if (!IsNewer(version, versionKey) && Prefs().HasKey(dataKey)) return;
    AwaitData(version, versionKey, dataKey);
    GetTutorialData(tutorialLanguage);
}

void NetworkManager::GetGameTutorialDataVersionHandler(int version) {
    // The replies for both languages lead here. The first stores the version and sets the flag, so
    // the second stops even though the pages are still on their way. A version newer than the
    // stored one is fetched whatever the flag says.
    if (!IsNewer(version, kPagesVersion) && (Prefs().HasKey(kPages) || *pagesAreRequested)) return;
    AwaitData(version, kPagesVersion, kPages);
    *pagesAreRequested = true;
    GetGameTutorialData();
}

void NetworkManager::GetTutorialDataHandler(const std::string& xmlData, const std::string& tutorialLanguage,
                                            std::string_view tutorialType) {
    // Any other type matches neither line, and nothing is stored.
    if (tutorialType == "TextOnly") Prefs().SetString(kText + tutorialLanguage, xmlData);
    if (tutorialType == "TextImage") Prefs().SetString(kPages, xmlData);
}

ReplyRoutes TutorialReplyRoutes() {
    return {{CmdJoinZoneResponse, OnJoinZone}, {CmdTutorialDataRequest, OnReply, Overlay::HideAfter}};
}

}  // namespace korvel
