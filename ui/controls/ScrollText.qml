import QtQuick
import Jiaye

// A paragraph that is as high as its text, up to `maxHeight`, and scrolls beyond that. The game writes it like a label.
ScrollArea {
    id: area

    property alias text: paragraph.text
    property alias textFormat: paragraph.textFormat
    property alias horizontalAlignment: paragraph.horizontalAlignment
    property real maxHeight: 1000

    height: Math.min(contentHeight, maxHeight)
    contentHeight: paragraph.height

    Item {
        anchors.fill: parent
        clip: true

        Paragraph { id: paragraph; y: -area.position; width: parent.width; lineHeight: 1.15 }
    }
    ScrollThumb {}
}
