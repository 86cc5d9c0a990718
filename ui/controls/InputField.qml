import QtQuick

// One line for the player to type in.
Card {
    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    // The player can type as soon as the field appears.
    property bool takesFocus: true

    height: Theme.touch
    border.color: input.activeFocus ? Theme.red : Theme.inkSoft

    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        clip: true
        focus: visible && parent.takesFocus
        color: Theme.ink
        selectionColor: Theme.goldDark
        selectByMouse: true
        maximumLength: 64
        font.family: Theme.sans
        font.pixelSize: Theme.largeText
        verticalAlignment: TextInput.AlignVCenter
    }
    Note {
        id: hint
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }
        visible: input.text === "" && input.preeditText === ""
    }
}
