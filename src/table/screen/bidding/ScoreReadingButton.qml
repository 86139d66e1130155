// One bid. Once made, it wears the colour of the team that made it.
import QtQuick
import Korvel
import Kit
import ".."

Button {
    id: bid

    property bool taken: false
    property int team: -1

    objectName: "bid" + text
    width: 128
    height: 100
    radius: 24
    size: enabled ? Theme.fontMedium : Theme.fontSmall
    kind: "lapis"
    textColor: enabled ? Theme.bidText : Theme.bidTextOff
    opacity: enabled || taken ? 1 : 0.5

    Plate { anchors.fill: parent; visible: bid.taken; radius: 24; borderWidth: 5; borderColor: Teams.colors[bid.team] ?? Theme.white }
}
