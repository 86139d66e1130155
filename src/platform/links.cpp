#include "platform/links.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>

#include "platform/log.h"
#include "platform/url.h"

namespace korvel::platform {
namespace {

class BrowserLinks : public Links {
public:
    bool Open(const std::string& url) override {
        const bool opened = IsOpenableLink(url) && QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
        if (!opened) Log::Warning("Cannot open the link {}", url.substr(0, url.find('?')));
        return opened;
    }
};

}  // namespace

bool IsOpenableLink(const std::string& url) {
    static const QStringList kAppSchemes{"market", "bazaar", "myket", "itms-apps", "sms", "mailto"};
    const QUrl parsed(QString::fromStdString(url));
    return IsWebUrl(url) || (parsed.isValid() && kAppSchemes.contains(parsed.scheme()));
}

std::unique_ptr<Links> DesktopLinks() {
    return std::make_unique<BrowserLinks>();
}

}  // namespace korvel::platform
