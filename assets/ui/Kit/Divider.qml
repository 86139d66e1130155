// A gold rule with a star in its middle.
import QtQuick
import Korvel

Picture {
    implicitWidth: 720
    implicitHeight: 32
    source: "ornaments/divider"
}
