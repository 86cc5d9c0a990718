import QtQuick

// Holds other things and fills its parent.
Item {
    anchors.fill: parent
}
