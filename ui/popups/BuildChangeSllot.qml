import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "选择代表公司"
    titleName: "Text"
    bodyHeight: list.height + 36 + Theme.touch

    ScrollView {
        id: list
        width: parent.width
        height: Math.min(contentHeight, 1260)

        RowTemplate { objectName: "item"; ChoiceRow { titleName: "Text"; noteName: "money"; markName: "bg" } }
    }
    ConfirmRow { confirmName: "Ok" }
}
