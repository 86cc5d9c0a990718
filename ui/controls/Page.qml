import QtQuick

// A page of the game. It covers the canvas, so that its popups can, but lays out what it holds below the home
// screen's head. The bottom `Theme.tabBarHeight` is for the home screen's tab bar, or for the page's own.
Item {
    default property alias content: body.data

    anchors.fill: parent

    Item { id: body; anchors.fill: parent; anchors.topMargin: Theme.headHeight }
}
