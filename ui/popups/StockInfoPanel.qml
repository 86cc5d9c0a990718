import QtQuick
import Jiaye
import "../controls"

Sheet {
    titleName: "name"
    bodyHeight: 1270

    SheetHelp { objectName: "btnhelp" }
    StockFigures { width: parent.width; height: parent.height - Theme.touch - Theme.padding; extremePrefix: "历史" }
    Button { objectName: "back"; anchors.bottom: parent.bottom; text: "返回" }
    Row {
        anchors { right: parent.right; bottom: parent.bottom }
        spacing: Theme.gap

        Button { objectName: "sell"; width: 280; kind: "gold"; text: "卖出" }
        Button { objectName: "buy"; width: 280; kind: "main"; text: "买入" }
    }
}
