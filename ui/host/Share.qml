import QtQuick
import Jiaye
import "../controls"

HostCard {
    title: "分享"
    confirmText: "完成分享"
    cancelText: "取消"

    Picture { name: "app_icon"; width: parent.width; height: 200 }
    Paragraph {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        text: "桌面版不联网，不会发出任何内容。\n把《家业》讲给身边的人听，也算分享。"
    }
}
