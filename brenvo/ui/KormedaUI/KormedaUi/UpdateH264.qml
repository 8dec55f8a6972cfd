import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.3
import updatetool.updateh264 1.0
import updatetool.uiproConfig 1.0
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

// Uploads a package to the H.264 encoder board and shows the progress.
Rectangle {
    id: h264Page
    objectName: "h264Page"
    anchors.fill: parent
    color: gBackColor

    readonly property real m_space: glDialogSpace

    function f_Init() {
        var data = h264Config.readH264Params()
        ipField.text = data["localIp"] !== undefined ? data["localIp"] : ""
        localField.text = data["filePath"] !== undefined ? data["filePath"] : ""
        f_showProgress(0)
    }

    function f_showProgress(per) {
        percentText.text = (per * 100).toFixed(2) + "%"
        progressSlider.value = Math.round(per * 100) / 100
    }

    function f_message(index) {
        var text
        switch (index) {
        case 0:
            text = f_QSTR(qsTr("Connect")) + " " + ipField.text + " " + f_QSTR(qsTr("failed!"))
            break
        case 1:
            text = f_QSTR(qsTr("Upgrade failed!"))
            break
        case 2:
            text = f_QSTR(qsTr("Upgrade completed, please restart the device!"))
            break
        case 3:
            text = f_QSTR(qsTr("Reboot failed!"))
            break
        default:
            return
        }
        h264MsgBox.item.messageBoxCustomWithoutCancel(text)
    }

    UiprocUpdateH264 {
        id: h264Proc
        onSend_Msg: h264Page.f_message(index)
        onSendUpdateProcessValue: h264Page.f_showProgress(per)
    }

    ProcConfig {
        id: h264Config
    }

    FileDialog {
        id: rarDialog
        title: f_QSTR(qsTr("OpenFile"))
        folder: "file:///C:/"
        selectExisting: true
        selectMultiple: false
        nameFilters: ["Rar Files (*.rar)"]
        onAccepted: localField.text = Shell.localFile(fileUrl)
    }

    Column {
        id: rows
        anchors.fill: parent
        anchors.margins: m_space * 3
        spacing: m_space * 1.5
        readonly property real rowHeight: (height - spacing * 4) / 5
        readonly property real unit: width / 6

        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("DeviceAddr: "))
            }
            FlatTextField {
                id: ipField
                objectName: "h264_ip"
                width: rows.unit * 4
                height: parent.height
            }
            FlatTextField {
                id: portField
                objectName: "h264_port"
                width: rows.unit
                height: parent.height
                enabled: false
                text: "3000"
            }
        }
        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("RemoteFile: "))
            }
            FlatTextField {
                id: remoteField
                objectName: "h264_remote"
                width: rows.unit * 4
                height: parent.height
                enabled: false
                text: "/nand/up.rar"
            }
        }
        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("LocalFile: "))
            }
            FlatTextField {
                id: localField
                objectName: "h264_local"
                width: rows.unit * 4
                height: parent.height
            }
            FlatButton {
                objectName: "h264_browse"
                width: rows.unit
                height: parent.height
                text: f_QSTR(qsTr("Browse"))
                onClicked: rarDialog.open()
            }
        }
        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("Progress: "))
            }
            FlatSlider {
                id: progressSlider
                objectName: "h264_progress"
                width: rows.unit * 4
                anchors.verticalCenter: parent.verticalCenter
                minimumValue: 0
                maximumValue: 1
                stepSize: 0.01
                enabled: false
            }
            Text {
                id: percentText
                objectName: "h264_percent"
                width: rows.unit
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: "0.00%"
            }
        }
        Item {
            width: parent.width
            height: rows.rowHeight
            FlatButton {
                objectName: "h264_upgrade"
                anchors.centerIn: parent
                width: parent.width / 5
                height: parent.height
                text: f_QSTR(qsTr("Upgrade"))
                onClicked: {
                    h264Page.f_showProgress(0)
                    h264Proc.upload(ipField.text, portField.text, localField.text, remoteField.text)
                }
            }
        }
    }

    Loader {
        id: h264MsgBox
        objectName: "h264MsgBox"
        anchors.fill: parent
        z: 3
        source: "qrc:/FlatMessageBox.qml"
    }
}
