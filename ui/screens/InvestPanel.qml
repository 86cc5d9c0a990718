import QtQuick
import Jiaye
import "../controls"

Page {
}
