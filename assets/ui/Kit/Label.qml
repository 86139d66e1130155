// Text, never markup. Given a width it shrinks to fit, or wraps when `wrap` is set.
import QtQuick

DirectedText {
    property string text  // hides the one that is drawn, so that no direction mark reaches the game
    property int size: Theme.fontBody
    property bool bold: false
    property bool wrap: false

    plain: text
    color: Theme.text
    font.pixelSize: size
    font.bold: bold
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: wrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: Math.min(size, Math.max(Theme.fontMicro, size * 0.6))
    elide: Text.ElideRight
}
