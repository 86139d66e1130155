// One card of the solitaire, face up or down; the game places it.
import QtQuick
import Korvel

Item {
    property string face
    property string back
    property bool faceUp: false

    Picture { anchors.fill: parent; source: "cards/shadow"; opacity: 0.5; anchors.margins: -6 }
    Picture { anchors.fill: parent; source: parent.faceUp ? parent.face : parent.back }
}
