pragma Singleton
import QtQuick
import Jiaye

// The look of an old financial newspaper. Lengths are design units on a canvas 1080 wide and at least 1920 high.
QtObject {
    readonly property color paper: "#EDE6D8"
    readonly property color paperLight: "#FAF6EC"
    readonly property color paperDark: "#DFD4BE"
    readonly property color ink: "#260B00"
    readonly property color inkSoft: "#6F5A49"
    readonly property color rule: "#B9A98D"
    readonly property color red: "#BF3F3F"
    readonly property color redDark: "#7E2321"
    readonly property color green: "#3B8F27"
    readonly property color gold: "#E0B460"
    readonly property color goldLight: "#F4E3BA"
    readonly property color goldDark: "#94691F"
    readonly property color shade: "#B3190800"

    readonly property string sans: "Noto Sans CJK SC"
    readonly property string serif: "Noto Serif CJK SC"
    readonly property int smallText: 32
    readonly property int bodyText: 36
    readonly property int largeText: 42
    readonly property int titleText: 52

    readonly property int margin: 30  // From the edge of the canvas to what stands on a page.
    readonly property int padding: 28 // Inside a card.
    readonly property int gap: 20     // Between neighbours.
    readonly property int radius: 12
    readonly property int touch: 110  // The least height of anything that is pressed.
    // A whole number of pixels, so that lines stay crisp and none vanishes in a small window.
    readonly property real hairline: Math.max(1, Math.round(2 / Display.pixel)) * Display.pixel

    // What the home screen keeps for itself above and below a page.
    readonly property int headHeight: 320
    readonly property int tabBarHeight: 170

    // From back to front. Pages lie at 0.
    readonly property int popupLayer: 10
    readonly property int guideLayer: 20
    readonly property int dialogLayer: 30
    readonly property int coverLayer: 40
    readonly property int hostLayer: 50
}
