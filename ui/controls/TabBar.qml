import QtQuick
import Jiaye

// The strip along the bottom of the canvas. What it holds stands in a row.
Box {
    default property alias content: row.data
    property alias spacing: row.spacing

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.tabBarHeight
    color: Theme.paperDark

    Rule { anchors.bottom: parent.top; color: Theme.inkSoft }
    Row { id: row; anchors.horizontalCenter: parent.horizontalCenter; height: parent.height }
}
