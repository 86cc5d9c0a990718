import QtQuick
import Jiaye
import "../controls"

Group {
    // A sheet on the desk. The game lands it 20 units to the right of where it is laid out.
    component Leaf: Box {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -20
        color: Theme.paper
        border.color: Theme.inkSoft
        border.width: Theme.hairline
        visible: false
    }

    component Newspaper: Leaf {
        // The issue number on the first day of a game.
        property int startShape
        property alias masthead: masthead.text
        property alias mastheadColor: masthead.color

        width: 970
        height: 1440

        Column {
            x: 45
            y: 24
            width: parent.width - 90

            Heading { id: masthead; width: parent.width; height: 180; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 124; font.letterSpacing: 16 }
            Rule { color: Theme.ink }
            Note { objectName: "time"; width: parent.width; height: 64; horizontalAlignment: Text.AlignHCenter }
            DoubleRule {}
            Heading {
                objectName: "title"
                width: parent.width
                height: 260
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 58
                fontSizeMode: Text.FixedSize
                wrapMode: Text.Wrap
            }
            Picture { objectName: "picture"; width: parent.width; height: 548 }
            Paragraph { objectName: "article"; width: parent.width; topPadding: 36; font.family: Theme.serif; font.pixelSize: 38; lineHeight: 1.2 }
        }
        DoubleRule { x: 45; width: parent.width - 90; anchors.bottom: parent.bottom; anchors.bottomMargin: 40 }
    }

    z: Theme.dialogLayer

    Pressable {
        objectName: "btnNext"
        anchors.fill: parent
        backdrop: true

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.ink }
                GradientStop { position: 0.5; color: Theme.inkSoft }
                GradientStop { position: 1; color: Theme.ink }
            }
        }
    }
    Newspaper { objectName: "KaoLaRiBao"; masthead: "考拉日报"; mastheadColor: Theme.red; startShape: 7312; rotation: -2 }
    Newspaper { objectName: "HuanQiuRiBao"; masthead: "环球日报"; startShape: 10486; rotation: 2.2 }
    Newspaper { objectName: "JinJiXunRiBao"; masthead: "经济讯日报"; mastheadColor: Theme.goldDark; startShape: 3058; rotation: -1.1 }
    Newspaper { objectName: "GuoMingRiBao"; masthead: "国民日报"; mastheadColor: Theme.red; startShape: 8821; rotation: 0.8 }
    Leaf {
        objectName: "TongZhiDan"
        width: 860
        height: 1080
        color: Theme.paperLight

        Column {
            x: 60
            y: 44
            width: parent.width - 120

            Note { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "考拉市第一人民医院" }
            Heading { width: parent.width; height: 140; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 80; text: "病危通知单" }
            DoubleRule {}
            Paragraph {
                width: parent.width
                topPadding: 40
                font.family: Theme.serif
                font.pixelSize: 38
                lineHeight: 1.25
                text: "患者家属：\n　　令尊病情危重，现有医术只能维持生命。住院、用药与手术费用按月结算，请勿拖欠。\n　　医疗机器人技术一旦成熟，患者仍有痊愈的希望。是否继续治疗，请家属签字确认。"
            }
        }
        Picture { name: "Scene/seal"; x: 610; y: 660; width: 200; height: 200; rotation: -14; opacity: 0.85 }
        Heading { x: 60; y: 930; text: "家属签字：" }
        Rule { x: 270; y: 1000; width: 440; color: Theme.ink }
        Picture { objectName: "Name"; name: "Scene/signature"; x: 280; y: 850; width: 420; height: 160; fillAmount: 0 }
    }
    Label {
        objectName: "prompt"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
        color: Theme.gold
        text: "— 点击继续 —"
    }
}
