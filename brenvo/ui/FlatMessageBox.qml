import QtQuick 2.12

Item {
    id: box
    anchors.fill: parent
    z: 2
    signal msgBoxOkClick(int no)
    readonly property alias msgLayer: msgLayer

    MessageLayer {
        id: msgLayer
        objectName: "msgLayer"
        okText: f_QSTR(qsTr("OK"))
        cancelText: f_QSTR(qsTr("Cancel"))
        timeoutText: f_QSTR(qsTr("Cmd data send TimeOut."))
        onOkClicked: box.msgBoxOkClick(no)
    }

    function messageBoxCustomWithOKandCancel(caption, iNo) { msgLayer.showQuestion(caption, iNo) }
    function messageBoxCustomWithoutCancel(caption) { msgLayer.showTip(caption) }
    function messageBoxWait(caption, timeout) { msgLayer.showWait(caption, timeout) }
    function unloadMsgBox() { msgLayer.closeBox() }
}
