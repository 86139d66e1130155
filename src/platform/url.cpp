/*
 * Web addresses are parsed by QUrl and judged by one test in NormalizeWebUrl, which IsWebUrl and
 * WebOrigin rely on, so a change to it also changes which addresses have an origin.
 */
#include "platform/url.h"

#include <QHostAddress>
#include <QUrl>

#include <fmt/format.h>

namespace korvel::platform {

bool IsWebUrl(std::string_view url) {
    return NormalizeWebUrl(url).has_value();
}

std::optional<std::string> NormalizeWebUrl(std::string_view url) {
    QUrl parsed(QString::fromUtf8(url.data(), std::ssize(url)));
    // QUrl lowercases the scheme, so "HTTPS" matches too.
    const bool isWeb = parsed.scheme() == "http" || parsed.scheme() == "https";
    if (!parsed.isValid() || !isWeb || parsed.host().isEmpty()) return std::nullopt;
    if (parsed.path().isEmpty()) parsed.setPath("/");
    return parsed.toEncoded().toStdString();
}

std::string WebOrigin(std::string_view url) {
    const QUrl parsed(QString::fromUtf8(url.data(), std::ssize(url)));
    const QString scheme = parsed.scheme();
    if (!IsWebUrl(url)) return {};
    const int port = parsed.port(scheme == "https" ? 443 : 80);
    const std::string host = parsed.host().toStdString();
    // QUrl's host drops the brackets of an IPv6 address; without them "::1" would run into the
    // port.
    const bool isIpv6 = host.find(':') != std::string::npos;
    return fmt::format("{}://{}{}{}:{}", scheme.toStdString(), isIpv6 ? "[" : "", host, isIpv6 ? "]" : "", port);
}

bool IsLoopbackHost(std::string_view host) {
    const QString name = QString::fromUtf8(host.data(), std::ssize(host));
    // Parses literal addresses only, with no lookup: any other name gives a null address.
    const QHostAddress address(name);
    return name.compare("localhost", Qt::CaseInsensitive) == 0 || (!address.isNull() && address.isLoopback());
}

std::string EscapeUrlValue(std::string_view value) {
    // Encodes all but letters, digits and "-._~": "a&b=c" gives "a%26b%3Dc".
    return QByteArray(value.data(), std::ssize(value)).toPercentEncoding().toStdString();
}

}  // namespace korvel::platform
