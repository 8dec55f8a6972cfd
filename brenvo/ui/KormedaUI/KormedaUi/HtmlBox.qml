import QtQuick 2.12
import "../../CONTROLS/Controls"

// A read-only rich-text box whose document is rebuilt shortly after its window is shown,
// so that it follows the current language and the window's final width.
Rectangle {
    id: box
    color: gBackColor
    property alias textArea: area
    // Returns the document's lines; set by the box that uses this frame.
    property var buildLines: function() { return "" }

    FlatTextArea {
        id: area
        objectName: "htmlText"
        anchors.fill: parent
        anchors.margins: glDialogSpace
        wrapMode: TextEdit.Wrap
        textcolor: "white"
        fillcolor: box.color
        textFormat: TextEdit.RichText
        textMargin: 20
        readOnly: true
        menu: null
    }

    Timer {
        id: delayTime
        interval: 80
        repeat: false
        onTriggered: area.text = box.format_text()
    }

    function startDelay() { delayTime.restart() }

    function format_text() {
        return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">"
                + "<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                + "<body style=\" font-family:'" + glfontFamily + "'; font-size:9pt; font-weight:400; font-style:normal;\">"
                + buildLines() + "</body></html>"
    }

    function formatLine(strText, alignType, strText2, isShowText2) {
        if (!isShowText2)
            return "<p align=\"" + alignType + "\" style=\" margin-top:1px; margin-bottom:12px; margin-left:0px;"
                    + " margin-right:0px; -qt-block-indent:0; text-indent:0px;\">"
                    + "<span style=\" font-size:" + glDialogfontSize + "px; color:#ffffff; font-weight:600;\">"
                    + strText + "</span></p>"
        var w = box.width
        return "<p align=\"" + alignType + "\" style=\" margin-top:0px; margin-bottom:12px;\">"
                + "<div style=\"overflow:auto;\"><table align=\"left\" width=\"" + w + "\"><tr>"
                + "<td width=\"" + (w * 0.2) + "\" valign=\"baseline\"><span style=\" font-size:" + glDialogfontSize
                + "px; color:#55ffff;\">" + strText + "</span></td>"
                + "<td width=\"" + (w * 0.6) + "\" valign=\"baseline\"><span style=\" font-size:" + glDialogfontSize
                + "px; color:#ffffff;\">" + strText2 + "</span></td>"
                + "</tr></table></div></p>"
    }

    Component.onCompleted: area.text = format_text()
}
