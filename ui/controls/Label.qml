import QtQuick

// Text that does not wrap. Given a width, it shrinks rather than overflow.
Text {
    color: Theme.ink
    font.family: Theme.sans
    font.pixelSize: Theme.bodyText
    font.hintingPreference: Font.PreferNoHinting
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 22
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
}
