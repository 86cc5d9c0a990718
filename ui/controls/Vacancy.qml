import QtQuick
import Jiaye

// Holds the place of something that the company does not have yet, and says what it would be good for.
Card {
    property alias icon: picture.name
    property alias title: heading.text
    property alias text: note.text

    width: parent.width
    height: 180
    color: Theme.paperDark

    Picture { id: picture; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 128; height: 128; opacity: 0.5 }
    Column {
        x: 176
        width: parent.width - x - 20
        anchors.verticalCenter: parent.verticalCenter

        Heading { id: heading; height: 64; color: Theme.inkSoft }
        Note { id: note; width: parent.width }
    }
}
