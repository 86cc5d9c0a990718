import QtQuick

// The thick and thin line under a masthead.
Item {
    width: parent.width
    height: 14

    Rule { height: 3 * Theme.hairline; color: Theme.ink }
    Rule { anchors.bottom: parent.bottom; color: Theme.ink }
}
