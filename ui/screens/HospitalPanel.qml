import QtQuick
import Jiaye
import "../controls"

Page {
    id: page

    // A taller window gives each card a share of its extra room.
    readonly property real spare: Math.min(90, (height - 1920) / 6)

    component Fee: Item {
        property alias caption: caption.text
        property alias valueName: value.objectName

        width: parent.width / 3
        height: 92

        Note { id: caption; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Label { id: value; y: 44; width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.smallText }
    }

    component Treatment: Item {
        property alias icon: picture.name
        property alias termsName: terms.objectName
        property alias buttonName: button.objectName
        property alias buttonText: button.text

        width: parent.width
        height: parent.height / 2

        Picture { id: picture; x: 20; anchors.verticalCenter: parent.verticalCenter; width: 84; height: 84 }
        Label { id: terms; x: 120; width: button.x - x; height: parent.height; font.pixelSize: Theme.smallText }
        Button {
            id: button

            property bool advised: false

            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            width: 170
            kind: advised ? "main" : "plain"
        }
    }

    // One robot technology: its mood, its name, and how far it has come.
    component Face: Picture {
        id: face

        property bool isResearched: false

        width: 72
        height: 72

        Note { objectName: "name"; x: 80; height: parent.height; color: face.isResearched ? Theme.red : Theme.ink; font.bold: face.isResearched }
        Bar {
            y: 78
            width: 178
            height: 42
            border.color: face.isResearched ? Theme.red : Theme.rule

            Fill { objectName: "progress"; anchors.margins: Theme.hairline }
            Note { objectName: "level"; anchors.centerIn: parent; color: Theme.ink; font.bold: true }
        }
    }

    Item {
        anchors { fill: parent; margins: Theme.margin; topMargin: Theme.gap; bottomMargin: Theme.tabBarHeight + 14 }

        Item {
            objectName: "infoPanel"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: treatments.top; bottomMargin: 16 }

            Card {
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bill.top; bottomMargin: 16 }
                radius: 0
                border.color: Theme.ink

                Picture {
                    anchors { fill: parent; margins: Theme.hairline; bottomMargin: 148 + page.spare }
                    name: "Scene/ward"
                    crop: true

                    Picture { objectName: "ward"; anchors.fill: parent; crop: true }
                    // Cropping takes part of the picture's own frame.
                    Box { anchors.fill: parent; color: "transparent"; border.color: Theme.ink; border.width: 6 }
                }
                Heading {
                    objectName: "state"
                    anchors { left: parent.left; right: parent.right; margins: 24; bottom: health.top; bottomMargin: 8 + page.spare / 3 }
                    height: 62
                    horizontalAlignment: Text.AlignHCenter
                }
                Picture { name: "Ui/heart"; x: 24; anchors.verticalCenter: health.verticalCenter; width: 56; height: 56 }
                Bar {
                    id: health
                    objectName: "Progress"
                    anchors { left: parent.left; right: parent.right; leftMargin: 96; rightMargin: 24 }
                    anchors { bottom: parent.bottom; bottomMargin: 18 + page.spare / 3 }
                    height: 54

                    Label { objectName: "hpB"; anchors.centerIn: parent; font.bold: true }
                    Fill {
                        id: fill
                        objectName: "Image"

                        Label {
                            objectName: "hpW"
                            anchors.centerIn: parent
                            font.bold: true
                            color: Qt.colorEqual(fill.color, Theme.gold) ? Theme.ink : Theme.paperLight
                        }
                    }
                }
            }
            Card {
                id: bill
                anchors.bottom: parent.bottom
                width: parent.width
                height: 182 + page.spare

                Item {
                    anchors { left: parent.left; right: parent.right; margins: 24 }
                    height: 72 + page.spare / 2

                    Heading { height: parent.height; text: "医疗账单" }
                    Label { objectName: "Money"; x: 200; width: parent.width - x; height: parent.height; horizontalAlignment: Text.AlignRight; font.bold: true }
                    Rule { anchors.top: parent.bottom }
                }
                Row {
                    anchors { left: parent.left; right: parent.right; margins: 8; bottom: parent.bottom; bottomMargin: 10 + page.spare / 4 }

                    Fee { caption: "本月住院费"; valueName: "deMoney" }
                    Fee { caption: "本月手术费"; valueName: "opMoney" }
                    Fee { caption: "本月药费"; valueName: "medMoney" }
                }
            }
        }
        Card {
            id: treatments
            objectName: "operationPanel"
            anchors { bottom: robot.top; bottomMargin: 16 }
            width: parent.width - 252
            height: 256 + 1.5 * page.spare

            Treatment { icon: "Ui/surgery"; termsName: "operation"; buttonName: "BtnOperation"; buttonText: "手术" }
            Rule { x: 24; y: parent.height / 2; width: parent.width - 48 }
            Treatment { y: height; icon: "Ui/medicine"; termsName: "medcine"; buttonName: "BtnMedcine"; buttonText: "用药" }
        }
        Door {
            objectName: "techMedicineBtn"
            anchors { right: parent.right; top: treatments.top; bottom: treatments.bottom }
            width: 236
            arrowY: 48

            Heading { x: 20; y: 14; height: 64; font.pixelSize: Theme.bodyText; text: "医疗科技" }
            Picture { name: "Ui/research"; anchors.centerIn: parent; anchors.verticalCenterOffset: 4; width: 96; height: 96 }
            Note { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } text: "延续父亲生命" }
        }
        Door {
            id: robot

            property bool isIdle: false

            objectName: "techRobatBtn"
            anchors { bottom: buttons.top; bottomMargin: 14 }
            height: 264 + page.spare
            arrowY: 46 + page.spare / 6

            Item {
                anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 12 + page.spare / 6; bottomMargin: 8 + page.spare / 6 }

                Heading { height: 64; text: "机器人科技" }
                Tag {
                    objectName: "status"
                    anchors { right: parent.right; rightMargin: 50 }
                    y: 6
                    color: robot.isIdle ? Theme.red : Theme.goldLight
                    textColor: robot.isIdle ? Theme.paperLight : Theme.goldDark
                }
                Note { id: goal; objectName: "goal"; anchors.bottom: parent.bottom; color: Theme.red; font.bold: true }
                Note { anchors { left: goal.right; leftMargin: Theme.gap; bottom: parent.bottom } text: "五项满级，父亲就能醒来" }
                Note { objectName: "curScoreText"; anchors { right: parent.right; bottom: parent.bottom } color: Theme.ink }
            }
        }
        Row {
            objectName: "expressionPanel"
            anchors { left: robot.left; leftMargin: 24; top: robot.top; topMargin: 82 + page.spare / 2 }
            spacing: 126

            Face { objectName: "expression (0)" }
            Face { objectName: "expression (1)" }
            Face { objectName: "expression (2)" }
            Face { objectName: "expression (3)" }
            Face { objectName: "expression (4)" }
        }
        Row {
            id: buttons

            readonly property real buttonWidth: (parent.width - 2 * spacing) / 3

            objectName: "btns"
            anchors.bottom: parent.bottom
            spacing: 16

            Button { objectName: "btnmoneyIn"; width: buttons.buttonWidth; text: "资金转入" }
            Button { objectName: "btnmoneyOut"; width: buttons.buttonWidth; text: "资金转出" }
            Button { objectName: "btnUseItem"; width: buttons.buttonWidth; text: "使用道具"; kind: "gold" }
        }
    }
    VentureBar {}
}
