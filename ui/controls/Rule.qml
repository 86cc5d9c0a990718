import QtQuick

// A thin line across the parent.
Rectangle {
    width: parent.width
    height: Theme.hairline
    color: Theme.rule
    // The software renderer loses an opaque line that lies between two pixels when it repaints what is behind it.
    opacity: 0.99
}
