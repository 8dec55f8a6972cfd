import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

Slider {
    id: control
    property real size: 10
    implicitWidth: 20 * size
    implicitHeight: size
    // The bar's colour follows the enabled state: it darkens while the slider is disabled.
    property color barColor: enabled ? "#293a2f" : "#5d5d5d"

    style: SliderStyle {
        groove: Rectangle {
            implicitWidth: 20 * control.size
            implicitHeight: control.size
            radius: control.size
            color: control.enabled ? "white" : "#7f868c"
            Rectangle {
                objectName: "sliderBar"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height
                radius: parent.radius
                width: Math.min(parent.width, styleData.handlePosition + control.size / 2)
                color: control.barColor
            }
        }
        handle: Rectangle {
            implicitWidth: control.size
            implicitHeight: control.size
            radius: control.size / 2
            color: control.pressed ? "#34495e" : "#293a2f"
            border.width: 1
            border.color: "#34495e"
        }
    }
}
