import QtQuick 2.12

// The message box shared by the page template and FlatMessageBox: a question (Cancel and
// OK), a tip (OK only) or a wait (animation and text, with an optional time-out). The
// hosts give the translated button and time-out texts and pass the clicks on.
Item {
    id: layer
    anchors.fill: parent
    z: 2
    visible: false
    enabled: false
    opacity: 0

    property string okText: "OK"
    property string cancelText: "Cancel"
    property string timeoutText: ""
    property int boxNo: 0
    property bool waiting: false
    readonly property alias text: boxText.text
    readonly property alias waitText: waitLabel.text
    readonly property bool cancelShown: cancelButton.visible
    readonly property real iSpacing: ititleAreaHeight / 4

    signal okClicked(int no)
    signal cancelClicked(int no)

    FontMetrics {
        id: metrics
        font.family: glfontFamily
        font.pointSize: Math.max(1, iLabelpointSize)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
        }
    }

    Rectangle {
        id: panel
        objectName: "msgPanel"
        visible: !layer.waiting
        width: Math.min(layer.width * 0.8, 430)
        height: 2 * iTextField + layer.iSpacing + 2 * metrics.height
        radius: 5
        color: pagebackcolor
        border.color: "#0079fb"
        border.width: 2

        MouseArea {
            anchors.fill: parent
            drag.target: panel
            drag.minimumX: 0
            drag.minimumY: 0
            drag.maximumX: Math.max(0, layer.width - panel.width)
            drag.maximumY: Math.max(0, layer.height - panel.height)
        }

        Text {
            id: boxText
            objectName: "msgText"
            anchors.horizontalCenter: parent.horizontalCenter
            y: metrics.height
            width: parent.width * 0.9
            height: 2 * layer.iSpacing
            color: "white"
            font.family: glfontFamily
            font.pointSize: Math.max(1, iLabelpointSize)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: boxText.bottom
            anchors.topMargin: metrics.height
            spacing: layer.iSpacing

            MessageButton {
                id: cancelButton
                objectName: "msgCancel"
                width: panel.width / 2 - 2 * layer.iSpacing
                height: btnsetHeight
                label: layer.cancelText
                // Closed first, so that a box the handler shows stays up.
                onClicked: {
                    layer.closeBox()
                    layer.cancelClicked(layer.boxNo)
                }
            }
            MessageButton {
                objectName: "msgOk"
                width: panel.width / 2 - 2 * layer.iSpacing
                height: btnsetHeight
                label: layer.okText
                onClicked: {
                    // Only a question reports its OK.
                    var question = cancelButton.visible
                    layer.closeBox()
                    if (question)
                        layer.okClicked(layer.boxNo)
                }
            }
        }
    }

    Rectangle {
        id: waitPanel
        objectName: "msgWaitPanel"
        visible: layer.waiting
        anchors.centerIn: parent
        width: 430
        height: 200
        color: "transparent"
        AnimatedImage {
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/pic/pics/wait.gif"
            cache: false
            playing: layer.waiting && layer.visible
        }
        Text {
            id: waitLabel
            objectName: "msgWaitText"
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            color: "white"
            font.family: glfontFamily
            font.pointSize: Math.max(1, iLabelpointSize)
            textFormat: Text.PlainText
        }
    }

    NumberAnimation {
        id: fadeIn
        target: layer
        property: "opacity"
        from: 0
        to: 1
        duration: 50
        easing.type: Easing.InOutQuad
    }
    NumberAnimation {
        id: fadeOut
        target: layer
        property: "opacity"
        from: 1
        to: 0
        duration: 50
        easing.type: Easing.InOutQuad
    }

    Timer {
        id: hideTimer
        interval: 400
        repeat: false
        onTriggered: {
            layer.visible = false
            layer.enabled = false
            cancelButton.visible = true
        }
    }

    Timer {
        id: waitTimer
        objectName: "msgWaitTimer"
        interval: 30000
        repeat: false
        onTriggered: layer.showTip(layer.timeoutText)
    }

    Component.onCompleted: hideTimer.start()

    function open() {
        waitTimer.stop()
        hideTimer.stop()
        fadeOut.stop()
        visible = true
        enabled = true
        opacity = 0
        fadeIn.restart()
    }

    function centrePanel() {
        panel.x = (width - panel.width) / 2
        panel.y = (height - panel.height) / 2
    }

    function showQuestion(caption, iNo) {
        open()
        waiting = false
        centrePanel()
        boxText.text = caption
        boxNo = iNo
        cancelButton.visible = true
    }

    function showTip(caption) {
        open()
        waiting = false
        centrePanel()
        boxText.text = caption
        cancelButton.visible = false
    }

    function showWait(caption, timeout) {
        open()
        waiting = true
        waitLabel.text = caption
        if (timeout !== 0) {
            if (timeout !== undefined)
                waitTimer.interval = timeout
            waitTimer.start()
        }
    }

    function closeBox() {
        waitTimer.stop()
        fadeIn.stop()
        fadeOut.restart()
        hideTimer.restart()
    }
}
