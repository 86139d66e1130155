// Follows one finger or the mouse. Nothing can take the drag away from it.
import QtQuick

MouseArea {
    preventStealing: true
}
