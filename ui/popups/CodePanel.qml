import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "礼包兑换"
    bodyHeight: form.height

    Column {
        id: form
        width: parent.width
        spacing: Theme.padding

        Picture { name: "Ui/gift"; width: parent.width; height: 180 }
        Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "输入兑换码，礼物会送到储藏间" }
        InputField { objectName: "Code"; width: parent.width; placeholder: "请输入兑换码" }
        Button { objectName: "back"; anchors.right: parent.right; width: 320; kind: "main"; text: "兑换" }
    }
}
