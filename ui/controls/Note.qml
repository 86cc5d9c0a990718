import QtQuick

// A line of lesser importance.
Label {
    color: Theme.inkSoft
    font.pixelSize: Theme.smallText
}
