import QtQuick
import Jiaye

// Something to buy, hire or sign: its picture, its title, the lines that it holds, and one button.
// The button stands beside the last two lines, so those have to be short.
Card {
    default property alias lines: column.data
    // What stands outside the column of lines.
    property alias extra: overlay.data
    property alias pictureName: picture.objectName
    property alias titleName: title.objectName
    property alias action: button.text
    property alias actionKind: button.kind

    width: parent.width
    height: Math.max(180, column.y + column.height + 22)

    Picture { id: picture; objectName: "Image"; x: 24; y: 26; width: 128; height: 128 }
    Column {
        id: column
        x: 176
        y: 16
        width: parent.width - x - 20

        Heading { id: title; objectName: "name"; width: parent.width; height: 64 }
    }
    Group { id: overlay }
    Button {
        id: button
        objectName: "Button"
        anchors { right: parent.right; rightMargin: 20; bottom: parent.bottom; bottomMargin: 10 }
        width: 200
        kind: "main"
    }
}
