// The colours by which the two teams are told apart everywhere: first that of seats 0 and 2.
pragma Singleton
import QtQuick

QtObject {
    readonly property var colors: ["#5FE6D8", "#FFA184"]
}
