import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

TextField {
    id: control
    property bool fontblod: false
    property color fillcolor: "white"
    placeholderText: ""
    implicitWidth: 200
    implicitHeight: metrics.height + 10
    font.family: glfontFamily
    font.bold: fontblod

    FontMetrics {
        id: metrics
        font: control.font
    }

    // Taking the focus selects the whole text, so that typing replaces it.
    onActiveFocusChanged: if (activeFocus) selectAll()

    style: TextFieldStyle {
        textColor: "black"
        background: Rectangle {
            implicitWidth: 200
            implicitHeight: metrics.height + 10
            radius: 5
            color: control.enabled ? control.fillcolor : "#bdc3c7"
            border.width: control.activeFocus ? 2 : 1
            border.color: control.activeFocus ? "#c83f5f" : "#0079fb"
        }
    }
}
