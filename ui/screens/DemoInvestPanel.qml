import QtQuick
import Jiaye
import "../controls"

Group {
    // One of the things that take turns between the masthead and the bottom bar.
    component View: Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: 180; bottomMargin: Theme.tabBarHeight + Theme.margin }
    }

    // The least that a chart shows above and below its base value.
    component Widening: Item {
        property alias caption: caption.text
        property alias fieldName: field.objectName
        property alias buttonName: apply.objectName

        x: Theme.padding
        width: parent.width - 2 * x
        height: Theme.touch

        Label { id: caption; height: parent.height }
        InputField { id: field; x: 410; width: 220; placeholder: "20"; maximumLength: 6; takesFocus: false }
        Heading { x: 646; height: parent.height; text: "%" }
        Button { id: apply; anchors.right: parent.right; text: "应用" }
    }

    component SpeedButton: Button {
        anchors.verticalCenter: parent.verticalCenter
        width: 170
    }

    Heading { x: Theme.margin; height: 140; font.pixelSize: 72; text: "股市沙盘" }
    Heading { objectName: "date"; anchors { right: parent.right; margins: Theme.margin } y: 14; height: 126; color: Theme.red }
    DoubleRule { y: 140 }

    View {
        objectName: "Buttons"

        Door {
            objectName: "BtnStock"
            height: widenings.y - Theme.gap
            arrowY: 96

            Item {
                objectName: "info"
                x: Theme.padding
                width: parent.width - x - 80

                Note { y: 24; text: "大盘指数" }
                Label { objectName: "zhishu"; x: 150; y: 21; font.bold: true }
                Heading { objectName: "allnum"; y: 64; width: 640; height: 120; font.pixelSize: 96 }
                Label { anchors.right: parent.right; y: 70; text: "查看个股" }
            }
            PriceChart { anchors { fill: parent; margins: 40; leftMargin: axisWidth + 20; topMargin: 230 } }
        }
        Card {
            id: widenings
            anchors { bottom: actions.top; margins: Theme.gap }
            width: parent.width
            height: 370

            Note { x: Theme.padding; y: 26; text: "走势图在基准价上下至少留出的幅度" }
            Widening { y: 96; caption: "大盘走势图"; fieldName: "dapan"; buttonName: "Btndapan" }
            Widening { y: 230; caption: "个股走势图"; fieldName: "stock"; buttonName: "BtnXiangqing" }
        }
        Row {
            id: actions
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Button { objectName: "Btnunluck"; width: 500; kind: "gold"; text: "新股上市" }
            Button { objectName: "BtnSetTime"; width: 500; kind: "main"; text: "跳过时间" }
        }
    }
    View {
        objectName: "StockPanel"
        anchors.bottomMargin: Theme.tabBarHeight

        StockTable { anchors.fill: parent; indexWidth: width }
    }
    View {
        objectName: "StockInfoPanel"

        SectionTitle { objectName: "name"; font.pixelSize: Theme.titleText }
        Button { objectName: "back"; anchors.right: parent.right; text: "股票列表" }
        StockFigures { anchors { fill: parent; topMargin: Theme.touch + Theme.gap } }
    }
    View {
        objectName: "StockUnluck"

        SectionTitle { text: "选择要上市的股票" }
        ScrollView {
            objectName: "bg"
            anchors { fill: parent; topMargin: Theme.touch + Theme.gap; bottomMargin: Theme.touch + Theme.gap }
            emptyText: "所有股票都已上市。"

            RowTemplate {
                objectName: "item"

                ListRow {
                    selected: tick.visible

                    Picture { name: "Ui/stock"; width: height; height: parent.height }
                    Heading { objectName: "name"; x: 140; height: parent.height }
                    Card {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 68
                        height: 68
                        border.color: Theme.inkSoft

                        Heading { id: tick; objectName: "choose"; anchors.centerIn: parent; color: Theme.red; text: "✓" }
                    }
                }
            }
        }
        ConfirmRow { cancelName: "back"; confirmName: "ok"; confirmText: "上市" }
    }
    TabBar {
        objectName: "Bottom"
        spacing: Theme.gap

        SpeedButton { objectName: "Back"; text: "返回" }
        Item { width: 60; height: 1 }
        SpeedButton { objectName: "Btnjian"; text: "减速" }
        Heading { objectName: "speed"; width: 180; height: parent.height; horizontalAlignment: Text.AlignHCenter; text: "1倍速" }
        SpeedButton { objectName: "Btnjia"; text: "加速" }
        SpeedButton { objectName: "Btnfuyuan"; text: "复原" }
    }
}
