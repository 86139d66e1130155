#include "engine/quick/deferred.h"

#include <QQmlContext>
#include <stdexcept>

#include <fmt/core.h>

namespace korvel::quick {

Deferred::Deferred(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
}

QQuickItem& Deferred::Make() {
    if (_made) return *_made;
    const std::string name = objectName().toStdString();
    if (!_content) throw std::runtime_error(fmt::format("the deferred \"{}\" has nothing to make", name));
    QQmlContext* context = _content->creationContext() ? _content->creationContext() : qmlContext(this);
    QObject* made = _content->beginCreate(context);
    auto* item = qobject_cast<QQuickItem*>(made);
    if (!item) {
        delete made;
        throw std::runtime_error(
            fmt::format("the deferred \"{}\" makes no item: {}", name, _content->errorString().toStdString()));
    }
    item->setParent(this);
    item->setParentItem(this);
    Fill();
    if (parentItem()) {
        connect(parentItem(), &QQuickItem::widthChanged, this, &Deferred::Fill);
        connect(parentItem(), &QQuickItem::heightChanged, this, &Deferred::Fill);
    }
    _content->completeCreate();
    if (item->objectName() != objectName()) {
        const std::string other = item->objectName().toStdString();
        delete item;
        throw std::runtime_error(fmt::format("the deferred \"{}\" made an item named \"{}\"", name, other));
    }
    _made = item;
    setObjectName({});
    setVisible(true);
    return *item;
}

void Deferred::Fill() {
    if (parentItem()) setSize(parentItem()->size());
}

}  // namespace korvel::quick
