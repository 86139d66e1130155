// Pages side by side over bullets and two arrows, for a ScrollViewPager. Give each page the pager's `pageWidth`.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel

Item {
    id: pager

    default property alias content: pages.content
    property int pageCount: 0
    property int currentPage: 0
    readonly property real pageWidth: pages.width
    readonly property real pageHeight: pages.height

    data: [
        ScrollView {
            id: pages
            objectName: "pages"
            anchors { fill: parent; bottomMargin: 128 }
            horizontal: true
            spacing: 0
        },
        IconButton { id: previous; objectName: "previous"; anchors { left: parent.left; bottom: parent.bottom } icon: "previous" },
        IconButton { objectName: "next"; anchors { right: parent.right; bottom: parent.bottom } icon: "next" },
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: previous.verticalCenter }
            spacing: 12

            Repeater {
                model: pager.pageCount

                Picture {
                    required property int index

                    width: 44
                    height: 44
                    source: "ornaments/star"
                    scale: index === pager.currentPage ? 1 : 0.6
                    dim: index === pager.currentPage ? 0 : 0.5
                }
            }
        }
    ]
}
