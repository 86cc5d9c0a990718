import QtQuick
import Jiaye

// The storeroom of the auction house's screen.
Item {
    anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; bottomMargin: Theme.tabBarHeight }

    SectionTitle { id: title; objectName: "title"; text: "储藏间" }
    Tag { objectName: "number"; anchors { left: title.right; leftMargin: Theme.gap; verticalCenter: title.verticalCenter } color: Theme.inkSoft }
    RoundButton { objectName: "helpbtn2"; anchors { right: parent.right; rightMargin: -Theme.gap } }
    ScrollView {
        anchors { fill: parent; topMargin: Theme.touch; bottomMargin: Theme.gap }

        Picture { name: "Scene/storeroom"; width: parent.width; height: width * 0.36 }
        RowTemplate {
            objectName: "AuctionItem"

            Card {
                width: parent.width
                height: Math.max(200, about.y + about.height + 20)

                Picture { objectName: "Image"; x: 24; anchors.verticalCenter: parent.verticalCenter; width: 150; height: 150 }
                Item {
                    objectName: "panel"
                    anchors { fill: parent; leftMargin: 198; rightMargin: 24 }

                    Heading { objectName: "name"; y: 14; height: 64 }
                    Note { objectName: "price"; anchors.right: parent.right; y: 14; height: 64; color: Theme.goldDark; font.bold: true }
                    Paragraph {
                        id: about
                        objectName: "info"
                        y: 80
                        width: parent.width - (use.visible ? use.width + Theme.gap : 0)
                        color: Theme.inkSoft
                        font.pixelSize: Theme.smallText
                    }
                }
                Button { id: use; objectName: "Button"; anchors { right: parent.right; rightMargin: 24 } y: 76; width: 180; kind: "main" }
            }
        }
    }
}
