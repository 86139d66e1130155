// Two items made only when the game reaches into them, beside one made at once.
import QtQuick
import Korvel

Item {
    width: 400
    height: 300

    Item { objectName: "plain" }
    Deferred {
        objectName: "dialog"

        Item {
            objectName: "dialog"
            anchors.fill: parent
            visible: false

            Rectangle { objectName: "close"; width: 10; height: 10 }
        }
    }
    Deferred {
        objectName: "panel"

        Item {
            objectName: "panel"

            Item { objectName: "deep" }
        }
    }
}
