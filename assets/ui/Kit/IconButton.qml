// A square button that shows only an icon.
import QtQuick

Button {
    implicitWidth: 104
    implicitHeight: 104
    kind: "lapis"
    iconSize: width * 0.54
}
