import QtQuick
import Jiaye
import "../controls"

// Darkness all round a hole. The game moves the hole.
Pressable {
    id: guide

    property real centreX: width / 2
    property real centreY: height / 2
    property real halfWidth: width
    property real halfHeight: height

    component Shade: Box { color: Theme.shade }

    anchors.fill: parent
    z: Theme.guideLayer
    backdrop: true

    // On whole pixels, or the four shades would show seams.
    Item {
        id: hole
        x: Math.round((guide.centreX - guide.halfWidth) / Display.pixel) * Display.pixel
        y: Math.round((guide.centreY - guide.halfHeight) / Display.pixel) * Display.pixel
        width: Math.round(2 * guide.halfWidth / Display.pixel) * Display.pixel
        height: Math.round(2 * guide.halfHeight / Display.pixel) * Display.pixel
    }
    Shade { width: guide.width; height: hole.y }
    Shade { y: hole.y + hole.height; width: guide.width; height: guide.height - y }
    Shade { y: hole.y; width: hole.x; height: hole.height }
    Shade { x: hole.x + hole.width; y: hole.y; width: guide.width - x; height: hole.height }
    Card { anchors.fill: hole; anchors.margins: -6; color: "transparent"; border.color: Theme.gold; border.width: 8 }
    Tag {
        x: Math.max(Theme.margin, Math.min(guide.centreX - width / 2, guide.width - width - Theme.margin))
        y: hole.y - height - 24
        color: Theme.gold
        textColor: Theme.ink
        text: "点这里"
    }
}
