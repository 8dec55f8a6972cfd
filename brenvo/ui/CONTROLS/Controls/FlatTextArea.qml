import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

TextArea {
    id: control
    property color fillcolor: "#cecece"
    property color textcolor: "black"
    implicitWidth: 200
    font.family: glfontFamily
    font.pointSize: Math.max(1, iLabelpointSize)

    style: TextAreaStyle {
        textColor: control.textcolor
        backgroundColor: control.fillcolor
        selectionColor: "steelblue"
        selectedTextColor: "#eee"
    }
}
