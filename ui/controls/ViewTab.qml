import QtQuick
import Jiaye

// One of the views of a popup. The game shows "selected" on the one that is open.
Pressable {
    id: tab

    property alias text: caption.text
    readonly property bool selected: mark.visible

    height: Theme.touch

    Box { anchors.fill: parent; color: tab.pressed ? Theme.rule : Theme.paperDark }
    Box {
        id: mark
        objectName: "selected"
        anchors.fill: parent
        color: Theme.paperLight
        visible: false

        Box { anchors.bottom: parent.bottom; width: parent.width; height: 8; color: Theme.red }
    }
    Label {
        id: caption
        objectName: "Text"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        color: tab.selected ? Theme.red : Theme.inkSoft
    }
}
