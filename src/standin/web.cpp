// What the server's HTTP side answers.

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include "platform/assets.h"
#include "standin/catalogue.h"
#include "standin/payments.h"
#include "standin/server.h"

namespace korvel::standin {
namespace {

constexpr std::string_view kArtPrefix = "/art/";
constexpr std::string_view kArtSuffix = ".png";

// "/art/leagues/3.png" is the client's own assets/art/leagues/3.svg, so the repository needs no second set of pictures.
HttpResponse Picture(std::string_view path) {
    const auto name = path.substr(kArtPrefix.size(), path.size() - kArtPrefix.size() - kArtSuffix.size());
    const std::string file = "assets/art/" + std::string(name) + ".svg";
    if (name.find('.') != std::string_view::npos || !platform::AssetExists(file)) return {};

    QSvgRenderer drawing(QByteArray::fromStdString(platform::ReadAsset(file)));
    QImage image(drawing.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter);
    painter.end();

    // The picture goes no further than this machine, and the usual compression costs more than the drawing.
    constexpr int kLightestCompression = 89;
    QBuffer png;
    image.save(&png, "PNG", kLightestCompression);
    return {.status = 200, .contentType = "image/png", .body = png.data().toStdString()};
}

}  // namespace

HttpResponse Server::Http(std::string_view address, std::string_view method, std::string_view body) {
    const std::string path = QUrl(QString::fromUtf8(address.data(), std::ssize(address))).path().toStdString();
    if (_payments->IsPagePath(path)) return _payments->Page(method, address, body);
    if (method != "GET") return {.status = 405, .body = "GET only\n"};
    if (path == "/ping") return {.status = 200, .body = "ok\n"};
    if (path == "/coordinator") {
        return {.status = 200,
                .contentType = "application/json",
                .body = DataObject{{"ip", "127.0.0.1"}, {"port", Port()}}.ToJson()};
    }
    if (path == "/store" || path == "/promotion" || path == "/offer") {
        return {
            .status = 200, .contentType = "text/html; charset=utf-8", .body = ReadDataFile("pages" + path + ".html")};
    }
    if (path == "/support" || path == "/community") {
        return {.status = 200, .body = "Korvel's stand-in server. A real service has its own page here.\n"};
    }
    // The support page asks for nothing else: its script and style are inside, and its identity form goes to a frame
    // that an empty answer leaves as it is.
    if (path == "/support/page") {
        return {.status = 200, .contentType = "text/html; charset=utf-8", .body = ReadDataFile("support.html")};
    }
    if (path == "/support/identity") return {.status = 204};
    if (path.starts_with(kArtPrefix) && path.ends_with(kArtSuffix)) return Picture(path);
    return {};
}

}  // namespace korvel::standin
