import QtQuick
import Jiaye

// The chart of a stock or of the index. The game places the marker and the labels of the extremes by `pointX` and
// `pointY`, which are fractions of the chart from its bottom left corner, and shows the guide lines on their `row`.
Chart {
    id: chart

    // Said before the values of the two extremes.
    property string extremePrefix: ""
    // The label of the highest point stands just above it and that of the lowest on it, unless they would meet.
    readonly property bool extremesMeet: high.visible && low.visible
                                         && Math.abs(high.level - high.height / 2 - low.level) <= high.height + 10

    component Guide: Row {
        property int row

        y: parent.height - row * parent.cellHeight
        z: -1
        spacing: parent.width / 59
        visible: false

        Repeater { model: 30; Rule { width: parent.spacing } }
    }

    // Stands at the right edge, at the end of a thin line from its point.
    component Extreme: Note {
        id: label

        property real pointX
        property real pointY
        property alias caption: caption.text
        readonly property real level: parent.height * (1 - pointY)

        x: parent.width - width - 8
        height: 40
        font.bold: true
        style: Text.Outline
        styleColor: Theme.paperLight
        visible: false

        Note { id: caption; anchors { right: parent.left; rightMargin: 8 } height: parent.height; color: label.color; style: Text.Outline; styleColor: Theme.paperLight }
        Rule {
            x: label.parent.width * label.pointX - label.x
            y: label.level - label.y
            z: -1
            width: Math.max(0, label.width - x)
            color: label.color
            opacity: 0.45
        }
    }

    objectName: "chart"

    Guide { objectName: "xu_1"; row: 2 }
    Guide { objectName: "xu_2"; row: 4 }
    Guide { objectName: "xu_3"; row: 6 }
    Guide { objectName: "xu_4"; row: 8 }
    Rule {
        property int row

        objectName: "zhong"
        y: chart.height - row * chart.cellHeight
        z: -1
        color: Theme.goldDark
        visible: false
    }
    Extreme { id: high; objectName: "dataitem_0"; caption: chart.extremePrefix + "最高"; y: level - height - (chart.extremesMeet ? height / 2 : 0) }
    Extreme { id: low; objectName: "dataitem_1"; caption: chart.extremePrefix + "最低"; y: level - height / 2 + (chart.extremesMeet ? height / 2 : 0) }
    Box {
        property real pointX
        property real pointY

        objectName: "red"
        x: chart.width * pointX - radius
        y: chart.height * (1 - pointY) - radius
        width: 20
        height: 20
        radius: 10
        color: Theme.red
        border.color: Theme.paperLight
        border.width: Theme.hairline
    }
}
