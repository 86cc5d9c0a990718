import QtQuick
import Jiaye
import "../controls"

Item {
    id: dialog

    property bool flushLeft: false
    property int buttonCount: 1

    anchors.fill: parent
    z: Theme.dialogLayer

    Pressable {
        objectName: "BG"
        anchors.centerIn: parent
        width: 920
        height: column.height + 76
        backdrop: true

        Card { anchors.fill: parent; color: Theme.paper; border.color: Theme.ink }
        Card { anchors.fill: parent; anchors.margins: 12; radius: 4; color: "transparent" }
        Column {
            id: column
            x: 52
            y: 36
            width: parent.width - 104

            Heading {
                id: title
                objectName: "Hand"
                width: parent.width
                height: text === "" ? 0 : 96
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.titleText
            }
            DoubleRule { visible: title.text !== "" }
            Item { width: 1; height: 40 }
            Picture { id: icon; objectName: "icon"; width: parent.width; height: 200 }
            Item { width: 1; height: 28; visible: icon.visible }
            ScrollText {
                objectName: "contect"
                width: parent.width
                maxHeight: dialog.height - (icon.visible ? 900 : 700)
                horizontalAlignment: dialog.flushLeft ? Text.AlignLeft : Text.AlignHCenter
            }
            Item { width: 1; height: 40 }
            Row {
                objectName: "Buttons"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                RowTemplate {
                    objectName: "Button"

                    Button { width: Math.min(380, (column.width + Theme.gap) / dialog.buttonCount - Theme.gap) }
                }
            }
        }
    }
}
