import QtQuick
import Jiaye

// A thin line across the parent.
Box {
    width: parent.width
    height: Theme.hairline
    color: Theme.rule
}
