// Text, never markup. Given a width it shrinks to fit, or wraps when `wrap` is set.
import QtQuick

Text {
    property int size: Theme.fontBody
    property bool bold: false
    property bool wrap: false

    color: Theme.text
    font.pixelSize: size
    font.bold: bold
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    fontSizeMode: wrap ? Text.FixedSize : Text.HorizontalFit
    minimumPixelSize: Math.min(size, Math.max(22, size * 0.6))
    elide: Text.ElideRight
}
