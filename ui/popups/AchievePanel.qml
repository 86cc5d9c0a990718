import QtQuick
import Jiaye
import "../controls"

Sheet {
    component Filter: Pressable {
        id: filter

        property alias text: caption.text

        width: parent.width / 3
        height: Theme.touch

        Box { anchors.fill: parent; color: Theme.paperDark; visible: filter.pressed }
        Rule { anchors.bottom: parent.bottom }
        Box { id: mark; objectName: "selected"; anchors.bottom: parent.bottom; width: parent.width; height: 8; color: Theme.red }
        Label { id: caption; objectName: "Text"; anchors.centerIn: parent; font.bold: true; color: mark.visible ? Theme.red : Theme.inkSoft }
    }

    component Step: Item {
        width: parent.width
        height: 68

        Label { x: 76; height: parent.height; text: "✓"; color: Theme.red }
        Label { objectName: "nameText"; x: 172; height: parent.height }
        Label { objectName: "scoreText"; x: parent.width - 148; width: 120; height: parent.height; horizontalAlignment: Text.AlignHCenter; color: Theme.goldDark; font.bold: true }
    }

    title: "成就"
    bodyHeight: height - 420

    SheetHelp {}
    Row {
        objectName: "btns"
        y: -Theme.gap
        width: parent.width

        Filter { objectName: "allBtn"; text: "全部" }
        Filter { objectName: "completedBtn"; text: "已完成" }
        Filter { objectName: "uncompleteBtn"; text: "未完成" }
    }
    ScrollView {
        anchors { fill: parent; topMargin: Theme.touch; bottomMargin: Theme.touch + Theme.gap }
        emptyText: "这一栏还没有成就"

        RowTemplate {
            objectName: "Item"

            Column {
                id: row

                property bool canUnfold: false

                width: parent.width

                ListRow {
                    objectName: "info"
                    height: 200
                    selected: !bar.visible

                    Picture { objectName: "icon"; anchors.verticalCenter: parent.verticalCenter; width: 124; height: 124 }
                    Box { objectName: "mask"; anchors.verticalCenter: parent.verticalCenter; width: 124; height: 124; color: Theme.paperLight; opacity: 0.45 }
                    Heading { id: name; objectName: "nameText"; x: 144; y: -14 }
                    Note { anchors { left: name.right; leftMargin: 14; verticalCenter: name.verticalCenter } text: "▼"; rotation: steps.visible ? 180 : 0; font.pixelSize: 24; visible: row.canUnfold }
                    Note { objectName: "descText"; x: 144; y: 48; width: parent.width - 284 }
                    Bar { id: bar; objectName: "progressImage"; x: 144; y: 112; width: parent.width - 284; height: 26; Fill { objectName: "Image" } }
                    Note { objectName: "completedTimeText"; x: 144; y: 100; color: Theme.red }
                    Picture { name: "Ui/cup"; x: parent.width - 100; width: 80; height: 80; visible: !bar.visible }
                    Picture { objectName: "trophyImage2"; name: "Ui/cup"; x: parent.width - 100; width: 80; height: 80; opacity: 0.25 }
                    Label { objectName: "scoreText"; x: parent.width - 120; y: 88; width: 120; horizontalAlignment: Text.AlignHCenter; font.bold: true; color: bar.visible ? Theme.inkSoft : Theme.goldDark }
                }
                Column {
                    id: steps
                    objectName: "children"
                    width: parent.width
                    topPadding: 8

                    Step { objectName: "item (0)" }
                    Step { objectName: "item (1)" }
                    Step { objectName: "item (2)" }
                    Step { objectName: "item (3)" }
                }
            }
        }
    }
    Button { objectName: "backBtn"; anchors { right: parent.right; bottom: parent.bottom } text: "返回" }
}
