import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "机器人科技"
    bodyHeight: 1500

    ScrollView {
        anchors { fill: parent; bottomMargin: Theme.touch + Theme.gap }

        RowTemplate {
            objectName: "StockItem"

            TechnologyCard {
                buttonText: "研究"
                statusName: "lastTime"

                Bar { anchors.right: parent.right; anchors.rightMargin: 24; y: 38; width: 330; height: 22; Fill { objectName: "progress" } }
            }
        }
    }
    SheetHelp {}
    Toggle { objectName: "Toggle"; anchors.bottom: parent.bottom; text: "消息提醒" }
    Button { objectName: "backBtn"; anchors.right: parent.right; anchors.bottom: parent.bottom; text: "返回" }
}
