import QtQuick
import Jiaye

// Hides what would give a result away before its time.
Box {
    property alias text: word.text

    color: Theme.paperLight

    Label { id: word; anchors.fill: parent; font.bold: true }
}
