import QtQuick
import Kit

Dialog {
    objectName: "userAgreement"

    Panel {
        width: parent.width
        height: Math.min(view.contentHeight, 1000)
        sunken: true

        ScrollView {
            id: view
            anchors.fill: parent
            padding: 32

            Label {
                objectName: "terms"
                width: view.innerWidth
                wrap: true
                size: Theme.fontSmall
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    ButtonRow {
        Button { objectName: "accept"; icon: "check"; text: qsTrId("login_progress/accept") }
        Button { objectName: "decline"; kind: "lapis"; text: qsTrId("login_progress/decline") }
    }
}
