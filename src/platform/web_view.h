// A web page inside the game's window, and the bridge between its script and the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QQuickItem;

namespace korvel::platform {

struct WebViewSettings {
    bool transparent = true;
    bool zoomable = true;
    std::string userAgent;  // empty keeps the engine's own
    int cornerRadius = 0;
};

// Each is called on the main thread with what the engine said, often nothing.
struct WebViewCallbacks {
    std::function<void(const std::string&)> message;  // the page's window.korvel.post(text)
    std::function<void(const std::string&)> error, httpError, loaded, started, hooked;
};

class WebView {
public:
    virtual ~WebView() = default;

    virtual void Load(const std::string& url) = 0;
    // Without waiting for the page; the script's value is not returned.
    virtual void EvaluateJS(const std::string& script) = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetScrollbarsVisible(bool visible) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetTextZoom(int percent) = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;
    // The page fills `area`, an item of the window, and goes with the view.
    virtual std::unique_ptr<WebView> Create(QQuickItem& area, const WebViewSettings& settings,
                                            WebViewCallbacks callbacks) = 0;
};

// Before the application object. The engine's processes run in a sandbox, which cannot start as root.
void PrepareWebViews();

std::unique_ptr<WebViews> DesktopWebViews();

}  // namespace korvel::platform
