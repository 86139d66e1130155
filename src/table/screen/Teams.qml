// The colours by which the two teams are told apart everywhere: first that of seats 0 and 2.
pragma Singleton
import QtQuick
import Kit

QtObject {
    readonly property var colors: Theme.teams

    // A number that has just changed fades from yellow (1) to white (0).
    function flashed(amount) {
        return Qt.tint(Theme.white, Qt.rgba(Theme.flash.r, Theme.flash.g, Theme.flash.b, amount))
    }
}
