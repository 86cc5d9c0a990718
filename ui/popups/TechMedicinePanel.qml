import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "医疗科技"
    bodyHeight: list.height + Theme.gap + Theme.touch

    Column {
        id: list
        objectName: "Content"
        width: parent.width
        spacing: Theme.gap

        RowTemplate {
            objectName: "item"

            TechnologyCard {
                buttonText: "升级"
                statusName: "Maxlv"

                Label { objectName: "lvText"; anchors.right: parent.right; anchors.rightMargin: Theme.padding; y: 16; height: 64; font.bold: true }
            }
        }
    }
    SheetHelp {}
    Note { anchors.bottom: parent.bottom; height: Theme.touch; text: "升级使用个人资金，几项可以同时进行" }
    Button { objectName: "backBtn"; anchors.right: parent.right; anchors.bottom: parent.bottom; text: "返回" }
}
