import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../CONTROLS/Controls"

OsdToolWindow {
    id: clearWindow
    objectName: "clearOSDSetting"
    title: f_QSTR(qsTr("Clear OSD"))
    width: 300
    height: 80
    minimumWidth: 300
    maximumWidth: 300
    minimumHeight: 80
    maximumHeight: 80

    signal sig_Clear(int index)

    RowLayout {
        anchors.fill: parent
        anchors.margins: 10
        Text {
            color: gFontColor
            font.family: glfontFamily
            text: f_QSTR(qsTr("OSD Index"))
        }
        FlatSpinBox {
            id: indexBox
            objectName: "clearOsdIndex"
            minimumValue: 0
            maximumValue: 199
            Layout.fillWidth: true
        }
        FlatCheckBox {
            id: allBox
            objectName: "clearOsdAll"
            text: f_QSTR(qsTr("All"))
        }
        FlatButton {
            objectName: "clearOsdOk"
            text: f_QSTR(qsTr("Ok"))
            onClicked: {
                clearWindow.sig_Clear(allBox.checked ? 255 : indexBox.value)
                clearWindow.close()
            }
        }
    }
}
