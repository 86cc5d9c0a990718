import QtQuick
import Jiaye
import "../controls"

// Holds all the pages and popups of one game.
Group {
    Pressable {
        objectName: "Loading"
        anchors.fill: parent
        z: Theme.coverLayer
        visible: false
        backdrop: true

        Box { anchors.fill: parent; color: Theme.shade }
        Heading { anchors.centerIn: parent; text: "加载中……"; color: Theme.paper }
    }
}
