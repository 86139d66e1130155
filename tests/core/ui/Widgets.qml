pragma ComponentBehavior: Bound
import QtQuick
import Kit

Screen {
    Column {
        x: 48
        width: 984
        spacing: 48

        Tabs { Repeater { model: 3; Tab { required property int index; objectName: "tab" + index } } }
        Repeater { model: 3; Label { required property int index; objectName: "page" + index; text: index; size: 20 } }
        Pager {
            id: pager
            objectName: "pager"
            width: 984
            height: 400

            Panel { width: pager.pageWidth; height: pager.pageHeight }
            Panel { width: pager.pageWidth; height: pager.pageHeight }
            Panel { width: pager.pageWidth; height: pager.pageHeight }
        }
        ArrowList { objectName: "list"; width: 984; height: 500; Repeater { model: 12; ListRow {} } }
        ProgressBar { objectName: "bar" }
    }
}
