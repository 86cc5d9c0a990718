import QtQuick
import Jiaye

// A line chart. Its axis labels stand outside it, on its left, where they need `axisWidth` of room.
ChartArea {
    id: chart

    property real cellWidth: 0
    property real cellHeight: height / 10
    property list<string> axisLabels
    // Only every so many rows carry their label.
    property int labelEvery: 1
    readonly property int axisWidth: 130

    lineColor: Theme.ink

    Card { anchors.fill: parent; z: -1; radius: 0 }
    // One upright line per twenty cells.
    Repeater {
        model: chart.cellWidth > 0 ? Math.min(12, Math.ceil(chart.width / (20 * chart.cellWidth) - 1.01)) : 0

        Rectangle { x: (index + 1) * 20 * chart.cellWidth; z: -1; width: Theme.hairline; height: chart.height; color: Theme.paper }
    }
    Repeater {
        model: chart.axisLabels.length

        Note {
            x: -chart.axisWidth
            y: chart.height - index * chart.cellHeight - height / 2
            width: chart.axisWidth - 12
            horizontalAlignment: Text.AlignRight
            text: chart.axisLabels[index] ?? ""
            visible: index % chart.labelEvery === 0
        }
    }
}
