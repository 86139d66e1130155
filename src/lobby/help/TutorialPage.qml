// One page of the tutorial carousel; the manager gives it the pager's size.
import QtQuick
import Korvel
import Kit

Item {
    width: 848
    height: 1052
    visible: false

    Picture { objectName: "image"; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter } width: parent.width; height: parent.height - 380; fillMode: Picture.Fit }
    Heading { objectName: "title"; anchors { bottom: description.top; bottomMargin: 12 } width: parent.width; size: Theme.fontLarge }
    Label { id: description; objectName: "description"; anchors.bottom: parent.bottom; width: parent.width; height: 280; wrap: true; fontSizeMode: Text.Fit; verticalAlignment: Text.AlignTop }
}
