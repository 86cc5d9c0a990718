import QtQuick
import Jiaye
import "../controls"

Page {
    id: page

    // A taller window gives each band a share of its extra room.
    readonly property real spare: Math.min(90, (height - 1920) / 6)
    readonly property real laneWidth: (width - 2 * Theme.margin - 2 * grid.spacing) / 3
    readonly property real laneHeight: 150 + spare

    // A winner on the picture's podium, by the centre of its place there.
    component Stand: Picture {
        property real centreX
        property real centreY

        x: centreX - width / 2
        y: centreY - height / 2
        width: 140
        height: 140
        visible: false
    }

    component Lane: Card {
        width: page.laneWidth
        height: page.laneHeight
        color: Theme.goldLight
        border.color: Theme.goldDark
        visible: false

        Card { id: mask; objectName: "mask"; anchors.fill: parent }
        Card { objectName: "choose"; anchors.fill: parent; color: Theme.gold; border.color: Theme.red; border.width: 6; visible: false }
        Picture { objectName: "icon"; x: 16; anchors.verticalCenter: parent.verticalCenter; width: 108; height: 108 }
        Label { objectName: "num"; x: 140; y: parent.height / 2 - 56; width: parent.width - x - 10; font.bold: true }
        Note { objectName: "money"; x: 140; y: parent.height / 2 + 4 }
        Box {
            anchors { right: parent.right; rightMargin: 14; top: parent.verticalCenter; topMargin: 2 }
            width: 56
            height: 56
            radius: 28
            color: mask.visible ? Theme.inkSoft : Theme.red
            visible: place.text !== ""

            Label { id: place; objectName: "odds"; anchors.centerIn: parent; font.bold: true; color: Theme.paperLight }
        }
    }

    SectionTitle { id: heading; x: Theme.margin; text: "机器人大赛" }
    Heading { objectName: "Title"; anchors { left: heading.right; leftMargin: Theme.gap } height: Theme.touch; color: Theme.red }
    Toggle { objectName: "Toggle"; anchors.right: help.left; anchors.rightMargin: 10; text: "消息提醒" }
    RoundButton { id: help; objectName: "helpbtn"; anchors.right: parent.right; anchors.rightMargin: 10 }

    Card {
        id: arena
        x: Theme.margin
        y: Theme.touch
        width: parent.width - 2 * Theme.margin
        height: picture.height + 156 + page.spare
        radius: 0
        border.color: Theme.ink

        Picture {
            id: picture
            x: Theme.hairline
            y: Theme.hairline
            width: parent.width - 2 * Theme.hairline
            height: width * 0.46
            name: "Scene/race"
            crop: true

            Item {
                objectName: "Podium"
                scale: picture.width / 1000

                Stand { objectName: "place1"; centreX: 500; centreY: 222 }
                Stand { objectName: "place2"; centreX: 310; centreY: 262 }
                Stand { objectName: "place3"; centreX: 690; centreY: 286 }
            }
        }
        Item {
            anchors { left: parent.left; right: parent.right; top: picture.bottom; bottom: parent.bottom }

            Label {
                objectName: "info"
                x: Theme.padding
                width: parent.width / 2 - 2 * x
                height: parent.height
                lineHeight: 0.92
                font.pixelSize: text.includes("\n") ? Theme.smallText : Theme.bodyText
                font.bold: true
            }
            Rule { anchors.centerIn: parent; width: Theme.hairline; height: parent.height - 40 }
            Label { objectName: "time"; x: parent.width / 2 + Theme.padding; width: parent.width - x - 16; height: parent.height }
        }
    }
    Grid {
        id: grid
        objectName: "HouseGrid"
        anchors { left: arena.left; top: arena.bottom; topMargin: 16 + page.spare / 4 }
        columns: 3
        spacing: 12

        Lane { objectName: "lane1" }
        Lane { objectName: "lane2" }
        Lane { objectName: "lane3" }
        Lane { objectName: "lane4" }
        Lane { objectName: "lane5" }
        Lane { objectName: "lane6" }
        Lane { objectName: "lane7" }
        Lane { objectName: "lane8" }
        Lane { objectName: "lane9" }
        Button {
            id: join

            readonly property color textColor: interactable ? Theme.paperLight : Theme.inkSoft

            objectName: "ClickJoin"
            width: page.laneWidth
            height: page.laneHeight
            kind: "main"

            Column {
                anchors { centerIn: parent; verticalCenterOffset: join.pressed || !join.interactable ? 3 : -5 }
                width: parent.width - 24

                Label {
                    objectName: "money"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    lineHeight: 0.8
                    font.pixelSize: text.includes("\n") ? Theme.smallText : Theme.largeText
                    font.bold: true
                    color: join.textColor
                }
                Note { objectName: "odds"; width: parent.width; height: 40; horizontalAlignment: Text.AlignHCenter; color: join.textColor }
            }
        }
    }
    Paragraph {
        objectName: "Result"
        anchors { left: arena.left; right: arena.right; top: grid.bottom; topMargin: 10 + page.spare / 3 }
        color: Theme.inkSoft
        font.pixelSize: Theme.smallText
        lineHeight: 0.95 + page.spare / 400
        // The line after the rules tells what the race has brought.
        maximumLineCount: 4
    }
}
