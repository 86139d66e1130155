// A gold title that stands out from the wall.
import QtQuick

Label {
    size: Theme.fontTitle
    bold: true
    color: Theme.goldLight
}
