import QtQuick

// The heading of a week's offers, with the switch for their messages and the button that draws new ones.
Item {
    property alias title: heading.text
    property alias buttonName: button.objectName

    objectName: "refreshPanel"
    width: parent.width
    height: Theme.touch

    SectionTitle { id: heading; objectName: "Text" }
    Toggle { objectName: "Toggle"; anchors { right: button.left; rightMargin: 40 } text: "消息提醒" }
    Button { id: button; objectName: "Button"; anchors.right: parent.right; anchors.rightMargin: 20; width: 200; text: "刷新" }
}
