import QtQuick

// A thin line across the parent.
Rectangle {
    width: parent.width
    height: Theme.hairline
    color: Theme.rule
}
