import QtQuick

// One text of the game, set in two sizes: a lead, and from `separator` on a note beside it or below it.
Item {
    id: label

    property string text
    property int textFormat: Text.PlainText
    property string separator: "\n"
    property alias leadFont: lead.font
    readonly property bool stacked: separator === "\n"
    readonly property int cut: text.includes(separator) ? text.indexOf(separator) : text.length

    height: stacked ? 104 : 62

    Heading {
        id: lead
        width: label.stacked ? label.width : undefined
        height: label.stacked ? 56 : label.height
        text: label.text.slice(0, label.cut)
    }
    Note {
        x: label.stacked ? 0 : lead.width + 10
        y: label.stacked ? lead.height : 4
        width: label.width - x
        height: label.height - y
        textFormat: label.textFormat
        text: label.text.slice(label.cut + (label.stacked ? 1 : 0))
    }
}
