// An arrow that comes from the upper right with its tip at this item's place, in both languages.
import QtQuick
import Korvel
import Kit

Item {
    Item {
        objectName: "tutorialArrow"
        visible: false

        // The sprite, 210 × 140 with its tip at the middle of its left edge, turned about that tip.
        Picture { x: -42; y: -182; width: 252; height: 238; turn: -36.87; source: "menu/arrow" }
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
