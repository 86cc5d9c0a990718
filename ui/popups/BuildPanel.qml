import QtQuick
import Jiaye
import "../controls"

CompanySheet {
    title: "分店"
    areaHeight: 1262

    Card {
        id: summary
        objectName: "infoPanel"
        width: parent.width
        height: 184
        color: Theme.goldLight
        border.color: Theme.goldDark

        Heading { objectName: "numText"; x: Theme.padding; y: 26; height: 70 }
        Label { objectName: "totalPriceText"; x: Theme.padding; y: 122; width: 440; font.pixelSize: Theme.smallText }
        Label {
            objectName: "maintenanceText"
            anchors { right: parent.right; rightMargin: Theme.padding }
            y: 122
            width: 440
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.smallText
        }
    }
    Group {
        objectName: "buttons"

        Button { objectName: "extendBtn"; anchors { right: parent.right; rightMargin: 20 } y: 8; width: 200; kind: "gold"; text: "提高上限" }
        ViewTab { id: buying; objectName: "buyBtn"; y: summary.height + Theme.gap; width: parent.width / 2; text: "购置分店" }
        ViewTab { objectName: "sellBtn"; x: width; y: buying.y; width: parent.width / 2; text: "出售分店" }
    }
    ScrollView {
        id: list
        anchors { fill: parent; topMargin: buying.y + buying.height + Theme.gap; bottomMargin: bar.height + Theme.gap }
        emptyText: "这家公司还没有分店。"

        RowTemplate {
            objectName: "BuildItem"

            OfferCard {
                titleName: "roomNum"
                actionKind: buying.selected ? "main" : "plain"

                Terms { objectName: "address"; color: Theme.inkSoft }
                Terms { objectName: "price"; font.bold: true }
                Terms { objectName: "maintenance" }
            }
        }
    }
    Note {
        objectName: "dec"
        anchors { horizontalCenter: list.horizontalCenter; verticalCenter: list.verticalCenter; verticalCenterOffset: 150 }
        text: "分店能容纳更多员工，房价上涨时还可以卖出获利。"
    }
    OffersBar { id: bar; anchors.bottom: parent.bottom; title: "楼盘每周更新" }
}
