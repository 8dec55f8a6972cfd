import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Dialogs 1.3
import updatetool.supplierset 1.0
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

// Sends an LED manufacturer's screen file to the device over the link that is open.
AbstractWindowStyle {
    id: supplierPage
    objectName: "supplierPage"
    anchors.fill: parent
    color: gBackColor

    readonly property real m_space: glDialogSpace

    // The list texts cannot be bound; they are set again when the language changes.
    function f_fillList(model, count, makeText) {
        model.clear()
        for (var i = 1; i <= count; ++i)
            model.append({"text": makeText(i)})
    }

    function f_reTranslate() {
        var maker = supplierBox.currentIndex
        var series = seriesBox.currentIndex
        supplierBox.currentIndex = -1
        seriesBox.currentIndex = -1
        f_fillList(supplierModel, 15, function(i) { return qsTr("LED Manufacturer " + i) })
        f_fillList(seriesModel, 16, function(i) { return qsTr("Product Series " + i) })
        supplierBox.currentIndex = maker < 0 ? 0 : maker
        seriesBox.currentIndex = series < 0 ? 0 : series
    }

    function f_set() {
        if (nameField.text === "" || fileField.text === "") {
            messageBoxCustomWithoutCancel(f_QSTR(qsTr("Please complete the information!")))
            return
        }
        uiprocCofig.readConnectFile()
        var link = uiprocCofig.getConnectData()
        if (link["ConnectType"] === 2) {
            messageBoxCustomWithoutCancel(f_QSTR(qsTr("Connect error!")))
            return
        }
        if (link["ConnectType"] === 0 && link["DeviceType"] !== 1) {
            messageBoxCustomWithoutCancel(f_QSTR(qsTr("Serial port type error!")))
            return
        }
        supplierProc.refreshFileData(supplierBox.currentIndex + 1, seriesBox.currentIndex + 1, nameField.text,
                                     fileField.text)
        messageBoxWait(f_QSTR(qsTr("Set LED Manufacturer File...")), Shell.ms(Shell.SupplierWait))
    }

    function f_acceptFile(fileUrl) {
        var path = Shell.localFile(fileUrl)
        fileField.text = path
        var name = path.substring(path.lastIndexOf("/") + 1)
        var dot = name.indexOf(".")
        nameField.text = dot < 0 ? name : name.substring(0, dot)
        nameField.forceActiveFocus()
    }

    UiprocSupplierset {
        id: supplierProc
        onSendMsg: supplierPage.messageBoxCustomWithoutCancel(str)
        Component.onCompleted: connectBIZ()
    }

    ListModel { id: supplierModel }
    ListModel { id: seriesModel }

    Connections {
        target: mainWindow
        function onGLanguageTypeChanged() { supplierPage.f_reTranslate() }
    }

    Component.onCompleted: f_reTranslate()

    FileDialog {
        id: boxDialog
        title: f_QSTR(qsTr("OpenFile"))
        selectExisting: true
        selectMultiple: false
        nameFilters: ["Box Files (*.box)"]
        onAccepted: supplierPage.f_acceptFile(fileUrl)
    }

    Column {
        id: rows
        anchors.fill: parent
        anchors.margins: m_space * 3
        spacing: m_space * 1.5
        readonly property real rowHeight: (height - spacing * 3) / 5
        readonly property real unit: width / 6

        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("LED Manufacturer: "))
            }
            FlatComboBox {
                id: supplierBox
                objectName: "supplierBox"
                width: rows.unit * 2
                height: parent.height
                editable: false
                model: supplierModel
                textRole: "text"
            }
            Text {
                width: rows.unit
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("Product Series: "))
            }
            FlatComboBox {
                id: seriesBox
                objectName: "seriesBox"
                width: rows.unit * 2
                height: parent.height
                editable: false
                model: seriesModel
                textRole: "text"
            }
        }
        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("LocalFile: "))
            }
            FlatTextField {
                id: fileField
                objectName: "supplierFile"
                width: rows.unit * 4
                height: parent.height
                readOnly: true
            }
            FlatButton {
                objectName: "supplierBrowse"
                width: rows.unit
                height: parent.height
                text: f_QSTR(qsTr("Browse"))
                onClicked: boxDialog.open()
            }
        }
        Row {
            width: parent.width
            height: rows.rowHeight
            Text {
                width: rows.unit
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("Product Specification: "))
            }
            FlatTextField {
                id: nameField
                objectName: "supplierName"
                width: rows.unit * 4
                height: parent.height
            }
        }
        Item {
            width: parent.width
            height: rows.rowHeight
            FlatButton {
                objectName: "supplierSet"
                anchors.centerIn: parent
                width: parent.width / 5
                height: parent.height
                text: f_QSTR(qsTr("Set"))
                onClicked: supplierPage.f_set()
            }
        }
    }
}
