import QtQuick
import Jiaye

// A list. What it holds stands in a column, under the path "Viewport/Content".
ScrollArea {
    id: list

    default property alias rows: column.data
    property alias spacing: column.spacing
    // What the list says when it has no rows.
    property string emptyText: "暂无内容"
    property bool empty: column.visibleChildren.length === 0

    objectName: "Scroll View"
    contentHeight: column.height

    Item {
        objectName: "Viewport"
        anchors.fill: parent
        clip: true

        Column { id: column; objectName: "Content"; y: -list.position; width: parent.width; spacing: Theme.gap }
    }
    ScrollThumb {}
    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.padding
        spacing: Theme.gap
        visible: list.empty

        Picture { name: "Ui/empty"; width: parent.width; height: 150; opacity: 0.7 }
        Paragraph { width: parent.width; text: list.emptyText; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter }
    }
}
