// A card of lapis that groups things, or with `sunken` a dark well.
import QtQuick
import Korvel

Plate {
    property bool sunken: false

    radius: Theme.radius
    color: sunken ? Theme.well : Theme.panelTop
    endColor: sunken ? Theme.well : Theme.panelBottom
    borderColor: Theme.line
    borderWidth: sunken ? 2 : 0
    gloss: sunken ? 0 : 0.2
    shadow: sunken ? 0 : 12
}
