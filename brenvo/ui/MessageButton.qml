import QtQuick 2.12

// A button of the message box.
Rectangle {
    id: button
    property string label: ""
    signal clicked()
    radius: 5
    color: area.pressed ? "#16a085" : "#1abc9c"
    Text {
        anchors.centerIn: parent
        text: button.label
        color: "white"
        font.family: glfontFamily
        font.pointSize: Math.max(1, iLabelpointSize)
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
