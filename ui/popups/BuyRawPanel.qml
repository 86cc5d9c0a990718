import QtQuick
import Jiaye
import "../controls"

Sheet {
    id: sheet

    // One figure of the summary, with its caption on the left.
    component Figure: Item {
        property alias caption: caption.text
        property alias valueName: value.objectName

        width: (parent.width - parent.columnSpacing) / 2
        height: 60

        Note { id: caption; height: parent.height }
        Label { id: value; anchors { fill: parent; leftMargin: 150 } horizontalAlignment: Text.AlignRight; font.bold: true }
    }

    component Batch: Button {
        width: 160
        textSize: Theme.smallText
        kind: mark.visible ? "gold" : "plain"

        Group { id: mark; objectName: "selected"; visible: false }
    }

    titleName: "title"
    bodyHeight: advice.y + advice.height + Theme.gap + Theme.touch

    ScrollView {
        id: list
        width: parent.width
        height: Math.min(Math.max(contentHeight, 300), sheet.height - 700)
        emptyText: "这家公司没有需要采购的原料。"

        RowTemplate {
            objectName: "BuyRawItem"

            Card {
                width: parent.width
                height: order.height + (batches.visible ? batches.height : 0)

                Item {
                    id: order
                    objectName: "root"
                    x: Theme.padding
                    width: parent.width - 2 * Theme.padding
                    height: 350

                    Picture { objectName: "Image"; y: 22; width: 104; height: 104 }
                    Heading { objectName: "Name"; x: 124; y: 16; width: 360; height: 62 }
                    Note { objectName: "Money"; x: 124; y: 78; width: 360; height: 48 }
                    Label {
                        objectName: "Totla"
                        x: 490; y: 16; width: parent.width - x; height: 62
                        horizontalAlignment: Text.AlignRight
                        font.bold: true
                    }
                    Note { objectName: "Stock"; x: 490; y: 78; width: parent.width - x; height: 48; horizontalAlignment: Text.AlignRight }
                    Stepper { y: 136; height: order.height - y; numberName: "labNum"; stepNames: ["minus10", "minus1", "add1", "add10"] }
                }
                Item {
                    id: batches
                    objectName: "auto"
                    anchors { left: order.left; right: order.right; top: order.bottom }
                    height: Theme.touch + 30

                    Rule {}
                    Note { y: 12; height: Theme.touch; text: "经理每次自动采购" }
                    Row {
                        anchors.right: parent.right
                        y: 12
                        spacing: 12

                        Batch { objectName: "add1"; text: "1" }
                        Batch { objectName: "add100"; text: "100" }
                        Batch { objectName: "add1000"; text: "1000" }
                    }
                }
            }
        }
    }
    Grid {
        id: summary
        anchors { top: list.bottom; topMargin: Theme.gap }
        width: parent.width
        columns: 2
        columnSpacing: 60

        Figure { caption: "公司资金"; valueName: "funds" }
        Figure { caption: "仓库空位"; valueName: "space" }
        Figure { caption: "合计花费"; valueName: "sum" }
        Figure { caption: "合计数量"; valueName: "count" }
    }
    Note { id: advice; anchors.top: summary.bottom; height: 60; color: Theme.goldDark; text: "别买得太满：仓库没有空位，或者钱花光了，都会停工。" }
    ConfirmRow { cancelName: "btnCancel"; confirmName: "btnbuy"; confirmText: "采购" }
}
