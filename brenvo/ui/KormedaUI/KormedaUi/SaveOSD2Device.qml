import QtQuick 2.12
import QtQuick.Layouts 1.12
import "../../CONTROLS/Controls"

OsdToolWindow {
    id: saveWindow
    objectName: "saveOSD2Device"
    title: f_QSTR(qsTr("OSD Save to Device"))
    width: 300
    height: 80
    minimumWidth: 300
    maximumWidth: 300
    minimumHeight: 80
    maximumHeight: 80

    signal sig_SaveOSD(int index)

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
            objectName: "saveOsdIndex"
            minimumValue: 0
            maximumValue: 199
            Layout.fillWidth: true
        }
        FlatButton {
            objectName: "saveOsdOk"
            text: f_QSTR(qsTr("Ok"))
            onClicked: {
                saveWindow.sig_SaveOSD(indexBox.value)
                saveWindow.close()
            }
        }
    }
}
