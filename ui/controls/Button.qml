import QtQuick
import Jiaye

// A key that sinks when it is pressed. Its `kind` is "plain", "main" for the one main action, or "gold".
Pressable {
    id: button

    property alias text: caption.text
    property alias textSize: caption.font.pixelSize
    property string kind: "plain"
    readonly property int depth: 8
    readonly property color edge: !interactable ? Theme.rule
        : kind === "main" ? Theme.redDark : kind === "gold" ? Theme.goldDark : Theme.inkSoft

    width: 240
    height: Theme.touch

    Box {
        anchors.fill: parent
        anchors.topMargin: button.depth + 3
        anchors.bottomMargin: 3
        radius: Theme.radius
        color: button.edge
    }
    Box {
        y: button.pressed || !button.interactable ? button.depth + 3 : 3
        width: parent.width
        height: parent.height - button.depth - 6
        radius: Theme.radius
        color: !button.interactable ? Theme.paperDark
            : button.kind === "main" ? Theme.red : button.kind === "gold" ? Theme.gold : Theme.paperLight
        border.color: button.edge
        border.width: Theme.hairline

        Label {
            id: caption
            objectName: "Text"
            anchors.fill: parent
            anchors.margins: 12
            horizontalAlignment: Text.AlignHCenter
            font.bold: true
            color: !button.interactable ? Theme.inkSoft : button.kind === "main" ? Theme.paperLight : Theme.ink
        }
    }
}
