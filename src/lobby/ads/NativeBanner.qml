// A native ad laid out by the game: the advertiser's icon, title and text, a picture and a call to action, marked as
// an ad. Hidden until a banner has loaded.
import QtQuick
import Korvel
import Kit

Panel {
    objectName: "nativeBanner"

    width: parent.width
    height: content.height + 2 * content.y
    visible: false
    sunken: true

    Column {
        id: content
        x: 24
        y: 24
        width: parent.width - 2 * x
        spacing: 20

        Item {
            objectName: "upPanel"
            width: parent.width
            height: 96

            Picture { objectName: "icon"; anchors.left: parent.left; width: 96; height: 96; radius: 20; fillMode: Picture.Crop }
            Label {
                objectName: "title"
                anchors { left: parent.left; leftMargin: 120; right: mark.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignLeft
                bold: true
            }
            Pill {
                id: mark
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                height: 52
                kind: "gold"
                text: qsTrId("global/native_ad")
            }
        }
        Label { objectName: "description"; width: parent.width; wrap: true; size: Theme.fontSmall; color: Theme.muted; maximumLineCount: 3 }
        Picture { objectName: "picture"; width: parent.width; height: Math.round(width * 628 / 1200); radius: 20; fillMode: Picture.Crop }
        Button { objectName: "callToAction"; width: parent.width; kind: "turquoise" }
    }
}
