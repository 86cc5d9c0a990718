import QtQuick
import Jiaye
import "../controls"

CompanySheet {
    title: "职业经理"
    hasHelp: true
    areaHeight: 1298

    Group {
        objectName: "root"

        PartnerCard {
            objectName: "curManager"
            color: Theme.goldLight
            border.color: Theme.goldDark
            action: "解雇"
            actionKind: "plain"

            Terms { objectName: "power" }
            Terms { objectName: "like" }
        }
        Vacancy {
            objectName: "hint"
            height: 202
            icon: "Ui/manager"
            title: "经理职位空缺"
            text: "请一位经理坐镇，缺料时会自动采购。"
        }
        OffersBar { id: bar; y: 202 + Theme.gap; title: "人才市场"; buttonName: "refresh" }
        ScrollView {
            anchors { fill: parent; topMargin: bar.y + bar.height + Theme.gap }
            emptyText: "本周的人才都已找到东家。\n新的简历每周送到。"

            RowTemplate {
                objectName: "ManagerPanel"

                PartnerCard {
                    action: "邀请"

                    Terms { objectName: "power" }
                    Terms { objectName: "price"; font.bold: true }
                    Terms { objectName: "like" }
                }
            }
        }
    }
}
