import QtQuick

// The foot of a popup: the way out on the left, and the main action on the right.
Row {
    property alias cancelName: cancel.objectName
    property alias confirmName: confirm.objectName
    property alias confirmText: confirm.text

    anchors.bottom: parent.bottom
    width: parent.width
    spacing: Theme.gap

    Button { id: cancel; objectName: "Cancel"; width: 320; text: "取消" }
    Button { id: confirm; objectName: "OK"; width: parent.width - cancel.width - parent.spacing; text: "确定"; kind: "main" }
}
