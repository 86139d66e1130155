// `Deferred` of the QML module `Korvel`: an item that is made only when the game first reaches into it.
//
//     Deferred { objectName: "helpDialog"; HelpDialog { objectName: "helpDialog" } }
//
// A scene carries many dialogs that most visits never open, and making them all with the scene, text layout and all,
// costs more than the rest of it. Until it is made the stand-in is hidden and holds the name; a node that the game
// found by that name then stands for the made item (engine/node.h). The two names must agree, so that the tools that
// read the QML see the same name as the game.
#pragma once

#include <QQmlComponent>
#include <QQuickItem>

namespace korvel::quick {

class Deferred : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* content MEMBER _content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit Deferred(QQuickItem* parent = nullptr);

    // Null until made.
    QQuickItem* Made() const { return _made; }
    // Makes the item, a child that fills this one, which from then on fills its parent, is shown and has no name.
    // Throws with the compiler's messages.
    QQuickItem& Make();

private:
    void Fill();

    QQmlComponent* _content = nullptr;
    QQuickItem* _made = nullptr;
};

}  // namespace korvel::quick
