import QtQuick

// A manager or a supplier, with a tag that says whether the player has a use for what they are good at.
OfferCard {
    id: card

    property bool fits: true

    actionKind: fits ? "main" : "plain"
    extra: Tag {
        objectName: "fit"
        anchors { right: parent.right; rightMargin: 20 }
        y: 22
        color: card.fits ? Theme.green : Theme.paperDark
        textColor: card.fits ? Theme.paperLight : Theme.inkSoft
    }
}
