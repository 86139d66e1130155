// A small red count for the corner of a button.
import QtQuick

Pill {
    implicitHeight: 48
    kind: "red"
    padding: 12
    size: Theme.fontTiny
    borderColor: Theme.ivory
    borderWidth: 3
}
