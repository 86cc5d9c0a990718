import QtQuick
import Jiaye
import "../controls"

Page {
    // The top of a box: its picture and its name over a line.
    component CaseHead: Item {
        property alias icon: picture.name
        property alias title: heading.text

        objectName: "uppanel"
        width: parent.width
        height: 112

        Picture { id: picture; width: 96; height: 96 }
        Heading { id: heading; x: 116; height: 96; font.pixelSize: Theme.titleText }
        Rule { anchors.bottom: parent.bottom }
    }

    component Case: Door {
        default property alias content: body.data

        arrowY: 78

        Item { id: body; anchors { fill: parent; margins: Theme.padding } }
    }

    component Latest: Item {
        width: parent.width
        height: (parent.height - 4) / 3

        Picture { objectName: "icon"; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 72; height: 72 }
        Label { objectName: "name"; x: 116; height: parent.height }
        Note { objectName: "time"; anchors.right: parent.right; height: parent.height }
    }

    component LatestThree: Column {
        objectName: "infopanel"
        anchors { fill: parent; topMargin: 122; bottomMargin: -14 }

        Latest { objectName: "info (0)" }
        Latest { objectName: "info (1)" }
        Latest { objectName: "info (2)" }
    }

    component NothingYet: Column {
        property alias text: line.text

        width: parent.width
        spacing: 12

        Picture { name: "Ui/empty"; width: parent.width; height: 110; opacity: 0.7 }
        Note { id: line; width: parent.width; horizontalAlignment: Text.AlignHCenter }
    }

    component Shortcut: Pressable {
        id: shortcut

        property alias icon: picture.name
        property alias text: caption.text

        width: parent.width / 4
        height: parent.height

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.paperDark; visible: shortcut.pressed }
        Picture { id: picture; y: 14; width: parent.width; height: 104 }
        Label { id: caption; objectName: "Text"; y: 124; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.smallText; font.bold: true }
    }

    Group {
        objectName: "Buttons"

        ScrollView {
            id: list

            // The two boxes share what the settings leave, and in a tall window the picture.
            readonly property real boxHeight: (height - settings.height - (cabinet.visible ? cabinet.height + spacing : 0)) / 2 - spacing

            anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.tabBarHeight + Theme.gap }

            Picture { id: cabinet; name: "Scene/storeroom"; width: parent.width; height: width * 0.36; visible: list.height > 1600 }
            Case {
                objectName: "BtnStoreroom"
                height: list.boxHeight

                CaseHead {
                    icon: "Ui/storeroom"
                    title: "储藏间"

                    Label { objectName: "info"; anchors { right: parent.right; rightMargin: 50 } height: 96; color: Theme.red; font.bold: true }
                }
                NothingYet { objectName: "without"; y: (parent.height + 136 - height) / 2; text: "还没有藏品，去拍卖会看看吧" }
                LatestThree {}
            }
            Case {
                objectName: "BtnAchievement"
                height: list.boxHeight

                CaseHead {
                    icon: "Ui/trophy"
                    title: "成就"

                    Row {
                        objectName: "data"
                        anchors { right: parent.right; rightMargin: 50 }
                        spacing: Theme.padding

                        Note { objectName: "over"; height: 96 }
                        Label { objectName: "point"; height: 96; color: Theme.red; font.bold: true }
                    }
                }
                LatestThree {
                    NothingYet { objectName: "noAchieves"; topPadding: (parent.height - 170) / 2; text: "这一局还没有达成成就" }
                }
            }
            Card {
                id: settings
                objectName: "BtnAuction"
                width: parent.width
                height: 350

                Item {
                    anchors { fill: parent; margins: Theme.padding; topMargin: Theme.gap }

                    CaseHead {
                        icon: "Ui/produce"
                        title: "设置"

                        Note { objectName: "data"; x: 250; height: 100 }
                        Group {
                            objectName: "btnround"

                            Toggle { id: sound; objectName: "Slider"; anchors.right: parent.right; y: -6; text: "声音" }
                            Pressable { objectName: "btn"; anchors.fill: sound }
                        }
                    }
                    Row {
                        objectName: "btns"
                        y: 122
                        width: parent.width
                        height: 184

                        Shortcut { objectName: "btnCode"; icon: "Ui/gift"; text: "兑换码" }
                        Shortcut { objectName: "btnPay"; icon: "Ui/bill"; text: "补发订单" }
                        Shortcut { objectName: "btnhelp"; icon: "Ui/manual"; text: "帮助" }
                        Shortcut { objectName: "btnproduction"; icon: "Ui/credits"; text: "制作名单" }
                        Shortcut { objectName: "btnshare"; icon: "Ui/news"; text: "分享"; visible: false }
                    }
                }
            }
        }
    }
    VentureBar {}
}
