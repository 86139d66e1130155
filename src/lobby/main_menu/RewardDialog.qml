// Tells of coins that have come, and lets the player collect them.
import QtQuick
import Kit

Dialog {
    Emblem { source: "menu/coins" }
    Label { objectName: "message"; width: parent.width; wrap: true }
    Button { objectName: "collect"; width: parent.width; text: qsTrId("main_menu/collect") }
}
