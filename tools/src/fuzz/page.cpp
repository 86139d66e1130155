// The stand-in's payment page under hostile queries and forms: whatever comes in, nothing of it becomes markup, and a
// form's token answers once.

#include <regex>

#include "platform/memory_network.h"
#include "standin/payments.h"
#include "standin/server.h"
#include "target.h"

namespace korvel::fuzz {
namespace {

// The page's own markup, which is all the markup it may hold.
constexpr std::string_view kOwnTags[] = {"<!DOCTYPE html>",
                                         "<html>",
                                         "</html>",
                                         "<head>",
                                         "</head>",
                                         "<meta charset=\"utf-8\">",
                                         "<title>",
                                         "</title>",
                                         "<body>",
                                         "</body>",
                                         "<h1>",
                                         "</h1>",
                                         "<p>",
                                         "</p>",
                                         "<strong>",
                                         "</strong>",
                                         "<form method=\"post\" action=\"PaymentRequest.php\">",
                                         "</form>",
                                         "<input type=\"hidden\" name=\"token\" value=\"",
                                         "<input type=\"hidden\" name=\"action\" value=\"",
                                         "<button type=\"submit\">",
                                         "</button>"};

std::string WithoutOwnTags(std::string body) {
    for (const std::string_view tag : kOwnTags) {
        for (auto at = body.find(tag); at != std::string::npos; at = body.find(tag, at)) body.erase(at, tag.size());
    }
    return body;
}

}  // namespace

// The first byte picks GET or POST; the rest is the query or the form. "TOKEN" stands for the last token offered.
std::vector<std::string> Seeds() {
    return {"GuserId=1000&shopItem=coins_1000&purchaseType=0&clientVersion=100&appId=Korvel",
            "GuserId=1000&shopItem=%3Cscript%3E&appId=%22%3E%3Cb%3E",
            "GuserId=1000&shopItem=coins_1000&shopItem=tickets_5",
            "GuserId=1000x&shopItem=coins_1000",
            "Ptoken=TOKEN&action=pay",
            "Ptoken=TOKEN&action=cancel",
            "Ptoken=TOKEN&token=x&action=pay&action=pay",
            "Pa=%ZZ&&&=="};
}

void Feed(std::string_view input) {
    static platform::MemoryNetwork network(1);
    static standin::Server& server = []() -> standin::Server& {
        static standin::Server made(network, {.seed = 1, .passwordRounds = 1});
        made.GetAccounts().Create();
        return made;
    }();
    // Under the base address of a login of the one player, whom the seeds name, as the game opens it.
    static const std::string page = [] {
        const std::string base = server.GetPayments().PageBaseFor(1000);
        return base.substr(server.WebAddress().size()) + "PaymentRequest.php";
    }();
    static std::string lastToken = "none";
    if (input.empty()) return;

    const bool isPost = input[0] == 'P';
    std::string rest(input.substr(1));
    for (auto at = rest.find("TOKEN"); at != std::string::npos; at = rest.find("TOKEN", at)) {
        rest.replace(at, 5, lastToken);
    }
    const standin::HttpResponse response =
        isPost ? server.Http(page, "POST", rest) : server.Http(page + "?" + rest, "GET");
    Require(response.status == 200 || response.status == 403 || response.status == 404 || response.status == 410,
            "a known status");
    Require(WithoutOwnTags(response.body).find('<') == std::string::npos, "no markup from the input");

    std::smatch token;
    if (!isPost && std::regex_search(response.body, token, std::regex(R"re(name="token" value="([0-9a-f]+)")re"))) {
        lastToken = token[1].str();
    }
    if (isPost && response.status == 200) {
        Require(server.Http(page, "POST", rest).status == 410, "a token answers once");
    }
}

}  // namespace korvel::fuzz
