import QtQuick
import Jiaye

// A lighter piece of paper that holds one thing.
Box {
    color: Theme.paperLight
    radius: Theme.radius
    border.color: Theme.rule
    border.width: Theme.hairline
}
