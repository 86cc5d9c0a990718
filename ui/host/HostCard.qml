import QtQuick
import Jiaye
import "../controls"

// A sheet of the host's own, marked as such. What it holds stands in a column above its buttons.
Group {
    id: card

    default property alias content: column.data
    property alias title: sheet.title
    // A button without a caption is left out.
    property string confirmText: ""
    property string cancelText: ""

    UI_Mask {}
    Sheet {
        id: sheet
        titleName: "Title"
        closable: true
        bodyHeight: column.height + Theme.padding + Theme.touch

        Tag { y: -124; text: "桌面版"; color: Theme.inkSoft }
        Column { id: column; width: parent.width; spacing: Theme.padding }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            Button { objectName: "btnCancel"; width: 280; text: card.cancelText; visible: text !== "" }
            Button { objectName: "btnConfirm"; width: 320; text: card.confirmText; visible: text !== ""; kind: "main" }
        }
    }
}
