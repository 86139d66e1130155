// Opens web pages and store pages outside the game.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace korvel::platform {

class Links {
public:
    virtual ~Links() = default;
    // False when the link is refused or nothing opens it.
    virtual bool Open(const std::string& url) = 0;
    // In the store's own app and no other. A desktop has none: it opens a web address in the browser, and refuses the
    // store apps' own addresses, so that the caller opens the game's web page at that store instead.
    virtual bool OpenInStore(const std::string& url, const std::string& /*storePackage*/) { return Open(url); }
};

// Links come from servers, so only web, store, text-message and mail addresses pass: no file, no script, no other
// handler.
bool IsOpenableLink(const std::string& url);

// The form of a link that is opened, none when it is refused. A mail link keeps only its addresses, subject and body:
// a mail program may take other fields, an attached file of the player's among them, from whoever wrote the link.
std::optional<std::string> OpenableLink(const std::string& url);

std::unique_ptr<Links> DesktopLinks();

}  // namespace korvel::platform
