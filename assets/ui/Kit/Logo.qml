// The emblem over the name.
import QtQuick
import Korvel

Item {
    implicitWidth: 720
    implicitHeight: width * 1.14

    Picture { width: parent.width; height: width * 0.92; source: "logo/emblem" }
    Picture { objectName: "wordmark"; y: parent.width * 0.92; width: parent.width; height: width * 0.22; source: "logo/wordmark" }
}
