import QtQuick
import Jiaye

// A card that leads to another screen, with an arrow at its right edge that says so.
Pressable {
    id: door

    property real arrowY: height / 2

    width: parent.width

    Card { anchors.fill: parent; color: door.pressed ? Theme.paperDark : Theme.paperLight; border.color: Theme.inkSoft }
    Label { x: parent.width - 56; y: door.arrowY - height / 2 - 6; text: "›"; font.pixelSize: 72; color: Theme.red }
}
