import QtQuick
import Jiaye

// The chart of a stock or of the index. The game places the marker and the labels of the extremes by `pointX` and
// `pointY`, which are fractions of the chart from its bottom left corner.
Chart {
    id: chart

    // Said before the values of the two extremes.
    property string extremePrefix: ""

    component Guide: Row {
        property int row

        y: parent.height - row * parent.cellHeight
        z: -1
        spacing: parent.width / 59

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
    Rule { objectName: "zhong"; y: chart.height / 2; z: -1; color: Theme.goldDark }
    // One above its line and one below, so that they never meet. Where the frame is in the way, they step outside it.
    Extreme { objectName: "dataitem_0"; caption: chart.extremePrefix + "最高"; y: level < height + 10 ? -height - 4 : level - height - 10 }
    Extreme { objectName: "dataitem_1"; caption: chart.extremePrefix + "最低"; y: level + height + 10 > chart.height ? chart.height + 2 : level + 10 }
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
