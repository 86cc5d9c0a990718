import QtQuick
import Jiaye
import "../controls"

CompanySheet {
    title: "科学研究"
    areaHeight: height - 700

    ViewTab { id: research; objectName: "btnShowResearch"; width: parent.width / 2; text: "研究项目" }
    ViewTab { objectName: "btnShowCompelet"; x: width; width: parent.width / 2; text: "已完成" }
    ScrollView {
        anchors { fill: parent; topMargin: research.height + Theme.gap }
        emptyText: !research.selected ? "升到满级的研究会列在这里。" : "所有研究都已完成。"

        RowTemplate {
            objectName: "SATItem"

            OfferCard {
                pictureName: "icon"
                titleName: "Name"

                Terms { objectName: "info" }
                extra: Item {
                    anchors { right: parent.right; rightMargin: 20; bottom: parent.bottom; bottomMargin: 28 }
                    width: 200
                    height: 76

                    Bar {
                        anchors.fill: parent
                        visible: status.text !== ""

                        Fill { objectName: "progress" }
                    }
                    Label { id: status; objectName: "Maxlv"; anchors.fill: parent; horizontalAlignment: Text.AlignHCenter; font.bold: true }
                }
            }
        }
        RowTemplate {
            objectName: "lockItem"

            Card {
                width: parent.width
                // Every need ends with a line break, so the last line is an empty one.
                height: Math.max(180, needs.y + needs.height - needs.lineHeight + 22)
                color: Theme.paperDark

                Picture { objectName: "icon"; x: 24; y: 26; width: 128; height: 128; opacity: 0.45 }
                Heading { objectName: "Name"; x: 176; y: 16; height: 64; color: Theme.inkSoft }
                Terms { id: needs; objectName: "info"; x: 176; y: 80; width: 540; color: Theme.inkSoft }
                Picture { name: "Ui/lock"; x: parent.width - 160; anchors.verticalCenter: parent.verticalCenter; width: 80; height: 80 }
            }
        }
    }
}
