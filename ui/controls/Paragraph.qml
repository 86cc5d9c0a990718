import QtQuick

// Text that wraps at its width and is as high as it needs to be.
Label {
    fontSizeMode: Text.FixedSize
    wrapMode: Text.Wrap
    verticalAlignment: Text.AlignTop
}
