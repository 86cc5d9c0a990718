import QtQuick
import Jiaye

// A line of a table of stocks. A stock that the player holds carries a stamp before its name.
Pressable {
    id: row

    width: parent.width
    height: Theme.touch

    Box { anchors.fill: parent; color: Theme.paperDark; visible: row.pressed }
    Box { objectName: "choose"; anchors.fill: parent; color: Theme.goldLight; border.color: Theme.goldDark; border.width: Theme.hairline; visible: false }
    Tag { objectName: "hadbuy"; x: 12; anchors.verticalCenter: parent.verticalCenter; width: 48; height: 48; color: Theme.goldDark; text: "持" }
    Rule { anchors.bottom: parent.bottom }
}
