import QtQuick
import Jiaye
import "../controls"

Sheet {
    id: sheet

    property bool hiring: true

    title: "招募解雇"
    titleName: "title"
    bodyHeight: column.height + 36 + Theme.touch

    Column {
        id: column
        width: parent.width
        spacing: Theme.padding

        Card {
            objectName: "info"
            width: parent.width
            height: 200

            component Pair: Label { height: parent.height; lineHeight: 1.25; topPadding: 12 }

            Picture { name: "Ui/staff"; x: Theme.padding; y: 36; width: 128; height: 128 }
            Pair { objectName: "staffs"; x: 190; width: 280; font.bold: true }
            Pair { objectName: "money"; x: 490; width: parent.width - x - Theme.padding }
        }
        Note {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.hiring ? "新员工先是空闲人员，分配到生产线或销售线才会干活。" : "先解雇空闲人员，不够时再从各条线上裁减。"
        }
        Stepper { unit: "人"; hasSlider: false }
        Rule {}
        Label { objectName: "Total"; width: parent.width; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.largeText; font.bold: true }
    }
    ConfirmRow { confirmText: sheet.hiring ? "招募" : "解雇" }
}
