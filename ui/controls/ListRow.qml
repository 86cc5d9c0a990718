import QtQuick
import Jiaye

// A card that is pressed as a whole. What it holds is laid out inside its padding.
Pressable {
    id: row

    default property alias content: body.data
    property bool selected: false

    width: parent.width
    height: 170

    Card {
        anchors.fill: parent
        color: row.selected ? Theme.goldLight : row.pressed ? Theme.paperDark : Theme.paperLight
        border.color: row.selected ? Theme.goldDark : Theme.rule
    }
    Item { id: body; anchors.fill: parent; anchors.margins: Theme.padding }
}
