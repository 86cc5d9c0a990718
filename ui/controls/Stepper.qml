import QtQuick

// Picks a whole number: the number between its step buttons, over a slider where the popup offers one.
Item {
    id: stepper

    // Stands after the number, in smaller type.
    property alias unit: unit.text
    // Shows a button for the most that is possible.
    property bool hasMax: false
    // Shows a slider under the buttons. The screens find it hidden when it is off.
    property bool hasSlider: true
    // The names under which the game finds the number, and the step buttons from left to right.
    property alias numberName: number.objectName
    property list<string> stepNames: ["Minus10", "Minus1", "Add1", "Add10"]

    width: parent.width
    height: hasSlider || hasMax ? 2 * Theme.touch + Theme.gap : Theme.touch

    component Step: Button { width: 150 }

    Row {
        spacing: 12

        Step { objectName: stepper.stepNames[0] }
        Step { objectName: stepper.stepNames[1] }
        Card {
            y: 3
            width: stepper.width - 4 * (150 + parent.spacing)
            height: Theme.touch - 6
            border.color: Theme.ink

            Row {
                anchors.centerIn: parent

                Label {
                    id: number
                    objectName: "Num"
                    width: Math.min(implicitWidth, 260 - unit.width)
                    font.pixelSize: Theme.titleText
                    font.bold: true
                    color: Theme.red
                }
                Note { id: unit; anchors.baseline: number.baseline; leftPadding: text === "" ? 0 : 8 }
            }
        }
        Step { objectName: stepper.stepNames[2] }
        Step { objectName: stepper.stepNames[3] }
    }
    Slider { objectName: "Scrollbar"; anchors.bottom: parent.bottom; width: stepper.hasMax ? most.x - Theme.gap : parent.width; visible: stepper.hasSlider }
    Step { id: most; objectName: "Max"; anchors { right: parent.right; bottom: parent.bottom } text: "最大"; kind: "gold"; visible: stepper.hasMax }
}
