import QtQuick 2.12
import QtQuick.Window 2.12

// The small application-modal windows of the tool pages: normal windows on Windows,
// dialogs elsewhere.
Window {
    id: toolWindow
    visible: false
    modality: Qt.ApplicationModal
    flags: Qt.platform.os === "windows"
           ? (Qt.Window | Qt.WindowTitleHint | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint)
           : Qt.Dialog
    color: pagebackcolor
}
