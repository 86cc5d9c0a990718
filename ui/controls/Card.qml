import QtQuick

// A lighter piece of paper that holds one thing.
Rectangle {
    color: Theme.paperLight
    radius: Theme.radius
    border.color: Theme.rule
    border.width: Theme.hairline
}
