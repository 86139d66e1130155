#include "platform/links.h"

#include <QDesktopServices>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include "platform/log.h"
#include "platform/url.h"

namespace korvel::platform {
namespace {

class BrowserLinks : public Links {
public:
    bool Open(const std::string& url) override {
        const std::optional<std::string> link = OpenableLink(url);
        const bool opened = link && QDesktopServices::openUrl(QUrl(QString::fromStdString(*link)));
        // The path and query may carry the player's token, as the payment page's do: the log keeps the host alone.
        constexpr auto kHostOnly = QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment;
        if (!opened)
            Log::Warning("Cannot open a link to {}",
                         QUrl(QString::fromStdString(url)).toString(kHostOnly).toStdString());
        return opened;
    }
    // A desktop has no store app, so only a store's web page opens; the caller falls back for the others.
    bool OpenInStore(const std::string& url, const std::string& /*storePackage*/) override {
        return IsWebUrl(url) && Open(url);
    }
};

}  // namespace

bool IsOpenableLink(const std::string& url) {
    static const QStringList kAppSchemes{"market", "bazaar", "myket", "itms-apps", "sms", "mailto"};
    const QUrl parsed(QString::fromStdString(url));
    return IsWebUrl(url) || (parsed.isValid() && kAppSchemes.contains(parsed.scheme()));
}

std::optional<std::string> OpenableLink(const std::string& url) {
    if (!IsOpenableLink(url)) return std::nullopt;
    QUrl parsed(QString::fromStdString(url));
    if (parsed.scheme() != "mailto" || !parsed.hasQuery()) return url;
    static const QStringList kMailFields{"to", "cc", "bcc", "subject", "body"};
    QUrlQuery kept;
    for (const auto& [name, value] : QUrlQuery(parsed).queryItems(QUrl::FullyEncoded)) {
        if (kMailFields.contains(name, Qt::CaseInsensitive)) kept.addQueryItem(name, value);
    }
    parsed.setQuery(kept);
    return parsed.toString(QUrl::FullyEncoded).toStdString();
}

std::unique_ptr<Links> DesktopLinks() {
    return std::make_unique<BrowserLinks>();
}

}  // namespace korvel::platform
