#include "engine/quick/items.h"

#include <QQuickWindow>
#include <QThreadPool>

#include "engine/quick/composite.h"
#include "engine/quick/deferred.h"
#include "engine/quick/picture.h"
#include "engine/quick/surfaces.h"

// Qt 6.4's painter hands every fill of more than a hundred rows to the thread pool and sleeps until it is done. For
// pictures of a card's size the waking costs more than the painting, and there is no switch. But it paints in place on
// a thread that the pool calls its own, which is the only use Qt makes of this function; so ours is linked instead.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
bool QThreadPool::contains(const QThread*) const {
    return true;
}
#endif

namespace korvel {

void RegisterQuickItems() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    qmlRegisterAnonymousType<quick::RasterItem>("Korvel", 1);
    qmlRegisterType<quick::Picture>("Korvel", 1, 0, "Picture");
    qmlRegisterType<quick::Plate>("Korvel", 1, 0, "Plate");
    qmlRegisterType<quick::Backdrop>("Korvel", 1, 0, "Backdrop");
    qmlRegisterType<quick::Deferred>("Korvel", 1, 0, "Deferred");
    qmlRegisterType<quick::Composite>("Korvel", 1, 0, "Composite");
}

}  // namespace korvel
