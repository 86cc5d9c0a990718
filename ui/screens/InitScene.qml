import QtQuick
import Jiaye
import "../controls"

Group {
    Group {
        objectName: "init"

        Column {
            anchors.centerIn: parent
            width: 560
            spacing: 40

            Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; font.pixelSize: 220; text: "家业" }
            DoubleRule {}
            Note { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: "今日早报正在排印" }
            Bar {
                width: parent.width
                height: 20

                Fill { objectName: "progress"; color: Theme.red }
            }
        }
    }
}
