import QtQuick

// The help button of a Sheet, in the corner opposite to the cross.
RoundButton {
    objectName: "helpBtn"
    x: -22
    y: -152
}
