import QtQuick
import Jiaye

// A technology that is bought level by level. While it cannot be, its status takes the place of the button.
Card {
    property alias buttonText: button.text
    property alias statusName: status.objectName

    width: parent.width
    height: 256

    Picture { objectName: "icon"; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 130; height: 130 }
    Heading { objectName: "name"; x: 178; y: 16; height: 64 }
    Paragraph { objectName: "info"; x: 178; y: 86; width: parent.width - x - Theme.padding; color: Theme.inkSoft; font.pixelSize: Theme.smallText }
    Button {
        id: button
        objectName: "Button"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: 14 }
        width: 210
        kind: "main"
    }
    Tag { id: status; anchors.centerIn: button; height: 68; color: Theme.goldLight; textColor: Theme.goldDark; visible: false }
}
