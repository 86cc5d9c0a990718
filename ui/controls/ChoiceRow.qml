import QtQuick
import Jiaye

// One of a list to choose from: an icon, a name and a note. The game shows the mark on the chosen one.
Pressable {
    id: row

    property alias titleName: title.objectName
    property alias noteName: note.objectName
    property alias markName: mark.objectName
    // For an entry that is only listed for completeness.
    property bool faded: false

    width: parent.width
    height: 140

    Card { anchors.fill: parent; color: row.pressed || row.faded ? Theme.paperDark : Theme.paperLight }
    Card {
        id: mark
        objectName: "Image"
        anchors.fill: parent
        color: Theme.inkSoft
        border.color: Theme.ink
        visible: false
    }
    Picture { objectName: "icon"; x: Theme.gap; y: 18; width: 104; height: 104 }
    Label {
        id: title
        anchors { left: parent.left; leftMargin: 148; right: ring.left; rightMargin: 8 }
        y: 16
        height: 58
        font.bold: true
        color: mark.visible ? Theme.paper : row.faded ? Theme.inkSoft : Theme.ink
    }
    Note { id: note; x: title.x; y: 72; width: title.width; height: 50; color: title.color }
    Card {
        id: ring
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        width: 48
        height: 48
        radius: 24
        visible: !row.faded

        Box { anchors.centerIn: parent; width: 28; height: 28; radius: 14; color: Theme.red; visible: mark.visible }
    }
}
