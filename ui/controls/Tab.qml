import QtQuick
import Jiaye

// One of a bar of ways to go: an icon over a caption. The game shows "Image" on the one that is open.
Pressable {
    id: tab

    property alias icon: picture.name
    property alias text: caption.text

    height: parent.height

    Box { anchors.fill: parent; color: Theme.rule; visible: tab.pressed }
    Box {
        id: mark
        objectName: "Image"
        anchors.fill: parent
        color: Theme.paperLight
        visible: false

        Box { width: parent.width; height: 8; color: Theme.red }
    }
    Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 20; width: 88; height: 88 }
    Label {
        id: caption
        objectName: "Text"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: 2 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallText
        font.bold: true
        color: mark.visible ? Theme.red : Theme.ink
    }
}
