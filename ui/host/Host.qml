import QtQuick
import "../controls"

// Holds the host's cards, in front of everything that the game shows.
Group {
    z: Theme.hostLayer
}
