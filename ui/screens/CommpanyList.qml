import QtQuick
import Jiaye
import "../controls"

Page {
    id: page

    // The picture of the works heads the page for as long as all the cards fit below it.
    readonly property bool roomy: btns.y - Theme.gap - (works.y + works.height + Theme.gap) >= list.contentHeight

    component Errand: Button { width: (parent.width - 3 * parent.spacing) / 4 }
    component LaterErrand: Errand {
        Picture { objectName: "lock"; name: "Ui/lock"; x: parent.width - 66; y: 26; width: 48; height: 48; visible: false }
    }

    SectionTitle { id: title; x: Theme.margin; text: "我的公司" }
    RoundButton { objectName: "helpBtn"; anchors.right: parent.right; anchors.rightMargin: 10 }
    Picture { id: works; name: "Scene/factory"; x: list.x; y: title.height; width: list.width; height: 0.3 * width; visible: page.roomy }
    Vacancy {
        x: list.x
        y: list.y + list.contentHeight + Theme.gap
        width: list.width
        height: Math.min(list.y + list.height - y, 352)
        visible: page.roomy && height >= 180
        icon: "Ui/company"
        title: "虚位以待"
        text: "攒够个人资金，就能创办下一家公司。"
    }
    ScrollView {
        id: list
        anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: btns.top }
        anchors.topMargin: page.roomy ? works.height + Theme.gap : 0
        anchors { leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.gap }

        RowTemplate {
            objectName: "ComItem"

            Card {
                width: parent.width
                height: 352

                Pressable {
                    id: door
                    objectName: "Button"
                    width: parent.width
                    height: 212

                    Box { anchors.fill: parent; anchors.margins: 6; radius: 8; color: Theme.paperDark; visible: door.pressed }
                }
                Picture { objectName: "Image"; x: Theme.padding; y: Theme.padding; width: 160; height: 160 }
                Heading { id: name; objectName: "name"; x: 216; y: 16; height: 72; font.pixelSize: Theme.titleText }
                Tag { objectName: "warningsImage"; anchors { left: name.right; leftMargin: Theme.gap } y: 30; text: "产线停工"; visible: false }
                Label { objectName: "Property"; x: name.x; y: 92; width: 560; height: 54; font.bold: true }
                Note { objectName: "time"; x: name.x; y: 146; width: 560; height: 48 }
                Heading { anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: door.verticalCenter } text: "进入 〉"; color: Theme.red }
                Rule { x: Theme.padding; y: door.height; width: parent.width - 2 * x }
                Row {
                    x: Theme.padding
                    y: door.height + 16
                    width: parent.width - 2 * x
                    spacing: 16

                    Errand { objectName: "purchaseBtn"; text: "采购" }
                    Errand { objectName: "researchBtn"; text: "研发" }
                    LaterErrand { objectName: "houseBtn"; text: "分店" }
                    LaterErrand { objectName: "managerBtn"; text: "经理" }
                }
            }
        }
    }
    Row {
        id: btns
        objectName: "btns"
        x: Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: Theme.tabBarHeight + Theme.gap }
        spacing: Theme.gap

        Button { objectName: "btnmoneyIn"; width: 290; text: "资金转入" }
        Button { objectName: "btnmoneyOut"; width: 290; text: "资金转出" }
        Button { objectName: "btnCreateCom"; width: 400; text: "创办公司"; kind: "main" }
    }
}
