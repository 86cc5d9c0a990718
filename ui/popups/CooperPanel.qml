import QtQuick
import Jiaye
import "../controls"

CompanySheet {
    component Deal: Card {
        width: parent.width
        height: 140
        color: Theme.goldLight
        border.color: Theme.goldDark

        Terms { objectName: "info"; x: Theme.padding; width: end.x - x; anchors.verticalCenter: parent.verticalCenter }
        Button { id: end; objectName: "Button"; anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter } width: 200; text: "终止" }
    }

    title: "商务合作"
    hasHelp: true
    areaHeight: 1396

    Group {
        objectName: "root"

        Column {
            id: deals
            objectName: "myCooperPanel"
            width: parent.width
            height: 300
            spacing: Theme.gap

            Deal { id: first; objectName: "cooper (0)" }
            Deal { id: second; objectName: "cooper (1)" }
            Card {
                width: parent.width
                height: first.height
                color: Theme.paperDark
                visible: first.visible && !second.visible

                Note { anchors.centerIn: parent; text: "还可以再签一份合同" }
            }
            Vacancy { objectName: "hint"; height: deals.height; icon: "Ui/deal"; title: "尚未签署合同"; text: "与供应商合作，原料可以更便宜。" }
        }
        OffersBar { id: bar; y: deals.height + Theme.gap; title: "寻求合作" }
        ScrollView {
            objectName: "Cooper"
            anchors { fill: parent; topMargin: bar.y + bar.height + Theme.gap }
            emptyText: "本周没有别的公司来访。\n新的供应商每周上门。"

            RowTemplate {
                objectName: "CooperItem"

                PartnerCard {
                    Terms { objectName: "info" }
                    Terms { objectName: "needCharm" }
                }
            }
        }
    }
}
