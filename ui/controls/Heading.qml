import QtQuick

Label {
    font.family: Theme.serif
    font.pixelSize: Theme.largeText
    font.bold: true
}
