import QtQuick
import Korvel

Rectangle {
    anchors.fill: parent
    color: "black"

    Composite {
        anchors.fill: parent

        Picture { objectName: "under"; x: 340; y: 760; width: 400; height: 400 }
        Item {
            objectName: "holder"

            Item {
                objectName: "innerHolder"

                Picture { objectName: "over"; x: 440; y: 860; width: 200; height: 200; opacity: 0.5 }
            }
        }
    }
}
