import QtQuick
import Jiaye
import "../controls"

Sheet {
    titleName: "head"
    bodyHeight: list.height + 36 + Theme.touch

    ScrollView {
        id: list
        width: parent.width
        height: Math.min(contentHeight, 1260)

        RowTemplate { objectName: "item"; ChoiceRow { titleName: "type"; noteName: "money" } }
    }
    ConfirmRow { cancelName: "btnCancel"; confirmName: "btnCreate" }
}
