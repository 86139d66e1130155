/*
 * Answers "TutorialDataRequest" with the version numbers, the rules text or the picture pages,
 * depending on the command and the tutorial type.
 */
#include "standin/tutorials.h"

#include "standin/server.h"

namespace korvel::standin {
namespace {

// The same pages make the main menu's carousel (type 0) and the lesson before the first game (type 1).
std::string PagesOfBothTypes(const DataArray& pages) {
    DataArray all;
    for (const int type : {0, 1}) {
        for (const auto& page : pages) {
            DataObject copy = page.AsObject();
            // Ids run on across both types: three pages become 1 to 3 for type 0 and 4 to 6 for
            // type 1.
            all.emplace_back(copy.Put("id", static_cast<int>(all.size()) + 1).Put("type", type));
        }
    }
    return realtime::Value(std::move(all)).ToJson();
}

}  // namespace

void ServeTutorials(Server& server) {
    // Read once and copied into the handler, so a change to this file shows after a restart. The
    // rules text is asked for on each request.
    const auto tutorials = DataObject::FromJson(ReadDataFile("tutorials.json", server.WebAddress()));
    server.On("TutorialDataRequest", [tutorials](const Request& request) {
        const std::string& cmd = request.params.GetString("cmd");
        const std::string& type = request.params.GetString("tutorialType");
        // Whatever is not "en" counts as "fa", so the file name below has only two forms.
        const std::string language = request.params.GetString("clientLanguage") == "en" ? "en" : "fa";
        DataObject reply{{"cmd", cmd}, {"language", language}};
        if (cmd == "GetVersion") {
            reply.Put("value_TextOnly", std::to_string(tutorials.GetInt("textVersion")));
            reply.Put("value_TextImage", std::to_string(tutorials.GetInt("pagesVersion")));
        } else {
            reply.Put("tutorialType", type);
            reply.Put("value", type == "TextOnly" ? ReadDataFile("rules." + language + ".xml")
                                                  : PagesOfBothTypes(tutorials.GetArray("pages")));
        }
        request.Reply(std::move(reply));
    });
}

}  // namespace korvel::standin
