import QtQuick
import Jiaye
import "../controls"

Sheet {
}
