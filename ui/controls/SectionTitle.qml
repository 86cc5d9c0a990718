import QtQuick
import Jiaye

// The heading of a page or of a section of one, behind a red bar.
Heading {
    height: Theme.touch
    leftPadding: 28

    Box { anchors.verticalCenter: parent.verticalCenter; width: 10; height: parent.font.pixelSize; color: Theme.red }
}
