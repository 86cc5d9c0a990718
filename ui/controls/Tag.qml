import QtQuick
import Jiaye

// A short word on a coloured pill. The game writes it like a label.
Box {
    property alias text: word.text
    property alias textFormat: word.textFormat
    property alias textColor: word.color

    width: word.width + 32
    height: 52
    radius: 8
    color: Theme.red

    Note { id: word; anchors.centerIn: parent; color: Theme.paperLight; font.bold: true }
}
