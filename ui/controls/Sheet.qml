import QtQuick
import Jiaye

// A popup: a sheet of paper in the middle of the canvas, with a title over what it holds.
Item {
    id: sheet

    default property alias content: body.data
    property alias title: heading.text
    // The name under which the game finds the title, when it writes it.
    property alias titleName: heading.objectName
    // Shows a cross in the corner, which does what a click on the mask does.
    property bool closable: false
    property real bodyHeight: 1200

    anchors.fill: parent
    z: Theme.popupLayer

    Pressable {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        height: body.y + sheet.bodyHeight + 36
        backdrop: true

        Card { anchors.fill: parent; color: Theme.paper; border.color: Theme.ink }
        Heading {
            id: heading
            anchors { left: parent.left; right: parent.right; margins: Theme.touch + Theme.gap }
            y: 10
            height: Theme.touch
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.titleText
        }
        RoundButton { objectName: "btnClose"; anchors.right: parent.right; anchors.rightMargin: 14; y: 10; text: "×"; visible: sheet.closable }
        DoubleRule { x: body.x; y: 124; width: body.width }
        Item { id: body; x: 36; y: 162; width: parent.width - 72; height: sheet.bodyHeight }
    }
}
