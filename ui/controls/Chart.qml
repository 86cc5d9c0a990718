import QtQuick
import Jiaye

// A line chart on a grid of `rows` by `columns`. Its axis labels stand outside it, on its left, where they need
// `axisWidth` of room.
ChartArea {
    id: chart

    property int rows: 10
    property int columns: 6
    property list<string> axisLabels
    // Only every so many rows carry their label.
    property int labelEvery: 1
    readonly property int axisWidth: 130
    readonly property real cellHeight: height / rows

    lineColor: Theme.ink

    Card { anchors.fill: parent; z: -1; radius: 0 }
    Repeater {
        model: chart.columns - 1

        Rule {
            x: (index + 1) / chart.columns * chart.width
            y: width
            z: -1
            width: Theme.hairline
            height: chart.height - 2 * width
            color: Theme.paper
        }
    }
    Repeater {
        model: Math.floor(chart.rows / chart.labelEvery) + 1

        Note {
            x: -chart.axisWidth
            y: chart.height - index * chart.labelEvery * chart.cellHeight - height / 2
            width: chart.axisWidth - 12
            height: 44
            horizontalAlignment: Text.AlignRight
            text: chart.axisLabels[index * chart.labelEvery] ?? ""
        }
    }
}
