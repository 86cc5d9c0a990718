import QtQuick

// What a page costs in Qt alone: plain text and rectangles, of which as many change in each frame as on a busy company
// page. bench/window.sh measures it beside the game.
Rectangle {
    property int frame: 0

    width: 540
    height: 960
    color: "#EDE6D8"

    Column {
        x: 16
        y: 24
        spacing: 10

        Repeater {
            model: 8

            Text {
                required property int index

                font.family: "Noto Sans CJK SC"
                font.pixelSize: 18
                color: "#260B00"
                text: "库存:" + (frame * (index + 3)) % 100000 + "  生产成本:" + (frame % 997 / 10).toFixed(2)
            }
        }

        Repeater {
            model: 6

            Rectangle {
                required property int index

                width: 440
                height: 24
                radius: 3
                color: "#DFD4BE"

                Rectangle {
                    width: Math.round(parent.width * ((frame * (index + 1)) % 300) / 300)
                    height: parent.height
                    radius: 3
                    color: "#E0B460"
                }
            }
        }
    }
}
