import QtQuick
import Korvel
import Kit

// Where the hakem may lay a discard.
Plate {
    objectName: "emptyPlace"
    width: 180
    height: 252
    radius: 14
    color: Theme.hollow
    borderColor: Theme.gold
    borderWidth: 4
}
