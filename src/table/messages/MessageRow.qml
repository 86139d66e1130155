// One canned message, on up to two lines.
import QtQuick
import Korvel
import Kit

Tappable {
    id: row

    property alias text: txtMessage.text

    width: (parent.width - (parent as Grid).spacing) / 2
    height: 96

    Plate {
        anchors.fill: parent
        radius: 28
        color: row.pressed ? Theme.kinds.ivory.lip : Theme.kinds.ivory.top
        endColor: Theme.kinds.ivory.bottom
    }
    Label {
        id: txtMessage
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        size: Theme.fontSmall
        bold: true
        color: Theme.ink
        wrap: true
        fontSizeMode: Text.Fit
    }
}
