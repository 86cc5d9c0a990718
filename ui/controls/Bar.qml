import QtQuick

// The empty track of a progress bar. Put a Fill in it.
Card {
    height: 44
    radius: 6
    color: Theme.paperDark
}
