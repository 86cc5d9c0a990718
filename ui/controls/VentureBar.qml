import QtQuick
import Jiaye

// Takes the place of the home screen's tabs while a page shows one of its inner screens: the way back on the left,
// and beside it the tools of that screen.
TabBar {
    id: bar

    component Tools: Row {
        x: 216
        width: parent.width - x - Theme.margin
        height: parent.height
        layoutDirection: Qt.RightToLeft
        spacing: Theme.gap
        visible: false
    }

    component Tool: Button {
        anchors.verticalCenter: parent.verticalCenter
        width: 250
    }

    // A button with a picture and a small heading over its caption.
    component Stake: Pressable {
        id: stake

        property alias heading: heading.text

        anchors.verticalCenter: parent.verticalCenter
        width: 407
        height: 130

        Card { anchors.fill: parent; color: stake.pressed ? Theme.goldLight : Theme.paperLight; border.color: Theme.inkSoft }
        Note { id: heading; x: 116; y: 12 }
        Label { objectName: "Text"; x: 116; y: 60; width: parent.width - x - 16; height: 56; font.bold: true }
    }

    component StakePicture: Picture {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 88
        height: 88
    }

    objectName: "Bottom"
    visible: false

    Item {
        width: bar.width
        height: bar.height

        Button { objectName: "Back"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 170; text: "返回" }
        Heading { objectName: "Text"; anchors.centerIn: parent }
        Tools {
            objectName: "Auctionbtn"

            Tool { objectName: "usetool"; kind: "gold"; text: "使用道具"; visible: false }
            Tool { objectName: "btnmoneyOut"; text: "资金转出" }
            Tool { objectName: "btnmoneyIn"; text: "资金转入" }
        }
        Tools {
            objectName: "Robotbtn"

            Note { objectName: "without"; height: parent.height; text: "报名参赛，赢取销量加成和神秘奖励" }
            Row {
                objectName: "btns"
                height: parent.height
                spacing: Theme.gap
                visible: false

                Stake { objectName: "xiaoshou"; heading: "销量加成"; StakePicture { name: "Ui/sell" } }
                Stake {
                    objectName: "reward"
                    heading: "大赛奖品"

                    StakePicture { objectName: "not"; name: "Ui/gift" }
                    StakePicture { objectName: "had"; name: "Ui/trophy"; visible: false }
                }
            }
        }
        Tools {
            objectName: "Collection"

            Label { objectName: "number"; height: parent.height; font.pixelSize: Theme.largeText; font.bold: true }
            Picture { name: "Ui/charm"; width: 64; height: parent.height }
        }
    }
}
