import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.3
import updatetool.osdSet 1.0
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

// Asks for the number and folder of an OSD file and writes it.
OsdToolWindow {
    id: makeWindow
    objectName: "makeOSDForm"
    title: f_QSTR(qsTr("OSD Make"))
    width: 650
    height: 300
    minimumWidth: 650
    minimumHeight: 300
    maximumHeight: 300

    property var jsonData: ({})
    // The file the last make wrote; empty when it failed.
    property string m_madeFile: ""
    signal sig_MakeResult(bool result)

    function f_setJSonData(data) {
        jsonData = data
        folderHint.visible = false
        var stored = uiprocCofig.readOSDParams()
        if (stored["osdIndex"])
            indexBox.value = stored["osdIndex"]
        if (stored["outPath"])
            pathField.text = stored["outPath"]
    }

    // OSD_000.bin to OSD_199.bin in the chosen folder.
    function f_fileName() {
        var number = indexBox.value
        var prefix = number < 10 ? "/OSD_00" : (number < 100 ? "/OSD_0" : "/OSD_")
        return pathField.text + prefix + number + ".bin"
    }

    // Nothing is made without a folder that exists (an empty folder would put the file at the root).
    function f_make() {
        if (!Shell.isFolder(pathField.text)) {
            folderHint.visible = true
            return
        }
        var file = f_fileName()
        uiprocCofig.writeOSDParams({"osdIndex": indexBox.value, "outPath": pathField.text})
        uiprocCofig.writeOSDParams(jsonData)
        var result = osdMaker.saveToComputer(file, jsonData)
        m_madeFile = result ? file : ""
        makeWindow.sig_MakeResult(result)
        makeWindow.close()
    }

    UiprocOSDSet {
        id: osdMaker
    }

    FileDialog {
        id: folderDialog
        title: f_QSTR(qsTr("Save File Path"))
        selectFolder: true
        onAccepted: pathField.text = Shell.localFile(fileUrl)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        GridLayout {
            columns: 3
            Layout.fillWidth: true
            Text {
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("Index"))
            }
            FlatSpinBox {
                id: indexBox
                objectName: "makeOsdIndex"
                minimumValue: 0
                maximumValue: 199
                Layout.columnSpan: 2
                Layout.fillWidth: true
            }
            Text {
                color: gFontColor
                font.family: glfontFamily
                text: f_QSTR(qsTr("Osd Path"))
            }
            FlatTextField {
                id: pathField
                objectName: "makeOsdPath"
                readOnly: true
                Layout.fillWidth: true
                onTextChanged: folderHint.visible = false
            }
            FlatButton {
                objectName: "makeOsdSelect"
                text: f_QSTR(qsTr("Select"))
                onClicked: folderDialog.open()
            }
        }
        FlatButton {
            objectName: "makeOsdOk"
            Layout.alignment: Qt.AlignHCenter
            text: f_QSTR(qsTr("Ok"))
            onClicked: makeWindow.f_make()
        }
        Text {
            id: folderHint
            objectName: "makeFolderHint"
            visible: false
            Layout.alignment: Qt.AlignHCenter
            color: gFontColor
            font.family: glfontFamily
            text: f_QSTR(qsTr("Please select a folder first!"))
        }
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            wrapMode: Text.WordWrap
            color: gFontColor
            font.family: glfontFamily
            text: f_QSTR(qsTr("1.The generated file number is 0 to 199, according to the order generated, cannot be interrupted in the middle.")) + "\n"
                  + f_QSTR(qsTr("2.The generated files stored in the U disk #####\\OSD, the directory, not the directory to create this directory.")) + "\n"
                  + f_QSTR(qsTr("3.After completed the USB port of U disk inserted into the device, through the menu operating the import equipment.")) + "\n"
                  + f_QSTR(qsTr("4.The format of U Disk must be FAT32.")) + "\n"
                  + f_QSTR(qsTr("Note: \"#####\" need to change according to the type of equipment, such as when the equipment is JURLA \"#####\" is \"JURLA\",\"GISKO\" again when the equipment for GISKO."))
        }
    }
}
