// The colours by which the two teams are told apart everywhere: first that of seats 0 and 2.
pragma Singleton
import QtQuick

QtObject {
    readonly property var colors: ["#5FE6D8", "#FFA184"]

    // A number that has just changed fades from yellow (1) to white (0).
    function flashed(amount) {
        return Qt.tint("white", Qt.rgba(1, 0.92156863, 0.015686275, amount))
    }
}
