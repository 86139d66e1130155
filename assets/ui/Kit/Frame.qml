// The tiled, gold-edged panel of a dialog.
import QtQuick
import Korvel

Plate {
    property bool ornate: true

    radius: ornate ? 52 : 44
    color: Theme.frameTop
    endColor: Theme.frameBottom
    borderColor: Theme.gold
    borderWidth: 4
    pattern: 0.035
    shadow: 36

    Picture { x: 14; y: parent.height - 110; width: 96; height: 96; visible: parent.ornate; source: "ornaments/corner" }
    Picture { x: parent.width - 110; y: parent.height - 110; width: 96; height: 96; visible: parent.ornate; source: "ornaments/corner"; mirror: true }
}
