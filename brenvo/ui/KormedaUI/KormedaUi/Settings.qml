import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.12
import updatetool.uipromain 1.0
import updatetool.uiproConfig 1.0
import updatetool.uiprotaskdeal 1.0
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

AbstractWindowStyle {
    id: form
    objectName: "settingsForm"
    color: m_bgColor

    property int mode_type: 1
    property var connect_Json: null
    readonly property var baudRates: ["9600", "19200", "38400", "56700", "115200"]
    readonly property var usbDevices: ["PIRN HOBRAPro", "WEMBA", "KELT ZORTA"]
    readonly property var usbProducts: [0x1008, 0x100A, 0x100C]

    signal hideForm()

    Procmain {
        id: uiprocmain
        onSend_SerialPortName: {
            f_getSerialPort(sComName)
            comBox.currentIndex = 0
        }
    }
    ProcConfig {
        id: uiprocCofig
    }
    // Sends only version requests; the replies reach the update page's engine.
    Taskdeal {
        id: uiproTaskdeal
    }

    ExclusiveGroup { id: linkKind }
    ExclusiveGroup { id: serialMode }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 1.2 * m_spacing
        columns: 3
        rowSpacing: m_spacing
        columnSpacing: m_spacing

        FlatCheckBox {
            id: cb_serial
            objectName: "cb_serial"
            checked: true
            exclusiveGroup: linkKind
        }
        FormRadio {
            id: rb_drume
            objectName: "rb_drume"
            text: "Drume"
            enabled: cb_serial.checked
            exclusiveGroup: serialMode
            onClicked: mode_type = 2
        }
        FormRadio {
            id: rb_halvo
            objectName: "rb_halvo"
            text: "Halvo"
            checked: true
            enabled: cb_serial.checked
            exclusiveGroup: serialMode
            onClicked: mode_type = 1
        }

        FormLabel { id: lbl_com; objectName: "lbl_com" }
        FlatComboBox {
            id: comBox
            objectName: "comBox"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            model: ["COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7", "COM8", "COM9"]
        }

        FormLabel { id: lbl_baud; objectName: "lbl_baud" }
        FlatComboBox {
            id: baudBox
            objectName: "baudBox"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            editable: false
            model: baudRates
            currentIndex: 4
        }

        FlatCheckBox {
            id: cb_net
            objectName: "cb_net"
            Layout.columnSpan: 3
            exclusiveGroup: linkKind
        }

        FormLabel { id: lbl_ip; objectName: "lbl_ip" }
        FlatTextField {
            id: ipField
            objectName: "ipField"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: "192.168.0.100"
        }

        FlatCheckBox {
            id: cb_usb
            objectName: "cb_usb"
            Layout.columnSpan: 3
            exclusiveGroup: linkKind
        }

        FormLabel { id: lbl_device; objectName: "lbl_device" }
        FlatComboBox {
            id: usbBox
            objectName: "usbBox"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            editable: false
            model: usbDevices
        }

        Item { Layout.fillWidth: true }
        FlatButton {
            id: btn_cancel
            objectName: "btn_cancel"
            Layout.fillWidth: true
            onClicked: hideForm()
        }
        FlatButton {
            id: btn_ok
            objectName: "btn_ok"
            Layout.fillWidth: true
            onClicked: setConnectType()
        }
    }

    Component.onCompleted: {
        uiprocCofig.readConnectFile()
        connect_Json = uiprocCofig.getConnectData()
        updateTranslate()
    }

    function updateTranslate() {
        cb_serial.text = qsTr("Serial Port")
        lbl_com.text = qsTr("COM Port")
        lbl_baud.text = qsTr("BIT Port")
        cb_net.text = qsTr("Net Port")
        lbl_ip.text = qsTr("IP Set")
        cb_usb.text = qsTr("USB Port")
        lbl_device.text = qsTr("Device")
        btn_ok.text = qsTr("OK")
        btn_cancel.text = qsTr("Cancel")
    }

    function f_getSerialPort(comList) {
        comBox.model = comList.split(",")
    }

    function f_init() {
        baudBox.currentIndex = 4
        uiprocmain.getSerialPort()
        var type = connect_Json["ConnectType"]
        if (type === 0) {
            cb_serial.checked = true
            if (connect_Json["DeviceType"] == 2) {
                rb_drume.checked = true
                mode_type = 2
            } else {
                rb_halvo.checked = true
                mode_type = 1
            }
            var port = comBox.find(connect_Json["ComName"])
            if (port >= 0)
                comBox.currentIndex = port
            var baud = baudBox.find(connect_Json["BaudRate"])
            if (baud >= 0)
                baudBox.currentIndex = baud
        } else if (type === 1) {
            cb_net.checked = true
            ipField.text = connect_Json["RemoteIP"]
        } else if (type === 2) {
            cb_usb.checked = true
            usbBox.currentIndex = Number(connect_Json["USB_Device"])
        }
    }

    function autoConnect() {
        uiprocCofig.readConnectFile()
        connect_Json = uiprocCofig.getConnectData()
        var type = connect_Json["ConnectType"]
        if (type == 0) {
            if (connect_Json["DeviceType"] == 1)
                uiprocmain.initSERIAL()
            else
                uiprocmain.initDrumeSERIAL()
            return uiprocmain.openCom(connect_Json["ComName"], parseInt(connect_Json["BaudRate"]))
        }
        if (type == 1) {
            uiprocmain.initNETWORK()
            return uiprocmain.setDeviceIp(connect_Json["RemoteIP"], 1000)
        }
        if (type == 2) {
            uiprocmain.initUSB()
            var device = Number(connect_Json["USB_Device"])
            if (device === 0 || device === 1 || device === 2)
                return uiprocmain.openUSB(0x04B4, usbProducts[device])
            return false
        }
        return false
    }

    function setConnectType() {
        var record = connect_Json
        if (cb_serial.checked) {
            if (mode_type === 1)
                uiprocmain.initSERIAL()
            else
                uiprocmain.initDrumeSERIAL()
            if (uiprocmain.openCom(comBox.editText, parseInt(baudBox.currentText))) {
                uiproTaskdeal.f_getOldVerSion()
                messageBoxCustomWithoutCancel(qsTr("Set serial port success!"))
            } else {
                messageBoxCustomWithoutCancel(qsTr("Set serial port fail!"))
            }
            record["DeviceType"] = mode_type
            record["ConnectType"] = 0
            record["ComName"] = comBox.editText
            record["BaudRate"] = baudBox.currentText
        } else if (cb_net.checked) {
            // Only a dotted IPv4 address names a device: anything else switches, sends and
            // stores nothing.
            if (!Shell.isIPv4Address(ipField.text)) {
                messageBoxCustomWithoutCancel(qsTr("Set ip address fail!"))
                return
            }
            uiproMain.closeCom()
            uiprocmain.initNETWORK()
            if (uiprocmain.setDeviceIp(ipField.text, 1000)) {
                uiproTaskdeal.f_getOldVerSion()
                messageBoxCustomWithoutCancel(qsTr("Set ip address success!"))
            } else {
                messageBoxCustomWithoutCancel(qsTr("Set ip address fail!"))
            }
            record["ConnectType"] = 1
            record["RemoteIP"] = ipField.text
        } else if (cb_usb.checked) {
            uiprocmain.initUSB()
            if (uiprocmain.openUSB(0x04B4, usbProducts[usbBox.currentIndex])) {
                uiproTaskdeal.f_getOldVerSion()
                messageBoxCustomWithoutCancel(qsTr("Set USB success!"))
            } else {
                messageBoxCustomWithoutCancel(qsTr("Set USB fail!"))
            }
            record["ConnectType"] = 2
            record["USB_Device"] = usbBox.currentIndex
        }
        connect_Json = record
        uiprocCofig.writeConnectFile(connect_Json)
    }
}
