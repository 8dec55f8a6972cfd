import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Window 2.12

// The frame of a dialog window: created hidden, shown on demand.
ApplicationWindow {
    id: frame
    width: 500
    height: 500
    visible: false

    signal showForm()
    signal closeForm()

    function showFormMid() {
        if (Qt.platform.os === "windows") {
            modality = Qt.WindowModal
            flags = Qt.Dialog | Qt.MSWindowsFixedSizeDialogHint | Qt.WindowTitleHint
                    | Qt.WindowCloseButtonHint | Qt.WindowSystemMenuHint
        } else if (Qt.platform.os === "osx") {
            modality = Qt.ApplicationModal
            flags = Qt.Dialog | Qt.MacWindowToolBarButtonHint | Qt.Window | Qt.WindowStaysOnTopHint
            minimumWidth = width
            maximumWidth = width
            minimumHeight = height
            maximumHeight = height
        } else {
            // An X11 window manager learns the owner (the main window) only of a dialog: a plain
            // window would open under the main window, which stays on top, out of reach.
            flags = flags | Qt.Dialog
        }
        show()
        showForm()
    }

    onClosing: closeForm()
}
