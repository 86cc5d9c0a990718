import QtQuick
import Jiaye

// One face of a line's row: the product's icon over the kind of line, the product, and room for figures and buttons.
Card {
    id: panel

    property color accent: Theme.inkSoft
    property alias kind: kind.text
    property alias separator: product.separator
    // Where the figures stand, between the icon and the buttons.
    readonly property int textX: 168
    readonly property int textWidth: width - textX - 196

    anchors.fill: parent

    Picture { objectName: "icon"; x: 24; y: 26; width: 120; height: 120 }
    Box {
        x: 18
        y: 172
        width: 132
        height: 48
        radius: 8
        color: panel.accent

        Note {
            id: kind
            objectName: "name"
            anchors { fill: parent; leftMargin: 6; rightMargin: 6 }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.paperLight
            font.bold: true
        }
    }
    SplitLabel { id: product; objectName: "productNameText"; x: panel.textX; y: 12; width: panel.textWidth; separator: "[" }
}
