// Tells of coins that have come, and lets the player collect them. Where something else has come, the scene sets
// `emblem` to its picture.
import QtQuick
import Kit

Dialog {
    Emblem { objectName: "emblem"; source: "menu/coins" }
    Label { objectName: "message"; width: parent.width; wrap: true }
    Button { objectName: "collect"; width: parent.width; text: qsTrId("main_menu/collect") }
}
