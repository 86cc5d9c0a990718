import QtQuick
import Jiaye

// The sale room of the auction house's screen. From the top: the room and its rivals, the lot's card, the row of
// lots, and the buttons.
Item {
    id: sale

    property bool isLeading: false
    // What a tall window has to spare goes partly to the picture and partly between the things below it.
    readonly property real spare: height - 1430
    readonly property real space: 12 + (spare - (room.height - 590)) / 5
    readonly property real cardTop: room.y + room.height + 62 + space
    readonly property real cardHeight: 284 + space + (farewell.visible ? Theme.touch : 0)
    readonly property real lotsTop: cardTop + cardHeight + space
    readonly property real buttonsTop: lotsTop + 158 + space
    readonly property real noticeBottom: buttonsTop - space - 36

    // A lot in small: its picture over its fate.
    component Lot: Card {
        id: lot

        property bool isWon: false

        width: 160
        height: 158
        color: isWon ? Theme.goldLight : Theme.paperLight
        border.color: isWon ? Theme.goldDark : Theme.rule

        Card { id: marker; objectName: "choose"; anchors.fill: parent; border.color: Theme.red; border.width: 3 * Theme.hairline }
        Picture { objectName: "Image"; y: 10; width: parent.width; height: parent.height - 62 }
        Note {
            objectName: "state"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 6 }
            horizontalAlignment: Text.AlignHCenter
            font.bold: marker.visible || lot.isWon
            color: marker.visible || lot.isWon ? Theme.red : Theme.inkSoft
        }
    }

    component Bubble: Card {
        height: 68
        radius: 20
        border.color: Theme.ink

        Card { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 15; z: -1; width: 26; height: 26; radius: 2; rotation: 45; color: Theme.ink; border.width: 0 }
    }

    // The board that hangs on the wall above the pedestal.
    component Sign: Card {
        anchors.horizontalCenter: parent.horizontalCenter
        y: room.ceiling + 78 * room.zoom
        width: 340
        height: 70
        color: Theme.ink
        border.color: Theme.gold
    }

    component SignText: Heading { anchors.centerIn: parent; anchors.verticalCenterOffset: -2; color: Theme.gold }

    // What stands on the pedestal.
    component Exhibit: Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: room.ceiling + 394 * room.zoom - height
        width: 226 * room.zoom
        height: width
    }

    component Rubric: Row {
        property alias icon: picture.name
        property alias text: line.text

        spacing: Theme.gap

        Picture { id: picture; width: 64; height: 64 }
        Label { id: line; height: 64 }
    }

    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.tabBarHeight }

    Group {
        objectName: "Image"

        SectionTitle { id: title; objectName: "Text"; text: "拍卖会" }
        Note { objectName: "info"; anchors { left: title.right; leftMargin: Theme.gap } height: title.height }
        Toggle { objectName: "Toggle"; anchors { right: parent.right; rightMargin: Theme.touch } text: "消息提醒" }
        Note { objectName: "tipText"; anchors.horizontalCenter: parent.horizontalCenter; y: sale.buttonsTop + (farewell.visible ? 0 : Theme.touch); text: farewell.visible ? "拍到的藏品都在储藏间里" : "中途离场将视为放弃本次拍卖" }
    }
    RoundButton { objectName: "helpbtn"; anchors { right: parent.right; rightMargin: -Theme.gap } }

    Picture {
        id: room

        readonly property real zoom: Math.max(width / 1000, height / 620)
        // Where the top of the drawing would lie, were it not cropped.
        readonly property real ceiling: y + (height - 620 * zoom) / 2

        objectName: "room"
        name: "Scene/auction_room"
        y: Theme.touch
        width: parent.width
        height: 590 + Math.min(170, sale.spare * 0.4)
        crop: true

        Box { anchors.fill: parent; color: Theme.shade; visible: closed.visible }
        Box { anchors.fill: parent; color: "transparent"; border.color: Theme.ink; border.width: 3 * Theme.hairline }
        Lot { objectName: "verdict"; x: 90; y: 170 * room.zoom; width: 220; height: 220; rotation: -8; border.width: 3 * Theme.hairline; visible: false }
    }
    Row {
        objectName: "Npcs"
        anchors.horizontalCenter: parent.horizontalCenter
        y: room.y + room.height - 70
        spacing: 12

        RowTemplate {
            objectName: "npc"

            Card {
                width: (sale.width - 24) / 3
                height: 132
                color: paddle.visible ? Theme.goldLight : Theme.paperLight
                border.color: Theme.ink

                Item { objectName: "bg"; x: 12; y: 10; Picture { objectName: "icon"; width: 112; height: 112 } }
                Heading { objectName: "name"; x: 136; y: 12; width: 180; font.pixelSize: Theme.bodyText }
                Item {
                    objectName: "state"
                    x: 136
                    y: 68

                    Note { objectName: "think"; font.bold: paddle.visible; color: paddle.visible ? Theme.red : Theme.inkSoft }
                    Picture { id: paddle; objectName: "buy"; name: "Ui/paddle"; x: 108; y: -4; width: 54; height: 54 }
                }
                Bubble {
                    objectName: "talk"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -height - 20
                    width: 260

                    Label { objectName: "Text"; anchors { fill: parent; margins: 10 } horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.largeText; font.bold: true; color: Theme.red }
                }
            }
        }
    }

    Group {
        objectName: "rules"

        Sign { SignText { text: "即将开拍" } }
        Exhibit { name: "Ui/lot" }
        Card {
            y: sale.cardTop
            width: parent.width
            height: sale.buttonsTop - sale.space - y

            Column {
                anchors { centerIn: parent; verticalCenterOffset: -56 }
                spacing: 12 + sale.space

                Rubric { icon: "Ui/paddle"; text: "拍品逐件登场，举牌加价，价高者得" }
                Rubric { icon: "Ui/cash"; text: "落槌后从个人资金付款，请先备足" }
                Rubric { icon: "Ui/charm"; text: "藏品收入储藏间，提升你的魅力值" }
            }
            Rule { x: Theme.padding; y: parent.height - 124; width: parent.width - 2 * x }
        }
    }
    Item {
        id: closed

        property alias text: nextSale.text
        property alias textFormat: nextSale.textFormat

        objectName: "ActionNextTime"
        anchors.fill: parent

        Sign { y: room.y + (room.height - height) / 2; width: 420; height: 130; SignText { text: "休场中"; font.pixelSize: 74 } }
        Card {
            y: room.y + room.height + Theme.gap
            width: parent.width
            height: (start.visible ? sale.buttonsTop - sale.space : sale.height - Theme.margin) - y

            Column {
                anchors.centerIn: parent
                spacing: Theme.padding

                Picture { name: "Ui/auction"; width: parent.width; height: 160 }
                Heading { id: nextSale; font.pixelSize: Theme.titleText }
                Note { anchors.horizontalCenter: parent.horizontalCenter; text: "每月两期，每期只能参加一次" }
            }
        }
    }
    Button { id: start; objectName: "btnStart"; y: sale.buttonsTop; width: parent.width; height: 140; kind: closed.visible ? "plain" : "main"; text: "开始拍卖"; textSize: Theme.largeText }

    Group {
        objectName: "AuctionInfo"

        Sign { objectName: "tip"; SignText { objectName: "Text" } }
        Card { id: card; y: sale.cardTop; width: parent.width; height: sale.cardHeight; border.color: sale.isLeading && bar.visible ? Theme.red : Theme.rule }
        Group {
            objectName: "info"

            Exhibit { objectName: "Image" }
            // The auctioneer counts as the bar runs out.
            Bubble {
                x: Math.min(sale.width - width - 16, (sale.width - width) / 2 + 350 * room.zoom)
                y: room.ceiling + 96 * room.zoom
                width: 190

                Heading { anchors.centerIn: parent; font.pixelSize: Theme.bodyText; text: bar.fillAmount < 0.4 ? "还有吗？" : bar.fillAmount < 0.7 ? "第一次…" : "第二次…" }
            }
            Item {
                anchors { fill: parent; topMargin: card.y + sale.space / 2; leftMargin: Theme.padding; rightMargin: Theme.padding }

                Heading { objectName: "name"; y: 6; height: 64 }
                Note { objectName: "price"; anchors.right: parent.right; y: 6; height: 64 }
                Note { objectName: "info"; y: 68; width: parent.width }
                Bar { y: 244; height: 26; width: parent.width; Fill { id: bar; objectName: "bg"; color: sale.isLeading ? Theme.red : Theme.gold } }
            }
        }
        Item {
            objectName: "price"
            x: Theme.padding
            y: card.y + sale.space / 2 + 162
            width: parent.width - 2 * x
            height: 76

            Label { objectName: "nowprice"; height: parent.height; transformOrigin: Item.Left; font.pixelSize: Theme.titleText; font.bold: true; color: sale.isLeading ? Theme.red : Theme.ink }
            Tag { objectName: "state"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } color: sale.isLeading ? Theme.red : Theme.inkSoft }
        }
        Heading {
            id: farewell
            objectName: "next"
            anchors.centerIn: card
            topPadding: 160 + Theme.padding
            font.pixelSize: Theme.titleText

            Picture { name: "Ui/auction"; width: parent.width; height: 160 }
        }
    }
    Row {
        objectName: "AuctionView"
        anchors.horizontalCenter: parent.horizontalCenter
        y: sale.lotsTop
        spacing: 12

        RowTemplate { objectName: "AuctionItem"; Lot { width: (sale.width + 12) / Math.max(5, parent.visibleChildren.length) - 12 } }
    }
    Row {
        objectName: "Auctionbtns"
        y: sale.buttonsTop
        spacing: Theme.gap

        Button { objectName: "passbtn"; width: 300; text: "弃拍"; textSize: Theme.largeText }
        Button { objectName: "addbtn"; width: sale.width - 300 - Theme.gap; kind: "main"; textSize: Theme.largeText }
    }
}
