import QtQuick

// Holds the one item that a pool copies. The copies take this object's name and become its siblings.
Item {
    default property Component row

    visible: false
}
