import QtQuick
import Jiaye
import "../controls"

Page {
    component Total: Label {
        x: 460
        width: parent.width - x - Theme.touch
        height: 62
        font.bold: true
    }

    StockTable {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.tabBarHeight }
        indexWidth: 400

        Rule { x: 426; y: 30; width: Theme.hairline; height: 124 }
        Total { objectName: "nowMoney"; y: 28 }
        Total { objectName: "intoMoney"; y: 90 }
        RoundButton { objectName: "btnhelp"; anchors { right: parent.right; rightMargin: -20; verticalCenter: parent.verticalCenter } }
    }
}
