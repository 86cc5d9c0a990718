import QtQuick
import Jiaye
import "../controls"

Sheet {
    id: sheet

    property string unit
    property alias remark: remark.text
    property alias icon: picture.name

    titleName: "title"
    bodyHeight: column.height + 36 + Theme.touch

    component Pair: Label {
        y: 84
        width: 270
        height: 160
        lineHeight: 1.3
        topPadding: 14
        horizontalAlignment: Text.AlignRight
    }
    component Caption: Note { height: 84; horizontalAlignment: Text.AlignRight }

    Column {
        id: column
        width: parent.width
        spacing: Theme.padding

        Card {
            id: transfer
            objectName: "Commpany"
            width: parent.width
            height: 330

            Heading { objectName: "name"; x: Theme.padding; width: 270; height: 84 }
            Caption { x: now.x; width: now.width; text: "现在" }
            Caption { x: over.x; width: over.width; text: "转账后" }
            Rule { x: Theme.padding; y: 84; width: parent.width - 2 * x }
            Pair { x: Theme.padding; horizontalAlignment: Text.AlignLeft; color: Theme.inkSoft; text: "公司资金\n个人资金" }
            Pair { id: now; objectName: "now"; x: 310 }
            Pair { id: over; objectName: "over"; x: parent.width - width - Theme.padding; font.bold: true }
            Rule { x: Theme.padding; y: 244; width: parent.width - 2 * x }
            Label { x: Theme.padding; y: 244; height: 84; color: Theme.inkSoft; text: "手续费" }
            Label { objectName: "ratio"; anchors.right: over.right; y: 244; height: 84; font.bold: true }
        }
        Card {
            width: parent.width
            height: transfer.visible ? 0 : 200
            opacity: transfer.visible ? 0 : 1

            Row {
                anchors.verticalCenter: parent.verticalCenter
                x: Theme.padding
                spacing: 36

                Picture { id: picture; width: 128; height: 128 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8

                    Label { objectName: "Total"; font.pixelSize: Theme.largeText; font.bold: true }
                    Note { id: remark; visible: text !== "" }
                }
            }
        }
        Stepper { unit: sheet.unit }
        Note {
            objectName: "info"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "转账以1万为单位，手续费从到账的金额中扣除。"
        }
    }
    ConfirmRow {}
}
