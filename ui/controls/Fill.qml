import QtQuick
import Jiaye

// The filled share of its parent. What it holds is as wide as the whole bar, and is uncovered along with it.
Item {
    id: fill

    default property alias content: ink.data
    property real fillAmount: 0
    property alias color: ink.color
    property alias radius: ink.radius

    anchors.fill: parent

    Item {
        // Whole pixels, so that a slow bar is repainted only when there is something to see.
        width: Math.round(fill.width * fill.fillAmount / Display.pixel) * Display.pixel
        height: fill.height
        clip: true

        Box { id: ink; width: fill.width; height: fill.height; radius: 6; color: Theme.gold }
    }
}
