/*
 * Queues a callback on Qt's event loop; the returned handle holds its only lasting strong
 * reference, so dropping the handle cancels it.
 */
#include "platform/pending.h"

#include <QCoreApplication>

namespace korvel::platform {

Pending AnswerSoon(std::function<void()> answer) {
    auto call = std::make_shared<std::function<void()>>(std::move(answer));
    const auto deliver = [weak = std::weak_ptr(call)] {
        // The locked pointer keeps the function alive while it runs, even if it destroys its own
        // handle.
        if (const auto alive = weak.lock()) (*alive)();
    };
    QMetaObject::invokeMethod(qApp, deliver, Qt::QueuedConnection);
    return Pending(std::move(call));
}

}  // namespace korvel::platform
