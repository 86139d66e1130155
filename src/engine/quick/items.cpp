#include "engine/quick/items.h"

#include <QQuickWindow>

#include "engine/quick/picture.h"
#include "engine/quick/surfaces.h"

namespace korvel {

void RegisterQuickItems() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    qmlRegisterAnonymousType<quick::RasterItem>("Korvel", 1);
    qmlRegisterType<quick::Picture>("Korvel", 1, 0, "Picture");
    qmlRegisterType<quick::Plate>("Korvel", 1, 0, "Plate");
    qmlRegisterType<quick::Backdrop>("Korvel", 1, 0, "Backdrop");
}

}  // namespace korvel
