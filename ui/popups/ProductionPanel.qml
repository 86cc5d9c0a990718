import QtQuick
import Jiaye
import "../controls"

Sheet {
    // A face and what it says, on the left or on the right.
    component Speech: Item {
        id: speech

        property bool isLeft: true

        width: parent.width
        height: Math.max(face.height, bubble.height)

        Picture { id: face; objectName: "icon"; x: speech.isLeft ? 0 : parent.width - width; width: 120; height: 120 }
        Card {
            id: bubble
            objectName: "talkbg"
            x: speech.isLeft ? 140 : parent.width - 140 - width
            y: 8
            width: line.contentWidth + 2 * Theme.padding
            height: line.height + 48
            radius: 24
            color: speech.isLeft ? Theme.paperLight : Theme.goldLight

            Paragraph { id: line; objectName: "Text"; x: Theme.padding; y: 22; width: speech.width - 260 }
        }
    }

    title: "制作名单"
    bodyHeight: 1400

    ScrollArea {
        id: area
        objectName: "panel"
        anchors { fill: parent; bottomMargin: Theme.touch + Theme.gap }
        contentHeight: lines.height

        Group {
            clip: true

            Column {
                id: lines
                objectName: "bg"
                y: -area.position
                width: parent.width
                spacing: Theme.padding
                bottomPadding: Theme.gap

                RowTemplate { objectName: "item_0"; Speech {} }
                RowTemplate { objectName: "item_1"; Speech { isLeft: false } }
            }
        }
        ScrollThumb {}
    }
    Button { objectName: "back"; anchors { right: parent.right; bottom: parent.bottom } text: "返回" }
}
