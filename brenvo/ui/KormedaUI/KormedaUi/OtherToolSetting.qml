import QtQuick 2.12
import "../../CONTROLS/Controls"

// The toolbox: four tabs over one content area; hosts the message boxes of the pages it loads.
AbstractWindowStyle {
    id: root_OtherStyle
    objectName: "root_OtherStyle"
    anchors.fill: parent
    color: gBackColor

    readonly property color m_selColor: "#1abc9c"
    readonly property color m_normalColor: "#5a5a5a"
    readonly property var m_pages: [
        "qrc:/KormedaUI/KormedaUi/OsdSetting.qml",
        "qrc:/KormedaUI/KormedaUi/EffectSetting.qml",
        "qrc:/KormedaUI/KormedaUi/LogoSetting.qml",
        "qrc:/KormedaUI/KormedaUi/StillSetting.qml"
    ]
    property int m_current: 0

    function f_select(index) {
        m_current = index
        toolLoader.source = m_pages[index]
    }

    function f_init() {
        f_select(0)
    }

    Column {
        anchors.fill: parent
        anchors.margins: glDialogSpace
        spacing: glDialogSpace

        Row {
            id: tabRow
            width: parent.width
            height: gSizeFactor * 2
            spacing: glDialogSpace / 2

            Repeater {
                model: [f_QSTR(qsTr("OSD Set")), f_QSTR(qsTr("Effect Change")), f_QSTR(qsTr("Logo")),
                    f_QSTR(qsTr("Still"))]
                Rectangle {
                    objectName: "toolTab" + index
                    width: (tabRow.width - tabRow.spacing * 3) / 4
                    height: tabRow.height
                    radius: 5
                    color: root_OtherStyle.m_current === index ? root_OtherStyle.m_selColor
                                                               : root_OtherStyle.m_normalColor
                    property alias text: tabText.text
                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        color: "white"
                        font.family: glfontFamily
                        font.pixelSize: gSizeFactor
                        text: modelData
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: {
                            if (mouse.button === Qt.LeftButton)
                                root_OtherStyle.f_select(index)
                        }
                    }
                }
            }
        }

        Loader {
            id: toolLoader
            objectName: "toolLoader"
            width: parent.width
            height: parent.height - tabRow.height - parent.spacing
            source: root_OtherStyle.m_pages[0]
        }
    }
}
