import QtQuick 2.12

// A 1-pixel separator of the tool bar.
Rectangle {
    width: 1
    height: parent ? parent.height : 0
    color: gBackColor
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 1
        height: parent.height * 4 / 5
        color: "#2e446c"
    }
}
