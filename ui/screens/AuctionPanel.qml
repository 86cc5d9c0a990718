import QtQuick
import Jiaye
import "../controls"

Page {
    id: page

    property bool isCollect: false
    property alias isLeading: room.isLeading

    SaleRoom { id: room }
    StoreroomView {}
    // The notice before a sale, or the word that the storeroom is empty.
    Heading {
        objectName: "dec"
        y: page.isCollect ? (parent.height + 320 - height) / 2 - 80 : room.noticeBottom - height
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: page.isCollect ? 74 : 40
        color: page.isCollect ? Theme.inkSoft : Theme.red

        Note { anchors { top: parent.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter } text: "拍到的藏品、得到的道具，都会存放在这里"; visible: page.isCollect }
    }
}
