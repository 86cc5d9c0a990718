import QtQuick
import Jiaye
import "../controls"

Sheet {
    titleName: "head"

    QuoteHeadings { id: headings; captions: ["现价", "涨跌", "交易量"]; edges: [500, 710, 930] }
    ScrollView {
        anchors { top: headings.bottom; bottom: buttons.top; bottomMargin: Theme.padding }
        width: parent.width
        spacing: 0
        emptyText: "还没有公司上市。"

        RowTemplate {
            objectName: "item"

            QuoteRow {
                Heading { objectName: "type"; x: 72; width: 230; height: parent.height }
                QuoteCell { objectName: "money"; edge: headings.edges[0]; font.bold: true }
                QuoteCell { objectName: "up"; edge: headings.edges[1]; font.bold: true }
                QuoteCell { objectName: "tradenum"; edge: headings.edges[2] }
            }
        }
    }
    ConfirmRow { id: buttons; cancelName: "btnCancel"; confirmName: "btnCreate"; confirmText: "使用" }
}
