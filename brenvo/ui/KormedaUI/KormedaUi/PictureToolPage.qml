import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.3
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

// The common body of the logo, still and effect pages: source picture, key colour, help
// text and a make button that checks the picture and opens the page's make window.
Rectangle {
    id: picturePage
    color: gBackColor

    // Texts, in the concrete page's own context.
    property string pathText
    property string fileText
    property string openFileText
    property string colorButtonText
    property string colorTitle
    property string transparencyText // empty: no transparency box
    property string makeText
    property string helpText
    property string notExistText
    property string sizeText
    property string successText
    property string failText
    property string deviceText       // empty: no device list
    property real frameHeight: gSizeFactor * 6

    // checkFileExist(path), checkFileSize(path) (null: no size check), readParams(), writeParams(json)
    property var checkExist
    property var checkSize: null
    property var readParams
    property var writeParams
    property var makeForm
    // The device list's index when shown, else -1.
    readonly property int device: deviceText === "" ? -1 : deviceBox.currentIndex
    readonly property alias sourceFile: pathField.text
    readonly property alias bgColor: swatch.color
    readonly property alias transparent: transparentBox.checked

    property bool m_userPick: false
    // The device list's restore rule, for the page that has one.
    property var restoreDevice: null

    function f_setColor(value) {
        swatch.color = value
        colorText.text = "{" + String(value).toUpperCase() + "}"
    }

    function f_setColorEnabled(on) { colorButton.enabled = on }
    function f_setDevice(index) { deviceBox.currentIndex = index }

    function f_updataByConfigFile(json) {
        if (restoreDevice) {
            restoreDevice(json)
            return
        }
        if (json["bgColor"]) f_setColor(json["bgColor"])
        if (json["sourceFile"]) pathField.text = json["sourceFile"]
        if (json["isTransparent"]) transparentBox.checked = Number(json["isTransparent"]) !== 0
    }

    function f_setPath(path) { pathField.text = path }

    function f_message(text) { root_OtherStyle.messageBoxCustomWithoutCancel(text) }

    function f_make() {
        var path = pathField.text
        if (!checkExist(path)) {
            f_message(notExistText)
            return
        }
        if (checkSize && !checkSize(path)) {
            f_message(sizeText)
            return
        }
        var json = {"sourceFile": path, "bgColor": swatch.color.toString()}
        if (transparencyText !== "")
            json["isTransparent"] = transparentBox.checked ? 1 : 0
        if (deviceText !== "")
            json["device"] = deviceBox.currentIndex
        writeParams(json)
        makeForm.m_sourceFile = path
        makeForm.m_bgColor = swatch.color
        makeForm.m_isTransparent = transparentBox.checked
        makeForm.f_initData()
        makeForm.show()
    }

    Component.onCompleted: f_updataByConfigFile(readParams())
    onVisibleChanged: if (visible) f_updataByConfigFile(readParams())

    Connections {
        target: makeForm
        // A success names the file written.
        function onSig_MakeResult(result) {
            picturePage.f_message(result ? successText + "\n" + makeForm.m_madeFile : failText)
        }
    }

    FileDialog {
        id: pictureDialog
        title: picturePage.openFileText
        folder: "file:///C:/"
        selectExisting: true
        selectMultiple: false
        nameFilters: ["Image Files (*.bmp)"]
        onAccepted: pathField.text = Shell.localFile(fileUrl)
    }

    // A fresh colour dialog for every choice.
    Component {
        id: colorDialogComponent
        ColorDialog {
            modality: Qt.ApplicationModal
            onAccepted: {
                picturePage.f_setColor(color.toString())
                destroy()
            }
            onRejected: destroy()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: glDialogSpace

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: picturePage.frameHeight
            color: "transparent"
            border.color: "#828790"
            Rectangle {
                anchors.fill: parent
                anchors.margins: 1
                color: "transparent"
                border.color: "white"
            }
            GridLayout {
                anchors.fill: parent
                anchors.margins: glDialogSpace
                columns: 5
                Text { visible: deviceText !== ""; color: gFontColor; font.family: glfontFamily; text: deviceText }
                FlatComboBox {
                    id: deviceBox
                    objectName: "pictureDevice"
                    visible: deviceText !== ""
                    editable: false
                    model: ["JURLA", "GISKO", "FROPA"]
                    Layout.columnSpan: 4
                    Layout.fillWidth: true
                    // Only a change the user made acts: the list's own handler clears the shared
                    // press flag first, so the page keeps a flag of its own.
                    onPressedChanged: if (pressed) picturePage.m_userPick = true
                    onCurrentIndexChanged: {
                        if (!picturePage.m_userPick)
                            return
                        picturePage.m_userPick = false
                        if (currentIndex === 2) {
                            colorButton.enabled = false
                            picturePage.f_setColor("#FFFFFF")
                        } else {
                            colorButton.enabled = true
                        }
                    }
                }
                Text { color: gFontColor; font.family: glfontFamily; text: pathText }
                FlatTextField { id: pathField; objectName: "picturePath"; readOnly: true; Layout.columnSpan: 3
                    Layout.fillWidth: true }
                FlatButton { objectName: "pictureFile"; text: fileText; onClicked: pictureDialog.open() }
                FlatButton {
                    id: colorButton
                    objectName: "pictureColor"
                    text: colorButtonText
                    onClicked: colorDialogComponent.createObject(picturePage, {"title": colorTitle, "color": swatch.color}).open()
                }
                Row {
                    Layout.columnSpan: 3
                    spacing: glDialogSpace
                    Rectangle { id: swatch; objectName: "pictureSwatch"; color: "#FFFFFF"; border.color: "white"
                        width: transparentBox.height; height: transparentBox.height }
                    Text { id: colorText; objectName: "pictureColorText"; color: gFontColor; font.family: glfontFamily
                        text: "{#FFFFFF}"; anchors.verticalCenter: parent.verticalCenter }
                    FlatCheckBox { id: transparentBox; objectName: "pictureTransparent"; text: transparencyText
                        visible: transparencyText !== "" }
                }
                FlatButton { objectName: "pictureMake"; text: makeText; onClicked: picturePage.f_make() }
            }
        }
        FlatTextArea {
            objectName: "pictureHelp"
            Layout.fillWidth: true
            Layout.fillHeight: true
            readOnly: true
            text: helpText
        }
    }
}
