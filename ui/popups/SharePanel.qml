import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "分享给朋友"
    bodyHeight: channels.height + Theme.padding + Theme.touch

    component Channel: ListRow {
        property alias icon: picture.name
        property alias text: caption.text

        width: (parent.width - 2 * Theme.gap) / 3
        height: 240

        Picture { id: picture; width: parent.width; height: 124 }
        Label { id: caption; objectName: "Text"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
    }

    Grid {
        id: channels
        objectName: "btnShare"
        width: parent.width
        columns: 3
        spacing: Theme.gap

        Channel { objectName: "btnWechat"; icon: "ShareIcon/chat"; text: "微信" }
        Channel { objectName: "btnWechatMoments"; icon: "ShareIcon/moments"; text: "朋友圈" }
        Channel { objectName: "btnWeBo"; icon: "ShareIcon/blog"; text: "微博" }
        Channel { objectName: "btnQQ"; icon: "ShareIcon/messenger"; text: "QQ" }
        Channel { objectName: "btnQQMoments"; icon: "ShareIcon/zone"; text: "QQ空间" }
        Channel { objectName: "btnTap"; icon: "ShareIcon/forum"; text: "社区"; opacity: 0.4 }
    }
    Button { objectName: "back"; anchors { right: parent.right; bottom: parent.bottom } width: 320; text: "取消" }
}
