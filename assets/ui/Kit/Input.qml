// A one-line text field.
pragma ComponentBehavior: Bound
import QtQuick
import Korvel

Plate {
    id: input

    property alias text: field.text
    property alias placeholder: hint.text
    property int maxLength: 0  // 0 for no limit
    property alias textColor: field.color
    property alias readOnly: field.readOnly
    property alias horizontalAlignment: field.horizontalAlignment
    property bool password: false
    property bool digitsOnly: false
    property string icon
    property int size: Theme.fontBody
    readonly property bool editing: field.activeFocus

    signal edited
    signal accepted
    signal editingFinished

    function activate() {
        field.forceActiveFocus()
    }

    implicitWidth: 720
    implicitHeight: 112
    radius: 28
    color: Theme.field
    borderColor: editing ? Theme.turquoise : Theme.fieldEdge
    borderWidth: editing ? 4 : 2
    opacity: enabled ? 1 : 0.55
    onVisibleChanged: if (!visible) field.focus = false

    Icon {
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        name: input.icon
        size: 48
        color: input.editing ? Theme.turquoise : Theme.faint
    }
    Label {
        id: hint
        anchors { fill: parent; leftMargin: input.icon ? 96 : 32; rightMargin: 32 }
        visible: field.displayText === ""
        horizontalAlignment: field.horizontalAlignment
        size: input.size
        color: Theme.faint
    }
    MouseArea { anchors.fill: parent; onPressed: input.activate() }
    TextInput {
        id: field
        anchors.fill: hint
        clip: contentWidth > width
        color: Theme.text
        selectionColor: Theme.turquoise
        selectedTextColor: Theme.ink
        font.pixelSize: input.size
        horizontalAlignment: TextInput.AlignLeft
        verticalAlignment: TextInput.AlignVCenter
        maximumLength: input.maxLength > 0 ? input.maxLength : 32767
        echoMode: input.password ? TextInput.Password : TextInput.Normal
        inputMethodHints: input.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: RegularExpressionValidator { regularExpression: input.digitsOnly ? /[0-9۰-۹]*/ : /.*/ }
        activeFocusOnTab: true
        selectByMouse: true
        cursorDelegate: Rectangle { visible: input.editing; width: 4; color: Theme.turquoise }
        onTextEdited: input.edited()
        onAccepted: input.accepted()
        onEditingFinished: input.editingFinished()

        HoverHandler { cursorShape: Qt.IBeamCursor }
    }
}
