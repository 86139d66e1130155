// A web page inside the game's window, and the bridge between its script and the game.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/url.h"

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
    // An address of another origin that the player tapped, for the browser.
    std::function<void(const std::string&)> outside;
};

// What moves a page: the kinds of the engine's navigation requests in their order, and a page that asks for a window.
enum class WebNavigation { LinkClicked, Typed, FormSubmitted, BackForward, Reload, Other, Redirect, NewWindow };

// A page and the bridge to its script, kept to the origin of the address that it is given. The bridge carries the
// player's identity and acts on the player's session, so a document of any other origin, be it a redirect, a frame or a
// `file:` address from a hostile server setting, never gets it: the navigation is refused, and what reaches the bridge
// anyway is dropped.
class WebView {
public:
    explicit WebView(WebViewCallbacks callbacks) : _callbacks(std::move(callbacks)) {}
    virtual ~WebView() = default;

    // An address that is not http or https fails through the error callback, and the view stays empty.
    void Load(const std::string& url);
    // Without waiting for the page; the script's value is not returned. Only while the page shown is of the origin.
    void EvaluateJS(const std::string& script);
    virtual void SetVisible(bool visible) = 0;
    virtual void SetScrollbarsVisible(bool visible) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void SetTextZoom(int percent) = 0;

protected:
    // What the engine reports. Whether a navigation may go ahead; a tap that leaves the origin goes to the browser.
    bool Navigating(const std::string& url, WebNavigation kind, bool mainFrame);
    // A message that a document of `origin` posted to the bridge.
    void Posted(const std::string& origin, const std::string& text);
    const WebViewCallbacks& Callbacks() const { return _callbacks; }

private:
    virtual void Open(const std::string& url) = 0;
    virtual void Run(const std::string& script) = 0;
    // The address of the main document, empty before the first.
    virtual std::string Shown() const = 0;

    bool IsHome(const std::string& url) const { return !_origin.empty() && WebOrigin(url) == _origin; }

    std::string _origin;
    WebViewCallbacks _callbacks;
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
