// The support page: the support server's web page inside the game, and the bridge between it and the game server.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "net/reply_routes.h"
#include "platform/web_view.h"

namespace korvel {

// One message of the page: what it asks for, and its argument.
struct WebviewRequest {
    std::string key;
    std::string data;
};

// A text as a single-quoted script string, so that the page's function gets exactly that text.
std::string ScriptString(std::string_view text);

// The script that hands a support answer to the page; empty for an answer without a known key.
std::string ResponseScript(const DataObject& reply);

class SimpleWebView final : public Controller<SimpleWebView> {
public:
    // The page's messages, as the web view hands them over.
    void OnMessage(const std::string& message);
    void GetResponse(const DataObject& reply);

    bool IsLoaded() const { return isLoaded; }
    bool IsWaiting() const { return lastRequest; }
    // Runs a script in the page, if there is one.
    void Evaluate(const std::string& script);

private:
    void Start() override;
    void Update() override;
    void OnLoaded(const std::string& message);
    void Send(const DataObject& request);
    void SendPackages(const std::string& data);

    std::string URL;
    bool isLoaded = false;
    bool lastRequest = false;
    std::unique_ptr<platform::WebView> webViewObject;
};

ReplyRoutes SupportReplyRoutes();

}  // namespace korvel
