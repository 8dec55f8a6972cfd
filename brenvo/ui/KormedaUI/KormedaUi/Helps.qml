import QtQuick 2.12
import brenvo.shell 1.0

HtmlBox {
    id: helps
    objectName: "helpsBox"
    buildLines: function() {
        return formatLine(Shell.escaped(qsTr("Software Profile")), "center")
                + formatLine(Shell.escaped(qsTr("Name")), "Left", "BRENVO", true)
                + formatLine(Shell.escaped(qsTr("Version")), "Left", Shell.escaped(glSoftwareVision), true)
                + formatLine(Shell.escaped(qsTr("Attention")), "Left",
                             Shell.escaped(qsTr("Pkg file cann't support network communication mode to upgrade")), true)
    }

    function updateTranslate() { startDelay() }
}
