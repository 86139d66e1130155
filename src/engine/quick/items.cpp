#include "engine/quick/items.h"

#include <QFont>
#include <QGuiApplication>
#include <QQuickWindow>

#include "engine/quick/picture.h"
#include "engine/quick/surfaces.h"

namespace korvel {

void RegisterQuickItems() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    // QML cannot list fallback families, but every text inherits these. The "UI" cut of the Persian face has the
    // line height of the Latin one, so both languages fit one layout. Unlisted, some emoji come out monochrome.
    QFont font(QStringList{"Noto Sans", "Noto Sans Arabic UI", "Noto Color Emoji"});
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    QGuiApplication::setFont(font);

    qmlRegisterAnonymousType<quick::RasterItem>("Korvel", 1);
    qmlRegisterType<quick::Picture>("Korvel", 1, 0, "Picture");
    qmlRegisterType<quick::Plate>("Korvel", 1, 0, "Plate");
    qmlRegisterType<quick::Backdrop>("Korvel", 1, 0, "Backdrop");
}

}  // namespace korvel
