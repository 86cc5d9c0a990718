import QtQuick

// The blank paper that every scene starts from.
Rectangle {
    anchors.fill: parent
    color: Theme.paper
}
