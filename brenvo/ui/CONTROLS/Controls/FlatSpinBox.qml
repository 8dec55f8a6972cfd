import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

SpinBox {
    id: control
    implicitWidth: 100
    implicitHeight: 20
    horizontalAlignment: Qt.AlignLeft

    style: SpinBoxStyle {
        padding.left: 5
        textColor: "black"
        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 20
            radius: 5
            color: control.enabled ? "white" : "#bdc3c7"
            border.width: control.activeFocus ? 2 : 1
            border.color: control.activeFocus ? "#c83f5f" : "#0079fb"
        }
    }
}
