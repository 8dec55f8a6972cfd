import QtQuick 2.12
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.3
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

// The make window of the picture pages: file number, name and folder; the concrete window
// gives its texts, its number range, its file name and its maker call.
OsdToolWindow {
    id: makeWindow
    width: 650
    height: 150
    minimumWidth: 650
    minimumHeight: 150
    maximumHeight: 200
    color: gBackColor

    property string m_sourceFile: ""
    property color m_bgColor: "#FFFFFF"
    property bool m_isTransparent: false

    property string indexText
    property string nameText
    property string pathText
    property string selectText
    property string okText
    property string folderTitle
    property string folderHintText
    property alias minimumIndex: indexBox.minimumValue
    property alias maximumIndex: indexBox.maximumValue
    property alias index: indexBox.value
    property alias name: nameField.text
    property alias folder: pathField.text
    // (settings) -> nothing, (folder, number, name) -> settings written; (number) -> output file; (file, name) -> bool
    property var readParams
    property var writeParams
    property var outputFile
    property var create
    // The file the last make wrote; empty when it failed.
    property string m_madeFile: ""

    signal sig_MakeResult(bool result)

    function f_initData() {
        folderHint.visible = false
        var json = readParams()
        if (json["index"]) indexBox.value = json["index"]
        if (json["name"]) nameField.text = json["name"]
        if (json["outputPath"]) pathField.text = json["outputPath"]
    }

    // Nothing is made without a folder that exists (an empty folder would put the file at the root).
    function f_make() {
        if (!Shell.isFolder(pathField.text)) {
            folderHint.visible = true
            return
        }
        var file = outputFile(indexBox.value)
        writeParams({"outputPath": pathField.text, "index": indexBox.value, "name": nameField.text})
        var result = create(file, nameField.text)
        m_madeFile = result ? file : ""
        makeWindow.sig_MakeResult(result)
        makeWindow.close()
    }

    FileDialog {
        id: folderDialog
        title: makeWindow.folderTitle
        selectFolder: true
        onAccepted: pathField.text = Shell.localFile(fileUrl)
    }

    GridLayout {
        anchors.fill: parent
        anchors.margins: 10
        columns: 3
        Text { color: gFontColor; font.family: glfontFamily; text: makeWindow.indexText }
        FlatSpinBox { id: indexBox; objectName: "makeIndex"; Layout.columnSpan: 2; Layout.fillWidth: true }
        Text { color: gFontColor; font.family: glfontFamily; text: makeWindow.nameText }
        FlatTextField { id: nameField; objectName: "makeName"; Layout.columnSpan: 2; Layout.fillWidth: true }
        Text { color: gFontColor; font.family: glfontFamily; text: makeWindow.pathText }
        FlatTextField { id: pathField; objectName: "makePath"; readOnly: true; Layout.fillWidth: true
            onTextChanged: folderHint.visible = false }
        FlatButton { objectName: "makeSelect"; text: makeWindow.selectText; onClicked: folderDialog.open() }
        FlatButton {
            objectName: "makeOk"
            Layout.columnSpan: 3
            Layout.alignment: Qt.AlignHCenter
            text: makeWindow.okText
            onClicked: makeWindow.f_make()
        }
        Text {
            id: folderHint
            objectName: "makeFolderHint"
            visible: false
            Layout.columnSpan: 3
            Layout.alignment: Qt.AlignHCenter
            color: gFontColor
            font.family: glfontFamily
            text: makeWindow.folderHintText
        }
    }
}
