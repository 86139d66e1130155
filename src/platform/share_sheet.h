// The phone's share sheet: a text and a picture handed to another app, to the one named or to the one the player picks.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/pending.h"

namespace korvel::platform {

enum class ShareResult { Shared, Failed, Cancelled };

struct ShareContent {
    std::string title;
    std::string text;
    std::string picture{};  // a file, or none
    std::string app{};      // the package of the one app to aim at, or none for the player's choice
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual Pending Share(ShareContent content, std::function<void(ShareResult)> done) = 0;
};

// What a desktop does with the sheet's choices that are no link: the clipboard and the user's pictures folder.
class ShareTargets {
public:
    virtual ~ShareTargets() = default;
    virtual void CopyText(const std::string& text) = 0;
    // Copies the picture under a fresh name, and gives where it went; empty when it could not.
    virtual std::string SavePicture(const std::string& file) = 0;
};

std::unique_ptr<ShareTargets> DesktopShareTargets();

// The system's handlers for a mail and a text message.
std::string MailLink(const std::string& subject, const std::string& body);
std::string TextMessageLink(const std::string& body);

}  // namespace korvel::platform
