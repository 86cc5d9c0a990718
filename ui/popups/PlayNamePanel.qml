import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "留下你的名字"
    bodyHeight: form.height

    Column {
        id: form
        width: parent.width
        spacing: Theme.padding

        Picture { name: "Scene/news_prize"; width: parent.width; height: 560 }
        Paragraph { width: parent.width; lineHeight: 1.15; text: "父亲醒了，家业也保住了。\n整个考拉市都想知道，该怎么称呼你？" }
        InputField { objectName: "Code"; width: parent.width; placeholder: "请输入角色名，最多6个字" }
        Button { objectName: "back"; anchors.right: parent.right; width: 320; kind: "main"; text: "确定" }
    }
}
