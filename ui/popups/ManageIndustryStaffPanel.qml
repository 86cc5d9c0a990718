import QtQuick
import Jiaye
import "../controls"

Sheet {
    id: sheet

    property bool selling: false

    bodyHeight: products.y + products.height + 36 + Theme.touch

    Column {
        id: staff
        objectName: "manageStaffPanel"
        width: parent.width
        spacing: Theme.gap

        SectionTitle { objectName: "title"; height: 64; text: "人员管理" }
        Item {
            objectName: "info"
            width: parent.width
            height: 80

            Picture { name: "Ui/staff"; width: 80; height: 80 }
            Label { objectName: "staffs"; x: 100; height: parent.height; font.bold: true }
            Label { objectName: "vacancyStaffs"; anchors.right: parent.right; height: parent.height }
        }
        Stepper { objectName: "btns"; unit: "人"; hasMax: true; hasSlider: false }
        Rule {}
    }
    Note { objectName: "noneIdle"; anchors.right: parent.right; height: 64; color: Theme.red; text: "没有空闲人员，要加人请先招募"; visible: false }
    SectionTitle { id: heading; anchors.top: staff.bottom; text: sheet.selling ? "销售什么" : "生产什么" }
    Note { anchors { right: parent.right; verticalCenter: heading.verticalCenter } text: "点选后立即更换" }
    ScrollView {
        id: products
        objectName: "changeProduct"
        anchors.top: heading.bottom
        width: parent.width
        height: Math.min(contentHeight, sheet.height - 1060)

        RowTemplate { objectName: "ChangItem"; ChoiceRow { titleName: "title"; noteName: "numText" } }
    }
    ConfirmRow {}
}
