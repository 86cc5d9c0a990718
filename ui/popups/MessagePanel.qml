import QtQuick
import Jiaye
import "../controls"

Sheet {
    title: "消息记录"

    ScrollView {
        anchors.fill: parent
        emptyText: "还没有消息。\n没有消息，就是好消息。"
        spacing: 0

        RowTemplate {
            objectName: "Text"

            Paragraph {
                width: parent.width
                topPadding: 18
                bottomPadding: 20

                Rule { anchors.bottom: parent.bottom }
            }
        }
    }
}
