import QtQuick
import Jiaye

// The index over a line for every listed stock. What it holds goes into the head, to the right of the index.
Item {
    default property alias extras: head.data
    // How much of the head's width the index may take.
    property real indexWidth: 440

    objectName: "StockList"

    Picture { id: banner; name: "Scene/exchange"; width: parent.width; height: width * 0.3 }
    Item {
        id: head
        objectName: "Head"
        y: banner.height
        width: parent.width
        height: 180

        Note { y: 18; text: "大盘指数" }
        Label { objectName: "up"; x: 150; y: 20; text: "▲"; color: Theme.red; font.pixelSize: Theme.smallText }
        Label { objectName: "down"; x: 150; y: 20; text: "▼"; color: Theme.green; font.pixelSize: Theme.smallText }
        Label { objectName: "ratio"; x: 192; y: 15; font.bold: true }
        Heading { objectName: "indexNum"; y: 56; width: indexWidth; height: 110; font.pixelSize: 84 }
    }
    QuoteHeadings { id: headings; anchors.top: head.bottom; captions: ["现价", "涨跌", "持有量", "交易量"]; edges: [450, 620, 790, 1004] }
    ScrollView {
        anchors { top: headings.bottom; bottom: parent.bottom }
        width: parent.width
        spacing: 0
        emptyText: "还没有公司上市。"

        RowTemplate {
            objectName: "StockItem"

            QuoteRow {
                Heading { objectName: "name"; x: 72; width: 200; height: parent.height }
                QuoteCell { objectName: "get"; edge: headings.edges[0]; font.bold: true }
                QuoteCell { objectName: "up"; edge: headings.edges[1]; width: 150; font.bold: true }
                QuoteCell { objectName: "have"; edge: headings.edges[2]; width: 150 }
                QuoteCell { objectName: "money"; edge: headings.edges[3]; width: 194 }
            }
        }
    }
}
