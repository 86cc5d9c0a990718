import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "更换产品"
    bodyHeight: Math.min(list.contentHeight, 1200)

    ScrollView {
        id: list
        anchors.fill: parent

        RowTemplate { objectName: "ChangItem"; ChoiceRow { titleName: "title"; noteName: "numText" } }
    }
}
