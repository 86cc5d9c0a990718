import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "创办公司"
    bodyHeight: list.y + list.height + 36 + Theme.touch

    Note { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "从个人资金中出资。办成一家，才能办下一家。" }
    ScrollView {
        id: list
        y: 72
        width: parent.width
        height: Math.min(contentHeight, 1260)

        RowTemplate { objectName: "item"; ChoiceRow { titleName: "type"; noteName: "money" } }
    }
    ConfirmRow { cancelName: "btnCancel"; confirmName: "btnCreate"; confirmText: "创办" }
}
