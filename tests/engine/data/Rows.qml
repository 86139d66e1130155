import QtQuick

Item {
    id: rows

    property int count: 1

    Repeater { model: rows.count; Item { objectName: "row" } }
}
