pragma ComponentBehavior: Bound
import QtQuick

// Where the piles lie. Each is a point: its turn, scale and z pass to its cards, which are spawned beside it.
Item {
    id: table
    objectName: "tableCards"
    anchors.fill: parent
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    property bool watched: false  // All four hands are to be read, so they share the room evenly.

    readonly property real reach: height / 2
    readonly property real trickY: -80

    // Face up, its cards turn their indexes to the middle.
    component SideHand: Item {
        property int side

        x: side * (table.watched ? 486 : 505)
        y: table.watched ? 275 : 50
        z: 20
        rotation: side * (table.watched ? -90 : 90)
        scale: table.watched ? 0.68 : 0.56
    }

    // A team's won tricks. Open, they move in from the edge to have room to fan out.
    component CardPilePositionSetter: Item {
        property int side
        property bool isOpen
        readonly property real positionOnOpenHand: 345
        readonly property real positionOnCloseHand: table.watched ? 290 : 450

        x: side * (isOpen ? positionOnOpenHand : positionOnCloseHand)
        y: table.reach - (table.watched ? 540 : 660)
        z: 10
        scale: 1.45
    }

    // Everything above the player's hand.
    Item {
        objectName: "dropZone"
        width: table.width
        height: table.height - 610
    }

    Item {
        objectName: "layer"

        readonly property bool watched: table.watched  // For the cards, which nobody may then pick up.

        anchors.centerIn: parent

        Item { objectName: "hand0"; y: table.reach - (table.watched ? 310 : 350); z: 50; scale: table.watched ? 0.68 : 1 }
        SideHand { objectName: "hand1"; side: 1 }
        Item { objectName: "hand2"; y: (table.watched ? 450 : 432) - table.reach; z: 20; scale: table.watched ? 0.68 : 0.56 }
        SideHand { objectName: "hand3"; side: -1 }

        Item { objectName: "place0"; y: table.trickY + 135; rotation: -2; scale: 1.1 }
        Item { objectName: "place1"; x: 204; y: table.trickY; rotation: 7; scale: 1.1 }
        Item { objectName: "place2"; y: table.trickY - 135; rotation: 2; scale: 1.1 }
        Item { objectName: "place3"; x: -204; y: table.trickY; rotation: -7; scale: 1.1 }

        Item { objectName: "centre"; y: table.trickY; z: 42; scale: 1.1 }
        Item { objectName: "ground"; y: table.trickY; z: 30 }
        Item { objectName: "deck"; z: 35; scale: 0.8 }

        CardPilePositionSetter { objectName: "won0"; side: -1 }
        CardPilePositionSetter { objectName: "won1"; side: 1 }
    }
}
