import QtQuick
import Jiaye
import "../controls"

Group {
    component Figure: Heading {
        // It fades by its colour, because text with an opacity is drawn many times slower.
        property real presence: 1

        color: Qt.alpha(Theme.ink, presence)
        y: -6
        width: 110
        height: 130
        horizontalAlignment: Text.AlignRight
        font.pixelSize: 92
    }

    component Counter: Item {
        property alias icon: picture.name
        property alias caption: caption.text
        property alias valueName: value.objectName

        width: parent.width
        height: 64

        Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 52; height: 52 }
        Note { id: caption; x: 68; height: parent.height }
        Label {
            id: value
            x: 240
            width: parent.width - x
            height: parent.height
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.largeText
            font.bold: true
            text: "0"
        }
    }

    // A message may keep its line break within what the headline shows, so the bar holds two lines.
    component Headline: Label {
        x: 20
        width: parent.width - 40
        height: parent.height
        font.pixelSize: Theme.smallText
        lineHeight: 0.8
    }

    Item {
        objectName: "Head"
        x: Theme.margin
        y: 12
        width: parent.width - 2 * Theme.margin
        height: 196

        Pressable {
            objectName: "Broad"
            width: 380
            height: parent.height

            Card { anchors.fill: parent; color: parent.pressed ? Theme.paperDark : Theme.paperLight; border.color: Theme.ink }
            Item {
                objectName: "Time"
                anchors.fill: parent

                Heading {
                    objectName: "Year"
                    width: 184
                    height: 68
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: Theme.bodyText
                    color: Theme.ink

                    Heading { objectName: "diff"; x: parent.width; height: parent.height; font.pixelSize: Theme.bodyText; color: Theme.red }
                }
                Rule { x: 20; y: 68; width: parent.width - 40 }
                Item {
                    y: 70
                    width: parent.width
                    height: parent.height - y - 4
                    clip: true

                    Figure { objectName: "Month"; x: 16 }
                    Figure { objectName: "LastMonth"; x: 16; visible: false }
                    Heading { x: 132; y: 48; text: "月" }
                    Figure { objectName: "Day"; x: 186 }
                    Figure { objectName: "LastDay"; x: 186; visible: false }
                    Heading { x: 302; y: 48; text: "日" }
                }
            }
        }
        Column {
            objectName: "Box"
            x: 420
            y: 2
            width: parent.width - x

            Counter { objectName: "lab1"; icon: "Ui/assets"; caption: "公司总资产"; valueName: "AllMoney"; Rule { y: 64 } }
            Counter { objectName: "lab2"; icon: "Ui/cash"; caption: "个人资金"; valueName: "NowMoney"; Rule { y: 64 } }
            Counter { objectName: "lab3"; icon: "Ui/charm"; caption: "魅力值"; valueName: "NowMoney" }
        }
    }
    Pressable {
        objectName: "RollLabel"
        y: 208
        width: parent.width
        height: Theme.headHeight - y

        Bar {
            x: Theme.margin
            y: 8
            width: parent.width - 2 * Theme.margin
            height: 86

            Headline { id: headline; objectName: "label" }
            Fill { objectName: "progress"; Headline { objectName: "labTimeW" } }
            Headline { text: "今日无事，正宜经营。"; visible: headline.text === "" }
        }
        DoubleRule { anchors.bottom: parent.bottom }
    }
    TabBar {
        objectName: "Buttons"

        Tab { objectName: "btnCompany"; width: 216; icon: "Ui/company"; text: "公司" }
        Tab { objectName: "btnHospital"; width: 216; icon: "Ui/hospital"; text: "医院" }
        Tab { objectName: "btnInvest"; width: 216; icon: "Ui/invest"; text: "投资" }
        Tab { objectName: "btnStoreroom"; width: 216; icon: "Ui/storeroom"; text: "收藏" }
        Tab { objectName: "btnBar"; width: 216; icon: "Ui/bar"; text: "酒吧" }
    }
}
