import QtQuick
import Jiaye
import "../controls"

HostCard {
    title: "广告时间"
    cancelText: "放弃奖励"

    Picture { name: "Ui/advert"; width: parent.width; height: 180 }
    Paragraph {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.15
        text: "桌面版不播放广告。\n歇一口气，倒计时结束就能领到奖励。"
    }
    Row {
        spacing: Theme.gap

        Bar {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.parent.width - seconds.width - Theme.gap

            Fill { objectName: "Progress" }
        }
        Heading { id: seconds; objectName: "Seconds"; width: 110; horizontalAlignment: Text.AlignRight; font.pixelSize: Theme.titleText; color: Theme.red }
    }
}
