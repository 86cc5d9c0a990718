import QtQuick
import "../controls"

// A heading and its paragraph, on a page that is read.
Column {
    property alias title: heading.text
    property alias text: paragraph.text

    width: parent.width
    spacing: 8

    Heading { id: heading; color: Theme.red }
    Paragraph { id: paragraph; width: parent.width; lineHeight: 1.1 }
}
