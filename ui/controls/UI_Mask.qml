import QtQuick
import Jiaye

// Darkens and blocks what lies below a popup.
Pressable {
    anchors.fill: parent
    backdrop: true

    Box { anchors.fill: parent; color: Theme.shade }
}
