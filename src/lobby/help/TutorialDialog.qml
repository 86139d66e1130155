// The carousel of illustrated tutorials: one page for each, turned by swiping or by the arrows.
import QtQuick
import Kit

Dialog {
    objectName: "tutorialDialog"
    title: qsTrId("help/tutorial_title")
    closable: true
    frameWidth: 960

    Pager { objectName: "pager"; width: parent.width; height: 1180 }
}
