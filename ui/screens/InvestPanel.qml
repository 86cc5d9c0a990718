import QtQuick
import Jiaye
import "../controls"

Page {
    // A picture and a title, over lines that a lock covers until the feature opens.
    component Entry: Item {
        id: entry

        default property alias lines: lines.data
        property alias picture: picture.name
        property alias crop: picture.crop
        property alias title: title.text

        anchors.fill: parent

        Picture { id: picture; x: 14; y: 14; width: 270; height: parent.height - 28; crop: true; opacity: mask.visible ? 0.35 : 1 }
        Heading { id: title; x: 312; y: parent.height / 2 - 68; color: mask.visible ? Theme.inkSoft : Theme.ink }
        Item { id: lines; x: title.x; y: parent.height / 2 + 4; width: parent.width - x - 70; height: 56; opacity: mask.visible ? 0 : 1 }
        Item {
            id: mask
            objectName: "mask"
            anchors.fill: lines

            Note { objectName: "Text"; x: 60; height: parent.height }
            Picture { name: "Ui/lock"; width: 48; height: parent.height }
        }
    }

    Item {
        objectName: "Buttons"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.tabBarHeight + Theme.gap }

        SectionTitle { y: 14; text: "投资" }
        Row {
            objectName: "btns"
            anchors { right: parent.right; rightMargin: -20 }
            y: 14

            Button { objectName: "btnmoneyIn"; text: "资金转入" }
            Item { width: Theme.gap; height: 1 }
            Button { objectName: "btnmoneyOut"; text: "资金转出" }
            RoundButton { objectName: "btnhelp" }
        }
        ScrollView {
            id: hub

            readonly property int entryHeight: height * 0.13

            anchors { fill: parent; topMargin: 138 }

            Door {
                objectName: "BtnStock"
                height: hub.height - 4 * (hub.entryHeight + hub.spacing)
                arrowY: 70

                Item {
                    objectName: "uppanel"
                    x: Theme.padding
                    y: 14
                    width: parent.width - x - 80
                    height: 112

                    Picture { name: "Ui/stock"; width: 92; height: parent.height }
                    Heading { x: 112; height: parent.height; font.pixelSize: Theme.titleText; text: "股票市场" }
                    Column {
                        objectName: "info"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                        Label { objectName: "lirui"; width: 520; horizontalAlignment: Text.AlignRight; font.bold: true }
                        Note { objectName: "yingli"; width: 520; horizontalAlignment: Text.AlignRight }
                    }
                }
                PriceChart {
                    anchors { fill: parent; margins: 36; leftMargin: axisWidth + 20; topMargin: 150 }
                    labelEvery: 5
                }
            }
            Door {
                objectName: "BtnHorse"
                height: hub.entryHeight

                Entry {
                    picture: "Scene/race"
                    title: "机器人大赛"

                    Group {
                        objectName: "uppanel"

                        Row {
                            objectName: "data"
                            height: parent.height

                            Note { objectName: "now"; width: 320; height: parent.height; color: Theme.ink }
                            Note { objectName: "last"; width: 320; height: parent.height }
                        }
                    }
                }
            }
            Door {
                objectName: "BtnAuction"
                height: hub.entryHeight

                Entry {
                    picture: "Scene/auction_room"
                    title: "拍卖行"

                    Note { objectName: "time"; height: parent.height; color: Theme.red; font.bold: true }
                }
            }
            Door {
                objectName: "BtnStoreroom"
                height: hub.entryHeight

                Entry {
                    picture: "Scene/storeroom"
                    title: "储藏间"

                    Note { height: parent.height; text: "把玩藏品，使用道具" }
                }
            }
            // Only a notice, so it lies flat on the page.
            Card {
                objectName: "BtnRobotTech"
                width: parent.width
                height: hub.entryHeight
                color: Theme.paper

                Entry {
                    picture: "Ui/robot"
                    crop: false
                    title: "机器人科技"

                    Note { height: parent.height; text: "请到「医院」页面研发机器人科技" }
                }
            }
        }
    }
    VentureBar {}
}
