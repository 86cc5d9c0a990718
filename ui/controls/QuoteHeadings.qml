import QtQuick
import Jiaye

// The strip over a table of stocks. After the name come the `captions`, each ending at its one of the `edges`.
Box {
    id: strip

    property list<string> captions
    property list<real> edges

    width: parent.width
    height: 64
    color: Theme.paperDark

    Note { x: 72; height: parent.height; text: "名称" }
    Repeater {
        model: strip.captions

        QuoteCell { edge: strip.edges[index]; height: strip.height; text: modelData; color: Theme.inkSoft; font.pixelSize: Theme.smallText }
    }
}
