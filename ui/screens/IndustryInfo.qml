import QtQuick
import Jiaye
import "../controls"

Page {
    component Summary: SplitLabel {
        x: Theme.padding
        y: 10
        width: 580
        leadFont.family: Theme.sans
        leadFont.pixelSize: Theme.bodyText
    }

    // The buttons at the right end of a strip, counted from the edge.
    component Key: Button {
        property int place: 0

        x: parent.width - 16 - width - place * (width + 14)
        y: 8
        width: 164
    }

    component Cell: Note { height: parent.height; horizontalAlignment: Text.AlignRight }
    component StockCell: Cell { x: 280; width: 170 }
    component PriceCell: Cell { x: 460; width: 170 }
    component TrendCell: Cell { x: 640; width: 160 }
    component DiscountCell: Cell { x: 810; width: 182 }

    // The figures of a line stand in two rows and two columns.
    component Figure: Note {
        property int row: 0
        property int column: 0

        x: parent.textX + column * 336
        y: 74 + row * 46
        width: 320
        height: 46
        color: Theme.ink
    }

    component BarText: Note { objectName: "Text"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; color: Theme.ink }
    component LineBar: Bar {
        property alias fillColor: fill.color

        objectName: "progress"
        x: parent.textX
        y: 172
        width: parent.textWidth
        height: 48

        BarText {}
        Fill { id: fill; objectName: "progress"; BarText {} }
    }

    component ManageKey: Key { objectName: "manageBtn"; y: 10; kind: "gold"; text: "管理" }
    component CloseKey: Key { objectName: "closeBtn"; y: 120; text: "关闭" }

    component ClosingPanel: LinePanel {
        color: Theme.paper

        Figure { objectName: "numText" }
        Figure { objectName: "costText"; row: 1 }
        Figure { objectName: "maintenanceText"; row: 1; column: 1 }
        LineBar { fillColor: Theme.rule }
        Key { objectName: "cancelBtn"; y: 65; text: "恢复" }
    }

    component Way: Tab {
        width: 216

        Picture { objectName: "lock"; name: "Ui/lock"; x: 130; y: 62; width: 52; height: 52; visible: false }
    }

    Item {
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: parent.height - Theme.tabBarHeight

        Item {
            id: company
            objectName: "Com"
            width: parent.width
            height: 356

            Picture { objectName: "icon"; y: 15; width: 76; height: 76 }
            Heading { id: title; objectName: "title"; x: 92; height: 102; font.pixelSize: Theme.titleText }
            Card {
                y: 104
                width: parent.width
                height: 252
                border.color: Theme.ink

                Pressable {
                    objectName: "btnBranches"
                    width: 480
                    height: 126

                    Note { x: 290; y: 66; height: 48; color: parent.pressed ? Theme.ink : Theme.red; text: "查看 ›" }
                }
                Summary { objectName: "info"; leadFont.pixelSize: Theme.largeText }
                Key { objectName: "btnInto"; place: 1; text: "转入" }
                Key { objectName: "btnOut"; text: "转出" }
                Item {
                    objectName: "Staffs"
                    y: 126
                    width: parent.width
                    height: 126

                    Rule { x: Theme.padding; width: parent.width - 2 * x }
                    Summary { objectName: "staff" }
                    Key { objectName: "btnhire"; place: 1; text: "招募" }
                    Key { objectName: "btnfire"; text: "解雇" }
                }
            }
        }
        Row {
            x: title.x + title.width + Theme.gap
            y: 36

            Note { objectName: "titleText" }
            Note { text: "行业" }
        }
        RoundButton { objectName: "helpBtn"; anchors.right: parent.right; anchors.rightMargin: -14; y: -2 }

        ScrollView {
            objectName: "MakeAndSell"
            anchors { fill: parent; topMargin: company.height + 14; bottomMargin: 10 }
            spacing: 14

            Card {
                objectName: "Buy"
                width: parent.width
                height: warehouse.height

                Column {
                    id: warehouse
                    width: parent.width

                    Item {
                        objectName: "head"
                        width: parent.width
                        height: 126

                        Picture { name: "Ui/warehouse"; x: 24; y: 23; width: 80; height: 80 }
                        Label { objectName: "capacityText"; x: 124; y: 16; width: 470; height: 56; font.bold: true }
                        Bar { x: 124; y: 80; width: 470; height: 20; Fill { objectName: "fill" } }
                        Key { objectName: "batchBuy"; width: 260; kind: "main"; text: "采购原料" }
                    }
                    Item {
                        objectName: "info"
                        width: parent.width
                        height: automatic.visible ? 52 : 0

                        Note { id: automatic; objectName: "Text"; x: 124; y: -8; color: Theme.goldDark; text: "缺料时，经理会自动采购"; visible: false }
                    }
                    Column {
                        objectName: "RawContent"
                        width: parent.width
                        bottomPadding: 10

                        RowTemplate {
                            objectName: "RawItem"

                            Item {
                                width: parent.width
                                height: 62

                                Picture { objectName: "icon"; x: Theme.padding; y: 7; width: 50; height: 50 }
                                Note { objectName: "name"; x: 92; width: 180; height: parent.height; color: Theme.ink }
                                StockCell { objectName: "num"; color: Theme.ink; font.bold: true }
                                PriceCell { objectName: "price"; color: Theme.ink }
                                TrendCell { objectName: "trend" }
                                DiscountCell { objectName: "addtion" }
                            }
                        }
                        // The headings are the first row. The copies of the template come after it.
                        Box {
                            objectName: "RawItem"
                            x: Theme.hairline
                            width: parent.width - 2 * x
                            height: 50
                            color: Theme.goldLight

                            Note { objectName: "name"; x: Theme.padding; height: parent.height; text: "货品" }
                            StockCell { objectName: "num"; text: "库存" }
                            PriceCell { objectName: "price"; text: "今日价" }
                            TrendCell { objectName: "trend"; text: "涨跌" }
                            DiscountCell { objectName: "addtion"; text: "采购优惠" }
                        }
                    }
                }
                RoundButton {
                    id: fold

                    property real scaleY: 1

                    objectName: "foldBtn"
                    x: 620
                    y: 8
                    text: ""

                    Note {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -3 * fold.scaleY
                        text: "▲"
                        transform: Scale { origin.y: 24; yScale: fold.scaleY }
                    }
                }
            }
            Item {
                objectName: "Staffs"
                width: parent.width
                height: lines.height

                Column {
                    id: lines
                    objectName: "Content"
                    width: parent.width
                    spacing: 14

                    RowTemplate {
                        objectName: "product"

                        Item {
                            width: parent.width
                            height: 240

                            LinePanel {
                                objectName: "productPanel"
                                kind: "生产线"
                                accent: Theme.goldDark

                                Figure { objectName: "staffNumText" }
                                Figure { objectName: "productionCapacityText"; column: 1 }
                                Figure { objectName: "costText"; row: 1 }
                                Figure { objectName: "numText"; row: 1; column: 1 }
                                LineBar {}
                                ManageKey {}
                                CloseKey {}
                            }
                            RowTemplate { objectName: "closePanel"; ClosingPanel {} }
                        }
                    }
                    RowTemplate {
                        objectName: "sell"

                        Item {
                            width: parent.width
                            height: 240

                            LinePanel {
                                objectName: "sellPanel"
                                kind: "销售线"
                                accent: Theme.red
                                separator: "【"

                                Figure { objectName: "staffNumText"; y: 88 }
                                Figure { objectName: "numText"; y: 88; column: 1 }
                                Rule { x: parent.textX; y: 154; width: parent.textWidth; color: Theme.paperDark }
                                Label { objectName: "priceText"; x: parent.textX; y: 168; width: parent.textWidth; height: 52; font.bold: true }
                                ManageKey {}
                                CloseKey {}
                            }
                            RowTemplate { objectName: "closePanel"; ClosingPanel {} }
                        }
                    }
                }
            }
            Item {
                objectName: "addLine"
                width: parent.width
                height: Theme.touch

                Button { objectName: "productLine"; width: 370; text: "＋ 生产线" }
                Note { objectName: "count"; anchors.centerIn: parent }
                Button { objectName: "marketLine"; anchors.right: parent.right; width: 370; text: "＋ 销售线" }
            }
        }
    }
    TabBar {
        objectName: "Bottom"

        Item {
            width: 216
            height: parent.height

            Button { objectName: "Back"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 170; text: "返回" }
        }
        Tab { objectName: "researchBtn"; width: 216; icon: "Ui/research"; text: "研发" }
        Way { objectName: "houseBtn"; icon: "Ui/branch"; text: "分店" }
        Way { objectName: "managerBtn"; icon: "Ui/manager"; text: "经理" }
        Way { objectName: "businessBtn"; icon: "Ui/deal"; text: "合作" }
    }
}
