import QtQuick
import Jiaye

SliderArea {
    id: slider

    height: Theme.touch
    inset: 36

    Bar {
        anchors { left: parent.left; right: parent.right; margins: slider.inset; verticalCenter: parent.verticalCenter }
        height: 20

        Fill { fillAmount: slider.value }
    }
    Card {
        x: slider.value * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * slider.inset
        height: width
        radius: slider.inset
        color: slider.dragging ? Theme.gold : Theme.paperLight
        border.color: Theme.inkSoft

        Box { anchors.centerIn: parent; width: 24; height: 24; radius: 12; color: Theme.red }
    }
}
