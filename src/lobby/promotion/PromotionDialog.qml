// Our other game, and the way to it.
import QtQuick
import Kit

Dialog {
    objectName: "promotionDialog"
    title: qsTrId("main_menu/promotion_title")
    closable: true

    Emblem { source: "menu/promotion" }
    Label { width: parent.width; wrap: true; text: qsTrId("main_menu/promotion_description") }
    Button { objectName: "download"; width: parent.width; icon: "download"; text: qsTrId("main_menu/promotion_download") }
}
