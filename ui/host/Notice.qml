import QtQuick
import "../controls"

HostCard {
    confirmText: "知道了"

    Paragraph { objectName: "Text"; width: parent.width; topPadding: 40; bottomPadding: 30; horizontalAlignment: Text.AlignHCenter; lineHeight: 1.15 }
}
