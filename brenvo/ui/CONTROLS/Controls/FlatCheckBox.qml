import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

CheckBox {
    id: control
    property real fontpixelSize: iLabelpointSize
    property color activeColor: "#16a085"
    property color disableColor: "#deffde"
    property color textcolor: "white"
    property real size: iLabelpointSize
    text: "Check Box"

    style: CheckBoxStyle {
        background: Item {}
        indicator: Rectangle {
            implicitWidth: 2 * control.size
            implicitHeight: 2 * control.size
            radius: 5
            border.width: control.size / 8
            border.color: control.checked ? control.activeColor : control.disableColor
            Rectangle {
                anchors.fill: parent
                anchors.margins: 0.4 * control.size
                radius: 3
                color: control.checked ? control.activeColor
                                       : (control.hovered ? control.disableColor : "white")
            }
        }
        label: Text {
            text: control.text
            font.family: glfontFamily
            font.pixelSize: Math.max(1, control.fontpixelSize)
            color: control.textcolor
        }
    }
}
