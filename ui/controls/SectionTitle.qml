import QtQuick

// The heading of a page or of a section of one, behind a red bar.
Heading {
    height: Theme.touch
    leftPadding: 28

    Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: parent.font.pixelSize; color: Theme.red }
}
