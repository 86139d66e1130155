#include <fmt/format.h>

#include "platform/log.h"
#include "platform/web_view.h"

namespace korvel::platform {
namespace {

// An address as the log may show it: a query can carry what the page meant for its own server.
std::string_view Shortened(const std::string& url) {
    return std::string_view(url).substr(0, url.find('?'));
}

}  // namespace

void WebView::Load(const std::string& url) {
    _origin = WebOrigin(url);
    if (_origin.empty()) {
        Log::Warning("The web view refused {}: not a web address", Shortened(url));
        if (_callbacks.error) _callbacks.error(fmt::format("not a web address: {}", Shortened(url)));
        return;
    }
    Open(url);
}

void WebView::EvaluateJS(const std::string& script) {
    if (IsHome(Shown())) Run(script);
}

// Within the origin anything goes, in the page or in its frames. Leaving it, only the player's own tap on a link is
// followed, and in the browser, which shows the address and holds none of the game's session: a redirect or a script
// that moves the page elsewhere was asked for by nobody, and opening the browser for it would hand pop-ups to whoever
// answers there. A frame never leads the player away, so a frame of another origin simply stays empty.
bool WebView::Navigating(const std::string& url, WebNavigation kind, bool mainFrame) {
    const bool tapped = kind == WebNavigation::LinkClicked || kind == WebNavigation::NewWindow;
    if (IsHome(url) && kind != WebNavigation::NewWindow) return true;
    if (mainFrame && tapped && IsWebUrl(url)) {
        if (_callbacks.outside) _callbacks.outside(url);
        return false;
    }
    Log::Warning("The web view refused to leave {} for {}", _origin, Shortened(url));
    return false;
}

void WebView::Posted(const std::string& origin, const std::string& text) {
    if (!IsHome(origin) || !IsHome(Shown())) {
        return Log::Warning("The web view dropped a message from {}", Shortened(origin));
    }
    if (_callbacks.message) _callbacks.message(text);
}

}  // namespace korvel::platform
