import QtQuick
import Korvel
import Kit

Item {
    id: card

    property alias face: front.source
    property alias back: rear.source
    property string trickNumber
    property int pack: 1  // of the backs; an unknown one takes the first one's colour
    readonly property color numberColor: Theme.backNumbers[pack - 1] ?? Theme.backNumbers[0]
    property real turn: 0  // 0 shows the back, 1 the face
    property real dim: 0
    property bool selectCartOuter: false
    property bool highestCardOuter: false
    property bool inHandCartOuter: false
    readonly property bool faceUp: turn > 0.5
    readonly property bool stacks: true  // Cards lie over each other by design, but over no text.

    width: 180
    height: 252

    // A table makes every card at once, and few are ever numbered or dimmed: those parts are made when first needed,
    // in the frame that first shows them, and kept.
    onTrickNumberChanged: if (trickNumber !== "") number.active = true
    onDimChanged: if (dim > 0) shade.active = true

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(card.turn * Math.PI)) }

        // Backs lie in thick stacks, whose shadows would add up to black.
        Picture {
            source: "cards/shadow"
            visible: card.faceUp
            anchors.centerIn: parent
            anchors.verticalCenterOffset: card.selectCartOuter ? 12 : 2
            width: card.width * 1.08
            height: card.height * 1.057
        }
        Picture { id: front; anchors.fill: parent; visible: card.faceUp }
        Picture { id: rear; anchors.fill: parent; visible: !card.faceUp }
        Loader {
            id: shade
            anchors.fill: parent
            active: false
            visible: card.faceUp && card.dim > 0
            opacity: card.dim
            sourceComponent: Plate { color: Theme.night; radius: 14 }
        }
        Loader {
            id: number
            anchors.centerIn: parent
            active: false
            visible: !card.faceUp && card.trickNumber !== ""
            sourceComponent: Label { size: Theme.fontTitle; bold: true }
            onLoaded: {
                item.text = Qt.binding(() => card.trickNumber)
                item.color = Qt.binding(() => card.numberColor)
            }
        }
        Picture {
            source: "cards/outline"
            anchors.fill: parent
            visible: card.selectCartOuter || card.highestCardOuter || card.inHandCartOuter
        }
    }

    DragArea { objectName: "grip"; anchors.fill: parent; enabled: card.faceUp && !card.parent?.watched }
}
