import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Layouts 1.12
import QtQuick.Window 2.12
import BrenvoAutoUpdateControl 1.0

ApplicationWindow {
    id: mainWindow
    objectName: "mainWindow"
    title: "BRENVO"
    property int formwidth: 1120
    property int formheight: 700
    width: formwidth
    height: formheight
    visible: true
    color: pagebackcolor

    property color gBackColor: "#121824"
    property color pagebackcolor: "#151d2c"
    property color gBtnColor: "#2a2e3f"
    property color gFontColor: "#eef5ee"
    property color gltoolInitColor: "#121824"
    property color gltoolHoverColor: "#328032"
    property color gltoolPressColor: "#328080"
    property string glfontFamily: "Verdana"
    property int gFontSize: defaultFontPixels()
    property int gSizeFactor: defaultFontPixels()
    property int glDialogfontSize: gSizeFactor
    property int glDialogSpace: gSizeFactor
    property int glDialogTextFieldHeight: defaultFont.height + 10
    property real dpi: 20 * Math.max(Screen.pixelDensity * 25.4 / 160 * 1.5, 1)
    property int ititleAreaHeight: dpi * 4
    property real btnsetHeight: ititleAreaHeight / 2
    property real iTextField: ititleAreaHeight / 2
    property real iLabelpointSize: ititleAreaHeight / 5
    property int gLanguageType: 0
    property bool comboxPressFlage: false
    property string glSoftwareVision: "1.0.1.15"

    FontMetrics {
        id: defaultFont
        font.family: glfontFamily
    }

    // Pixel size of the default font in the current family.
    function defaultFontPixels() {
        var f = defaultFont.font
        if (f.pixelSize > 0)
            return f.pixelSize
        return Math.round(f.pointSize * Screen.logicalPixelDensity * 25.4 / 72)
    }

    function f_updateConnectState(state) {
        connectDot.color = state ? "#1abc9c" : "red"
    }
    function f_updateDeviceType(text) {
        deviceTypeValue.text = text
    }
    function f_updateSn(text) {
        snValue.text = text
    }
    // Reading gLanguageType makes every binding through here follow a language switch.
    function f_QSTR(text) {
        var language = gLanguageType
        return text
    }

    statusBar: StatusBar {
        style: StatusBarStyle {
            padding.left: 8
            padding.right: 8
            padding.top: 3
            padding.bottom: 3
            background: Rectangle {
                implicitHeight: 18
                gradient: Gradient {
                    GradientStop { position: 0; color: gBackColor }
                    GradientStop { position: 1; color: Qt.lighter(gBackColor) }
                }
                Rectangle {
                    anchors.top: parent.top
                    width: parent.width
                    height: 1
                    color: Qt.lighter(gBackColor)
                }
            }
        }
        RowLayout {
            anchors.fill: parent
            Label {
                objectName: "lbl_connectState"
                text: f_QSTR(qsTr("Connect State:"))
                color: gFontColor
                font.family: glfontFamily
            }
            Rectangle {
                id: connectDot
                objectName: "connectDot"
                width: 16
                height: 16
                radius: 8
                color: "red"
            }
            Label {
                Layout.fillWidth: true
            }
            Label {
                objectName: "lbl_deviceType"
                text: f_QSTR(qsTr("Device Type:"))
                color: gFontColor
                font.family: glfontFamily
            }
            Label {
                id: deviceTypeValue
                objectName: "txt_deviceType"
                text: "????"
                color: gFontColor
                font.family: glfontFamily
            }
            Label {
                objectName: "lbl_sn"
                text: f_QSTR(qsTr("SN:"))
                color: gFontColor
                font.family: glfontFamily
            }
            Label {
                id: snValue
                objectName: "txt_sn"
                text: "????"
                color: gFontColor
                font.family: glfontFamily
            }
        }
    }

    Loader {
        id: pageLoader
        objectName: "pageLoader"
        anchors.fill: parent
    }

    BrenvoAutoUpdateControl {
        id: autoUpdate
        objectName: "autoUpdate"
    }

    Loader {
        id: msgLoader
        objectName: "mainMsgBox"
        anchors.fill: parent
        source: "qrc:/FlatMessageBox.qml"
    }

    Connections {
        target: msgLoader.item
        function onMsgBoxOkClick(no) {
            if (no === 271)
                Qt.quit()
        }
    }

    onClosing: {
        close.accepted = false
        msgLoader.item.messageBoxCustomWithOKandCancel(f_QSTR(qsTr("Whether close the software!")), 271)
    }

    Component.onCompleted: {
        if (Qt.platform.os === "windows" || Qt.platform.os === "osx") {
            btnsetHeight = ititleAreaHeight / 2
            iTextField = ititleAreaHeight / 2
            iLabelpointSize = gSizeFactor
        } else {
            btnsetHeight = ititleAreaHeight * 2 / 5
            iTextField = ititleAreaHeight * 2 / 5
            iLabelpointSize = ititleAreaHeight / 6
        }
        modality = Qt.ApplicationModal
        if (Qt.platform.os === "windows" || Qt.platform.os === "osx") {
            flags = Qt.Dialog | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
                    | Qt.WindowMinimizeButtonHint | Qt.WindowMaximizeButtonHint
            minimumWidth = dpi * 35
            minimumHeight = dpi * 25
        } else {
            flags = Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
            showMaximized()
        }
        pageLoader.source = "qrc:/KormedaUI/KormedaUi/UpdateProBasicFunction.qml"
    }
}
