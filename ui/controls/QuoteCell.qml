import QtQuick

// A figure in a table of stocks, set flush against the right `edge` of its column.
Label {
    property real edge

    x: edge - width
    width: 170
    height: parent.height
    horizontalAlignment: Text.AlignRight
}
