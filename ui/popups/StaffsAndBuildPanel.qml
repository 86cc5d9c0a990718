import QtQuick
import Jiaye
import "../controls"

CompanySheet {
    title: "我的分店"
    areaHeight: Math.min(list.contentHeight, height - 700)

    ScrollView {
        id: list
        objectName: "build"
        anchors.fill: parent

        RowTemplate {
            objectName: "BuildItem"

            OfferCard {
                titleName: "roomNum"
                action: "出售"
                actionKind: "plain"

                Terms { objectName: "address"; color: Theme.inkSoft }
                Terms { objectName: "price"; font.bold: true }
            }
        }
        Button { objectName: "buyBuild"; width: parent.width; kind: "main"; text: "购置分店" }
    }
}
