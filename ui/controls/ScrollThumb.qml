import QtQuick
import Jiaye

// Shows where the ScrollArea that holds it stands, in the margin to its right, when there is more than fits.
Box {
    x: parent.width + 10
    y: parent.height * parent.position / Math.max(1, parent.contentHeight)
    width: 8
    height: parent.height * parent.height / Math.max(1, parent.contentHeight)
    color: Theme.rule
    visible: parent.contentHeight > parent.height + 1
}
