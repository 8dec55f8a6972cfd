import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

ComboBox {
    id: control
    property real fontpixelSize: iLabelpointSize
    editable: true
    implicitWidth: 200
    implicitHeight: metrics.height + 10

    // The press flag the combo boxes share: set on a press, cleared on the next index change.
    onPressedChanged: if (pressed) comboxPressFlage = true
    onCurrentIndexChanged: comboxPressFlage = false

    FontMetrics {
        id: metrics
        font.family: glfontFamily
        font.pixelSize: Math.max(1, control.fontpixelSize)
    }

    style: ComboBoxStyle {
        font.family: glfontFamily
        font.pixelSize: Math.max(1, control.fontpixelSize)
        textColor: "black"
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: metrics.height + 10
            radius: 5
            color: control.enabled ? "white" : "#7f868c"
            border.width: 1
            border.color: control.activeFocus ? "red" : "#0079fb"
            Rectangle {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: 1
                width: parent.width / 5
                radius: 5
                color: "#1abc9c"
                Text {
                    anchors.centerIn: parent
                    text: "\u25BD"
                    color: "white"
                    font.pixelSize: Math.max(1, control.fontpixelSize)
                }
            }
        }
        label: Text {
            verticalAlignment: Text.AlignVCenter
            text: control.currentText
            color: "black"
            font.family: glfontFamily
            font.pixelSize: Math.max(1, control.fontpixelSize)
        }
    }
}
