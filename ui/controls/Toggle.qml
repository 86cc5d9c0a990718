import QtQuick
import Jiaye

// A switch with its caption on the left.
Pressable {
    id: toggle

    property bool on: false
    property alias text: caption.text

    width: caption.width + track.width + 16
    height: Theme.touch

    Note { id: caption; objectName: "Text"; anchors.verticalCenter: parent.verticalCenter }
    Card {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 104
        height: 56
        radius: 28
        color: toggle.on ? Theme.red : Theme.paperDark
        border.color: toggle.on ? Theme.redDark : Theme.inkSoft

        Card { x: toggle.on ? 54 : 6; y: 6; width: 44; height: 44; radius: 22; border.color: track.border.color }
    }
}
