#include "standin/tutorials.h"

#include "standin/server.h"

namespace korvel::standin {

void ServeTutorials(Server& server) {
    const auto tutorials = DataObject::FromJson(ReadDataFile("tutorials.json", server.WebAddress()));
    server.On("TutorialDataRequest", [tutorials](const Request& request) {
        const std::string& cmd = request.params.GetString("cmd");
        const std::string& type = request.params.GetString("tutorialType");
        const std::string language = request.params.GetString("clientLanguage") == "en" ? "en" : "fa";
        DataObject reply{{"cmd", cmd}, {"language", language}};
        if (cmd == "GetVersion") {
            reply.Put("value_TextOnly", std::to_string(tutorials.GetInt("textVersion")));
            reply.Put("value_TextImage", std::to_string(tutorials.GetInt("pagesVersion")));
        } else {
            reply.Put("tutorialType", type);
            reply.Put("value", type == "TextOnly" ? ReadDataFile("rules." + language + ".xml")
                                                  : tutorials.Get("pages").ToJson());
        }
        request.Reply(std::move(reply));
    });
}

}  // namespace korvel::standin
