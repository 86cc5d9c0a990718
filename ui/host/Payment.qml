import QtQuick
import Jiaye
import "../controls"

HostCard {
    title: "确认订单"
    confirmText: "确认购买"
    cancelText: "取消"

    Card {
        width: parent.width
        height: bill.height + 2 * Theme.padding

        Column {
            id: bill
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            spacing: Theme.gap

            Heading { objectName: "Goods"; width: parent.width; font.pixelSize: Theme.titleText }
            Paragraph { objectName: "Desc"; width: parent.width; color: Theme.inkSoft }
            Rule {}
            Label {
                width: parent.width
                height: 70
                text: "标价"

                Heading { objectName: "Price"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } font.pixelSize: Theme.titleText; color: Theme.red }
            }
        }
    }
    Paragraph { width: parent.width; text: "桌面版不收取任何费用。确认后，商品直接送到储藏间。" }
}
