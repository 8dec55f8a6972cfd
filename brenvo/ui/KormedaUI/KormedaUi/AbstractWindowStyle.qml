import QtQuick 2.12
import "../.."

// The page template: short names for the main window's look values and a message box.
Rectangle {
    id: page
    color: pagebackcolor

    property real m_spacing: glDialogSpace
    property real m_gSizeFactor: gSizeFactor
    property color m_bgColor: gBackColor
    property real m_fontSize: gFontSize
    readonly property string m_fontFamily: glfontFamily
    readonly property color m_fontColor: gFontColor
    readonly property alias msgLayer: pageMsgLayer

    signal msgBoxOkClick(int no)
    signal msgBoxCancelClick(int no)

    MessageLayer {
        id: pageMsgLayer
        objectName: "pageMsgLayer"
        okText: f_QSTR(qsTr("OK"))
        cancelText: f_QSTR(qsTr("Cancel"))
        timeoutText: f_QSTR(qsTr("Cmd data send TimeOut."))
        onOkClicked: page.msgBoxOkClick(no)
        onCancelClicked: page.msgBoxCancelClick(no)
    }

    function messageBoxCustomWithOKandCancel(caption, iNo) { pageMsgLayer.showQuestion(caption, iNo) }
    function messageBoxCustomWithoutCancel(caption) { pageMsgLayer.showTip(caption) }
    function messageBoxWait(caption, timeout) { pageMsgLayer.showWait(caption, timeout) }
    function unloadMsgBox() { pageMsgLayer.closeBox() }
}
