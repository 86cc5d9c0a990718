import QtQuick
import Jiaye
import "../controls"

Page {
    component Total: Label {
        x: 460
        width: parent.width - x
        height: 62
        font.bold: true
    }

    SectionTitle { x: Theme.margin; text: "股票市场" }
    StockTable {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.touch; bottomMargin: Theme.tabBarHeight }
        indexWidth: 400

        Rule { x: 426; y: 30; width: Theme.hairline; height: 124 }
        Total { objectName: "nowMoney"; y: 28 }
        Total { objectName: "intoMoney"; y: 90 }
        RoundButton { objectName: "btnhelp"; anchors { right: parent.right; rightMargin: -Theme.gap } y: -parent.y - height }
    }
}
