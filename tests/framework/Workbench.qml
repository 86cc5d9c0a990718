import QtQuick
import Jiaye
import "../../ui/controls"

// One of each control, over the title screen.
Pressable {
    anchors.fill: parent
    backdrop: true

    Button { objectName: "step"; x: 700; y: 200; text: "+1" }
    Toggle { objectName: "toggle"; x: 700; y: 400 }
    Slider { objectName: "slider"; x: 600; y: 600; width: 400 }
    InputField { objectName: "field"; x: 600; y: 800; width: 400; takesFocus: false }
    ScrollView {
        width: 500
        height: 600

        RowTemplate { objectName: "row"; Button { width: parent.width } }
    }
    Sheet { objectName: "lower"; visible: false }
    Sheet { objectName: "upper"; visible: false; bodyHeight: 200 }
}
