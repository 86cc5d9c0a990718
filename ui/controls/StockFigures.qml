import QtQuick

// A stock's price and records over its chart, and the holding under it.
Item {
    id: figures

    property alias extremePrefix: chart.extremePrefix

    component Record: Note {
        anchors.right: parent.right
        width: 430
        height: 52
        horizontalAlignment: Text.AlignRight
    }

    component Entry: Label {
        width: (parent.width - 3 * Theme.padding) / 2
        height: 62
    }

    Card { id: holding; anchors.bottom: parent.bottom; width: parent.width; height: 226 }
    Group {
        objectName: "data"

        Heading { objectName: "nowparice"; y: -14; width: 480; height: 120; font.pixelSize: 96 }
        Label { objectName: "zhang"; y: 104; height: 52; font.bold: true }
        Record { objectName: "pastmax" }
        Record { objectName: "pastmin"; y: 52 }
        Record { objectName: "pastaverage"; y: 104 }
        Entry { objectName: "yingli"; x: width + 2 * Theme.padding; y: holding.y + 82; font.bold: true }
    }
    PriceChart { id: chart; x: axisWidth; y: 210; width: parent.width - x; height: holding.y - y - 54 }
    Item {
        objectName: "info"
        anchors.fill: holding

        Entry { objectName: "have"; x: Theme.padding; y: 20 }
        Entry { objectName: "Get"; x: width + 2 * Theme.padding; y: 20 }
        Entry { objectName: "today"; x: Theme.padding; y: 82 }
        Entry { objectName: "Now"; x: Theme.padding; y: 144 }
    }
}
