import QtQuick
import Jiaye

// A small ring with one sign in it, in a touch target of full size. Left as it is, it asks for help.
Pressable {
    id: button

    property alias text: sign.text

    width: Theme.touch
    height: Theme.touch

    Card {
        anchors.centerIn: parent
        width: 68
        height: 68
        radius: 34
        color: button.pressed ? Theme.gold : Theme.paperLight
        border.color: Theme.inkSoft
    }
    Heading { id: sign; objectName: "Text"; anchors.centerIn: parent; anchors.verticalCenterOffset: -2; text: "?" }
}
