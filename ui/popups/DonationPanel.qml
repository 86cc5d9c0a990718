import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "致亲爱的玩家"
    bodyHeight: letter.height

    Column {
        id: letter
        width: parent.width
        spacing: 36

        Picture { name: "Scene/news_recovery"; width: parent.width; height: 560 }
        Paragraph {
            width: parent.width
            lineHeight: 1.15
            text: "从一间小小的食品厂走到今天，你守住了家业，也等到了父亲醒来。\n感谢你陪这对父子走完这段路。若有空闲，也给家里打个电话吧。"
        }
        Button { objectName: "Button"; anchors.horizontalCenter: parent.horizontalCenter; width: 420; kind: "main"; text: "确定" }
    }
}
