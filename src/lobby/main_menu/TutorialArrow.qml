// An arrow that comes from the upper right with its tip at this item's place, in both languages.
import QtQuick
import Korvel
import Kit

Item {
    Item {
        objectName: "tutorialArrow"
        visible: false

        Picture { y: -70; width: 210; height: 140; transformOrigin: Item.Left; rotation: -36.87; source: "menu/arrow" }
        Pill {
            objectName: "arrowCaption"
            x: 170 - width / 2
            y: -276
            height: 96
            kind: "ivory"
            shadow: 14
            size: Theme.fontBody
            text: qsTrId("main_menu/arrow_caption")
        }
    }
}
