import QtQuick
import "../controls"

// A line that comes and goes above the tab bar. It takes neither the focus nor the pointer.
Group {
    Card {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.tabBarHeight + 160 }
        width: line.width + 80
        height: 100
        color: Theme.ink
        border.color: Theme.gold

        Label { id: line; objectName: "Text"; anchors.centerIn: parent; color: Theme.paperLight }
    }
}
