#include "lobby/tutorials/tutorial_requests.h"

#include "core/statics.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "lobby/tutorials/game_tutorial_data.h"
#include "net/network_manager.h"
#include "platform/text.h"

namespace korvel {
namespace {

constexpr char kCommand[] = "TutorialDataRequest";

// Each language's reply brings the version of the pages too, and one request for a login is enough.
PerRun<bool> pagesAreRequested;

void GetTutorialVersion(NetworkManager& network, std::string_view language) {
    network.SendRequest(kCommand, {{"cmd", "GetVersion"}, {"clientLanguage", std::string(language)}});
}

void GetTutorialData(NetworkManager& network, const std::string& language) {
    network.SendRequest(kCommand, {{"cmd", "GetData"}, {"clientLanguage", language}, {"tutorialType", "TextOnly"}});
}

void GetGameTutorialData(NetworkManager& network) {
    const std::string region = platform::EnumName(Statics->UserRegion());
    network.SendRequest(kCommand, {{"cmd", "GetData"}, {"tutorialType", "TextImage"}, {"region", region}});
}

void OnJoinZone(NetworkManager& network, const DataObject&) {
    *pagesAreRequested = false;
    for (const std::string_view language : {kPersian, kEnglish}) GetTutorialVersion(network, language);
}

// Drops data that is older than the reply's version, and tells whether it must be fetched. The version is stored ahead
// of the data, so data that is absent counts as old.
bool TakeVersion(const realtime::Value& offered, const std::string& versionKey, const std::string& dataKey) {
    const auto version =
        offered.GetKind() == realtime::Kind::String ? platform::ParseInt(offered.AsString()) : std::nullopt;
    if (!version) return false;
    if (Prefs().HasKey(versionKey) && Prefs().HasKey(dataKey) && Prefs().GetInt(versionKey) >= *version) return false;
    Prefs().DeleteKey(dataKey);
    Prefs().SetInt(versionKey, *version);
    return true;
}

void OnVersions(NetworkManager& network, const DataObject& reply) {
    using namespace TutorialKeys;
    const std::string& language = reply.GetString("language");
    if (TakeVersion(reply.Get("value_TextOnly"), kTextVersion + language, kText + language)) {
        GetTutorialData(network, language);
    }
    if (!*pagesAreRequested && TakeVersion(reply.Get("value_TextImage"), kPagesVersion, kPages)) {
        *pagesAreRequested = true;
        GetGameTutorialData(network);
    }
}

void GetTutorialDataHandler(const DataObject& reply) {
    const std::string& type = reply.GetString("tutorialType");
    const std::string& value = reply.GetString("value");
    if (type == "TextOnly") Prefs().SetString(TutorialKeys::kText + reply.GetString("language"), value);
    if (type == "TextImage") Prefs().SetString(TutorialKeys::kPages, value);
}

void OnReply(NetworkManager& network, const DataObject& reply) {
    const std::string& cmd = reply.GetString("cmd");
    if (cmd == "GetVersion") OnVersions(network, reply);
    if (cmd == "GetData") GetTutorialDataHandler(reply);
}

}  // namespace

ReplyRoutes TutorialReplyRoutes() {
    return {{"JoinZoneReceiveData", OnJoinZone}, {kCommand, OnReply, Overlay::HideAfter}};
}

}  // namespace korvel
