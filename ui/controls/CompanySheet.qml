import QtQuick
import Jiaye

// A popup about one company, whose name and funds stand over what it holds.
Sheet {
    id: sheet

    default property alias subject: area.data
    property bool hasHelp: false
    property real areaHeight: 1200

    bodyHeight: area.y + areaHeight

    SheetHelp { visible: sheet.hasHelp }
    RoundButton { objectName: "backBtn"; x: parent.width - width + 22; y: -152; text: "×" }
    Item {
        y: -8
        width: parent.width
        height: 64

        Picture { objectName: "companyIcon"; width: 64; height: 64 }
        Label { objectName: "companyName"; x: 80; height: parent.height; font.bold: true }
        Note { anchors { right: funds.left; rightMargin: 14 } height: parent.height; text: "公司资金" }
        Label {
            id: funds
            objectName: "funds"
            anchors.right: parent.right
            width: 260
            height: parent.height
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.largeText
            font.bold: true
        }
    }
    Item { id: area; y: 76; width: parent.width; height: sheet.areaHeight }
}
