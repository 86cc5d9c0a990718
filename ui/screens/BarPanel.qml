import QtQuick
import Jiaye
import "../controls"

Page {
    component Board: Item {
        property alias text: heading.text
        property alias remark: note.text

        width: parent.width
        height: 64

        Heading { id: heading; anchors.bottom: parent.bottom }
        Note { id: note; anchors { right: parent.right; baseline: heading.baseline } }
    }

    SectionTitle { id: title; x: Theme.margin; text: "酒吧" }
    Toggle { objectName: "Toggle"; anchors { right: parent.right; rightMargin: Theme.margin } text: "消息提醒" }
    ScrollView {
        anchors { fill: parent; margins: Theme.margin; topMargin: title.height; bottomMargin: Theme.tabBarHeight + Theme.gap }
        spacing: 14

        Picture { objectName: "Scene"; name: "Scene/bar"; width: parent.width; height: width * 0.36 }
        Board { objectName: "AdvertTitle"; text: "酒保的门路"; remark: "看一段广告，领一份好处" }
        RowTemplate {
            objectName: "BarItem"

            Card {
                width: parent.width
                height: lines.height + Theme.padding

                Picture { id: icon; objectName: "Image"; x: Theme.padding; anchors.verticalCenter: parent.verticalCenter; width: 128; height: 128 }
                Column {
                    id: lines
                    anchors { left: icon.right; right: action.left; leftMargin: 24; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    topPadding: amount.text === "" ? 12 : 0
                    bottomPadding: topPadding

                    Heading { objectName: "Mtype"; width: parent.width }
                    Note { objectName: "Desc"; width: parent.width }
                    Note { id: amount; objectName: "Accuracy"; width: parent.width; height: text === "" ? 0 : 48; color: Theme.red; font.bold: true }
                }
                Button {
                    id: action
                    objectName: "Button"
                    anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
                    width: 210
                    kind: "gold"
                }
            }
        }
        Board { objectName: "ShopTitle"; text: "吧台小店"; remark: "没用完的卡片，下一局还在" }
        Row {
            objectName: "btn"
            anchors.right: parent.right
            spacing: Theme.gap

            Button { objectName: "btnShare"; text: "分享"; visible: false }
            Button { objectName: "BtnHelp"; text: "帮助" }
            Button { objectName: "btnMusic" }
        }
    }
}
