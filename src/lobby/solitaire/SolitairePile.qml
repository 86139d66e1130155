// The place of a pile on the solitaire's board: an outline, with its suit on a foundation and a turn mark on the deck.
import QtQuick
import Korvel
import Kit

Item {
    property string suit
    property bool deck: false

    Plate { anchors.fill: parent; radius: 14; color: Theme.well; borderColor: Theme.line; borderWidth: 3 }
    Picture { anchors.centerIn: parent; width: parent.width * 0.5; height: width; visible: parent.suit !== ""; source: parent.suit !== "" ? "suits/" + parent.suit : ""; opacity: 0.35 }
    Icon { anchors.centerIn: parent; visible: parent.deck; name: "refresh"; size: parent.width * 0.45; color: Theme.muted }
}
