import QtQuick
import Jiaye

// One line for the player to type in. Until it appears, and whenever a dialog covers it, the keys go elsewhere.
TextField {
    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength

    input: input
    height: Theme.touch

    Card {
        anchors.fill: parent
        border.color: input.activeFocus ? Theme.red : Theme.inkSoft
    }
    TextInput {
        id: input
        anchors.fill: parent
        leftPadding: Theme.padding
        rightPadding: Theme.padding
        clip: true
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
