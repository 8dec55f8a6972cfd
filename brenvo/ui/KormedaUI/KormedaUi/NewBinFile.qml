import QtQuick 2.12
import brenvo.shell 1.0

HtmlBox {
    id: binFile
    objectName: "newBinFileBox"
    property string filePath: ""
    buildLines: function() {
        return formatLine(Shell.escaped(qsTr("Bin file path")), "center")
                + formatLine(Shell.escaped(filePath), "center")
    }

    function updateTranslate(path) {
        filePath = path
        startDelay()
    }
}
