import QtQuick
import Jiaye
import "../controls"

Sheet {
    component Count: InputField {
        property alias unit: unit.text

        width: 220
        placeholder: "0"
        maximumLength: 7

        Heading { id: unit; x: parent.width + 16; height: parent.height }
    }

    title: "跳过时间"
    bodyHeight: 440

    Group {
        objectName: "bg"

        Paragraph { width: parent.width; text: "要往后跳多久？跳过之后，走势图只画这段日子。" }
        Row {
            objectName: "panel"
            y: 96
            spacing: 112

            Count { objectName: "year"; unit: "年" }
            Count { objectName: "month"; unit: "月"; takesFocus: false }
            Count { objectName: "day"; unit: "天"; takesFocus: false }
        }
        Label { objectName: "refusal"; y: 226; width: parent.width; height: 80; color: Theme.red; font.bold: true }
    }
    ConfirmRow { cancelName: "back"; confirmName: "ok" }
}
