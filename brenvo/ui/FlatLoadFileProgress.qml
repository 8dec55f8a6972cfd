import QtQuick 2.12

// The download progress view laid over the update page.
Rectangle {
    id: view
    objectName: "loadFileProgress"
    anchors.fill: parent
    color: "#30000000"
    opacity: 0.8
    property string fileName: ""

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
    }

    Rectangle {
        id: band
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 50
        color: "#57585a"

        Text {
            id: title
            objectName: "progressTitle"
            x: 100
            y: 5
            width: band.width - 200
            height: 20
            color: "white"
            font.bold: true
            font.family: glfontFamily
            font.pixelSize: Math.max(1, gFontSize)
            textFormat: Text.PlainText
            text: f_QSTR(qsTr("System update, please wait......")) + "(" + view.fileName + ")"
        }
        FlatSlider {
            id: slider
            objectName: "progressSlider"
            anchors.top: title.bottom
            x: 100
            width: band.width - 200
            height: 20
            minimumValue: 0
            maximumValue: 100
            stepSize: 0.01
            enabled: true
        }
        Text {
            id: percent
            objectName: "progressPercent"
            anchors.left: slider.right
            anchors.verticalCenter: slider.verticalCenter
            width: 50
            height: 20
            color: "white"
            font.family: glfontFamily
            font.pixelSize: Math.max(1, gFontSize)
            text: "0%"
        }
    }

    function fun_realTimeDataChange(data) {
        slider.value = data
        percent.text = data + "%"
    }

    function fun_currentDownLoadFile(file) {
        fileName = file
    }
}
