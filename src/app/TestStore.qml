import QtQuick
import Kit

Dialog {
    objectName: "testStore"
    title: qsTrId("account/test_store_title")

    Pill { anchors.horizontalCenter: parent.horizontalCenter; kind: "red"; text: qsTrId("account/test_store_label") }
    Label { width: parent.width; wrap: true; size: Theme.fontSmall; text: qsTrId("account/test_store_note") }
    Label { objectName: "product"; width: parent.width }
    Label { objectName: "price"; width: parent.width; color: Theme.gold }
    Button { objectName: "buy"; width: parent.width; icon: "coin"; text: qsTrId("account/test_store_buy") }
    ButtonRow {
        Button { objectName: "fail"; kind: "lapis"; text: qsTrId("account/test_store_fail") }
        Button { objectName: "cancel"; kind: "lapis"; text: qsTrId("account/test_store_cancel") }
    }
}
