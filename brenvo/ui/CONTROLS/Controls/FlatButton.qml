import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Button {
    id: control
    property color beforePressColor: "#1abc9c"
    property color afterPressColor: "#16a085"
    property color bordercolor: "transparent"
    property real fontpixelSize: iLabelpointSize
    property color btnTextcolor: "white"
    text: "Flat Button"

    style: ButtonStyle {
        background: Rectangle {
            radius: 5
            border.color: control.bordercolor
            color: !control.enabled ? "#7f868c" : (control.pressed ? control.afterPressColor : control.beforePressColor)
        }
        label: Text {
            text: control.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.family: glfontFamily
            font.pixelSize: Math.max(1, control.fontpixelSize)
            color: control.btnTextcolor
            elide: Text.ElideRight
        }
    }
}
