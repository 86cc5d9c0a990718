import QtQuick

// The small print of a card.
Paragraph {
    width: parent.width
    font.pixelSize: Theme.smallText
    lineHeightMode: Text.FixedHeight
    lineHeight: 50
}
