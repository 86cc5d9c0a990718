import QtQuick
import Jiaye
import "../controls"

Group {
    id: title

    property bool hasSave: false

    component Level: ListRow {
        id: level

        property alias name: caption.text
        property alias remark: note.text
        property alias icon: picture.name

        height: 190

        Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 120; height: 120 }
        Heading { id: caption; objectName: "Text"; x: 150; y: -4; font.pixelSize: Theme.titleText }
        Note { id: note; x: 150; anchors.bottom: parent.bottom; width: parent.width - x }
    }

    Column {
        id: masthead
        x: 60
        y: 50 + (title.height - 1920) / 4
        width: parent.width - 120

        Item {
            width: parent.width
            height: 60

            Note { text: "考拉市 · 创刊号" }
            Note { anchors.right: parent.right; text: "考拉70年1月1日" }
        }
        Rule { color: Theme.ink }
        Heading {
            width: parent.width
            height: 300
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 230
            font.letterSpacing: 30
            text: "家业"

            Picture { name: "Scene/seal"; x: 770; y: 90; width: 160; height: 160; rotation: -12 }
        }
        DoubleRule {}
        Heading {
            width: parent.width
            height: 96
            horizontalAlignment: Text.AlignHCenter
            color: Theme.red
            text: "一间工厂，一位父亲，一份从头再来的家业"
        }
    }
    Picture {
        name: "Scene/title"
        anchors { left: parent.left; right: parent.right; top: masthead.bottom; bottom: buttons.top }
    }
    Column {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 + (title.height - 1920) / 4 }
        spacing: Theme.gap

        Button { objectName: "btnContinue"; width: 600; height: 130; textSize: Theme.titleText; text: "继续游戏"; kind: title.hasSave ? "main" : "plain" }
        Button { objectName: "btnStart"; width: 600; height: 130; textSize: Theme.titleText; text: "新的开始"; kind: title.hasSave ? "plain" : "main" }
    }
    Pressable {
        objectName: "Age"
        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
        width: 150
        height: 130
        visible: false

        Card { anchors.fill: parent; color: parent.pressed ? Theme.paperDark : Theme.paperLight }
        Note { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 } text: "适龄提示" }
        Heading { objectName: "8"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; text: "8+"; color: Theme.green }
        Heading { objectName: "12"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; text: "12+"; color: Theme.goldDark }
        Heading { objectName: "16"; anchors.horizontalCenter: parent.horizontalCenter; y: 8; text: "16+"; color: Theme.red }
    }
    Button { objectName: "btnhelp"; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin } width: 150; text: "帮助" }
    Button { objectName: "btnshare"; anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin; bottomMargin: 160 } width: 150; text: "分享"; visible: false }
    Note { objectName: "vision"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 44 } }

    Sheet {
        objectName: "Difficulty"
        title: "选择难度"
        visible: false
        bodyHeight: levels.height

        Column {
            id: levels
            width: parent.width
            spacing: Theme.gap

            Level { objectName: "btneasy"; icon: "Ui/easy"; name: "简单"; remark: "父亲病情平稳，适合初次接手家业" }
            Level { objectName: "btnnormal"; icon: "Ui/normal"; name: "困难"; remark: "研发更贵，账单更厚，每一步都要盘算" }
            Level { objectName: "btnhard"; icon: "Ui/hard"; name: "噩梦"; remark: "与病魔赛跑，容不得半点闪失" }
        }
    }
}
