import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import QtQuick.Dialogs 1.3
import QtQuick.Window 2.12
import updatetool.uiproBasefunction 1.0
import updatetool.uiprotaskdeal 1.0
import updatetool.uipromain 1.0
import updatetool.uiproConfig 1.0
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

AbstractWindowStyle {
    id: updatePage
    objectName: "updatePage"
    anchors.fill: parent
    color: m_bgColor

    property string m_device: "????"
    property int update_all: 0
    property int m_curUpgradeIndex: -1
    property bool m_receiveNewBinFile: false
    property bool m_indicate: false
    // The built-in update file of the identified small model is missing (or gives no section).
    property bool m_pebroFileMissing: false

    readonly property bool deviceKnown: m_device !== "????"
    // The small models, in the order of their built-in update files.
    readonly property var pebroModels: ["pebro", "pebro+", "WENZO"]
    readonly property bool isPebro: pebroModels.indexOf(m_device) >= 0
    readonly property bool deviceToolsEnabled: deviceKnown && !isPebro
    readonly property bool onWindows: Qt.platform.os === "windows"
    readonly property bool onLinux: Qt.platform.os === "linux"
    readonly property alias fileModel: fileModel
    readonly property alias settingform: settingform

    // ---------------------------------------------------------------- processing objects
    Basefunction {
        id: uiproBasefunction
    }
    Taskdeal {
        id: uiproTaskdeal
        objectName: "uiproTaskdeal"
        Component.onCompleted: connectBIZ()
    }
    Procmain {
        id: uiproMain
    }
    ProcConfig {
        id: uiprocCofig
    }

    // ---------------------------------------------------------------- tool bar
    Rectangle {
        id: toolBar
        objectName: "toolBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(updatePage.height / 7, dpi * 7)
        color: m_bgColor

        readonly property real buttonWidth: Math.min(height, width * 0.15)

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 2 * m_spacing
            height: parent.height

            ToolBarSeparator {}
            FlatToolButton {
                objectName: "btn_setting"
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/setting.png"
                toolText: f_QSTR(qsTr("Setting"))
                onClick: setting_id.showFormMid()
            }
            ToolBarSeparator {}
            FlatToolButton {
                objectName: "btn_check"
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/check.png"
                toolText: f_QSTR(qsTr("Check"))
                enabled: deviceToolsEnabled
                onClick: {
                    if (!settingform.autoConnect()) {
                        messageBoxCustomWithoutCancel(f_QSTR(qsTr("Connect error!")))
                        return
                    }
                    uiproTaskdeal.f_getOldVerSion()
                }
            }
            ToolBarSeparator {}
            FlatToolButton {
                objectName: "btn_toolbox"
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/ToolBox.png"
                toolText: f_QSTR(qsTr("Toolbox"))
                enabled: deviceToolsEnabled
                onClick: otherTool.showFormMid()
            }
            ToolBarSeparator {}
            FlatToolButton {
                objectName: "btn_language"
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/language.png"
                toolText: f_QSTR(qsTr("Language"))
                onClick: uiproBasefunction.updateTrans()
            }
            ToolBarSeparator {}
            FlatToolButton {
                objectName: "btn_help"
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/helps.png"
                toolText: f_QSTR(qsTr("Help"))
                onClick: helps_id.showFormMid()
            }
            ToolBarSeparator {}
            FlatToolButton {
                id: newFileButton
                objectName: "btn_newFile"
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/binFile.png"
                toolText: f_QSTR(qsTr("New File"))
                enabled: deviceToolsEnabled
                onClick: {
                    binFilePath_id.showFormMid()
                    m_receiveNewBinFile = false
                    uiprocCofig.writeUpgradeParams({"newBinFile": false})
                }
                Rectangle {
                    objectName: "newFileIndicator"
                    anchors.fill: parent
                    radius: parent.radius
                    color: gltoolHoverColor
                    opacity: m_indicate ? 1 : 0
                }
            }
            ToolBarSeparator {}
            FlatToolButton {
                objectName: "btn_h264"
                visible: onWindows
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/H.264.png"
                toolText: "H.264"
                enabled: deviceToolsEnabled
                onClick: h264_id.showFormMid()
            }
            ToolBarSeparator { visible: onWindows }
            FlatToolButton {
                objectName: "btn_screenFile"
                visible: onWindows
                toolWidth: toolBar.buttonWidth
                toolPic: "qrc:/pic/pics/Manufacturer.png"
                toolPicScale: 1.5
                toolText: f_QSTR(qsTr("Screen File"))
                enabled: deviceToolsEnabled
                onClick: supplier_id.showFormMid()
            }
            ToolBarSeparator { visible: onWindows }
        }
    }

    Rectangle {
        id: toolLine
        anchors.top: toolBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 2 * m_spacing
        anchors.rightMargin: 2 * m_spacing
        height: 3
        color: "#2e446c"
    }

    // ---------------------------------------------------------------- centre area
    Item {
        id: centreArea
        anchors.top: toolLine.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        // File row
        Rectangle {
            id: fileRow
            objectName: "fileRow"
            x: 2 * m_spacing
            y: m_spacing
            width: centreArea.width - 4 * m_spacing
            height: chooseFileButton.height + 2
            color: "transparent"
            border.color: "white"
            border.width: 1
            enabled: !isPebro

            Image {
                id: fileIcon
                anchors.left: parent.left
                anchors.leftMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                height: parent.height - 4
                width: height
                source: "qrc:/pic/pics/file.png"
                cache: false
                fillMode: Image.PreserveAspectFit
            }
            TextField {
                id: ftf_fileUrl
                objectName: "ftf_fileUrl"
                anchors.left: fileIcon.right
                anchors.right: chooseFileButton.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 2
                anchors.rightMargin: 2
                readOnly: true
                font.family: m_fontFamily
                style: TextFieldStyle {
                    textColor: m_fontColor
                    background: Rectangle {
                        radius: 2
                        color: m_bgColor
                    }
                }
            }
            FlatButton {
                id: chooseFileButton
                objectName: "btn_chooseFile"
                anchors.right: parent.right
                anchors.rightMargin: 1
                anchors.verticalCenter: parent.verticalCenter
                width: fileRow.width * 0.1
                height: glDialogTextFieldHeight
                text: f_QSTR(qsTr("Choose File"))
                onClicked: {
                    if (!deviceKnown) {
                        messgae_loader.item.messageBoxCustomWithoutCancel(f_QSTR(qsTr("Please connect the device!")))
                        return
                    }
                    openfileDialog.open()
                }
            }
        }

        // Section list
        Rectangle {
            id: listArea
            objectName: "listArea"
            anchors.top: fileRow.bottom
            anchors.topMargin: m_spacing
            x: fileRow.x
            width: fileRow.width
            height: centreArea.height * 0.4
            color: "transparent"
            border.color: "white"
            border.width: 1
            enabled: !isPebro

            Rectangle {
                id: listHeader
                x: 1
                y: 1
                width: parent.width - 2
                height: chooseFileButton.height * 1.3
                color: "#3D577C"

                Row {
                    anchors.fill: parent
                    Item {
                        width: listHeader.height
                        height: listHeader.height
                        FlatCheckBox {
                            id: cb_all
                            objectName: "cb_all"
                            anchors.left: parent.left
                            anchors.leftMargin: 4
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !isPebro
                            text: f_QSTR(qsTr("All"))
                            size: listHeader.height * 0.3
                            onClicked: f_chooseAll(checked)
                        }
                    }
                    HeaderText { width: listHeader.width * 0.35; text: f_QSTR(qsTr("FileName")) }
                    HeaderText { width: listHeader.width * 0.10; text: f_QSTR(qsTr("Type")) }
                    HeaderText { width: listHeader.width * 0.05; text: f_QSTR(qsTr("ID")) }
                    HeaderText { width: listHeader.width * 0.125; text: f_QSTR(qsTr("NewVer")) }
                    HeaderText { width: listHeader.width * 0.125; text: f_QSTR(qsTr("OldVer")) }
                    HeaderText { width: chooseFileButton.width; text: "" }
                    HeaderText { width: listHeader.width * 0.10; text: f_QSTR(qsTr("Mark")); visible: !isPebro }
                }
            }

            ListModel {
                id: fileModel
                objectName: "fileModel"
            }

            ListView {
                id: fileList
                objectName: "fileList"
                anchors.top: listHeader.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 1
                clip: true
                model: fileModel
                snapMode: ListView.SnapToItem
                highlightFollowsCurrentItem: true
                delegate: Rectangle {
                    id: row
                    objectName: "row_" + index
                    width: fileList.width
                    height: chooseFileButton.height * 1.2
                    color: m_bgColor
                    border.color: "white"
                    border.width: 1
                    enabled: m_item_enable

                    property bool translateFlag: m_translate
                    onTranslateFlagChanged: fileModel.setProperty(index, "m_FileMark", f_markText(m_FileMarkType))

                    Row {
                        anchors.fill: parent
                        Item {
                            width: listHeader.height
                            height: row.height
                            FlatCheckBox {
                                id: rowCheck
                                objectName: "rowCheck_" + index
                                anchors.centerIn: parent
                                visible: !isPebro
                                text: ""
                                size: listHeader.height * 0.3
                                checked: chooseFileState
                                onClicked: {
                                    fileModel.setProperty(index, "chooseFileState", checked)
                                    rowCheck.checked = Qt.binding(function() { return chooseFileState })
                                    if (!checked)
                                        cb_all.checked = false
                                }
                            }
                        }
                        RowText { width: listHeader.width * 0.35; text: m_FileName }
                        RowText { width: listHeader.width * 0.10; text: m_FileType }
                        RowText { width: listHeader.width * 0.05; text: m_FileID }
                        RowText { width: listHeader.width * 0.125; text: m_FileNewVer }
                        RowText { width: listHeader.width * 0.125; text: m_FileOldVer }
                        RowText { width: chooseFileButton.width; text: m_upgradePer; visible: !isPebro }
                        RowText { width: listHeader.width * 0.10; text: m_FileMark; visible: !isPebro }
                    }
                }
            }
        }

        // Covers rows that scroll out of the list.
        Rectangle {
            anchors.top: listArea.bottom
            anchors.topMargin: 1
            x: listArea.x
            width: listArea.width
            height: m_spacing - 1
            color: m_bgColor
            z: 1
        }

        // Progress
        Rectangle {
            id: progressArea
            objectName: "progressArea"
            anchors.top: listArea.bottom
            anchors.topMargin: m_spacing
            x: listArea.x
            width: listArea.width
            height: centreArea.height * 0.15
            color: "transparent"
            border.color: "white"
            border.width: 1

            Column {
                anchors.left: parent.left
                anchors.leftMargin: m_spacing
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.7
                spacing: m_spacing

                Row {
                    visible: !isPebro
                    spacing: m_spacing
                    Text {
                        width: progressArea.width * 0.08
                        text: f_QSTR(qsTr("Single"))
                        color: m_fontColor
                        font.family: m_fontFamily
                        font.pixelSize: Math.max(1, m_fontSize)
                    }
                    FlatSlider {
                        id: sl_process1
                        objectName: "sl_process1"
                        width: progressArea.width * 0.5
                        minimumValue: 0
                        maximumValue: 1
                        stepSize: 0.01
                        enabled: false
                    }
                    Text {
                        id: txt_process1_val
                        objectName: "txt_process1_val"
                        text: "0.00%"
                        color: m_fontColor
                        font.family: m_fontFamily
                        font.pixelSize: Math.max(1, m_fontSize)
                    }
                }
                Row {
                    spacing: m_spacing
                    Text {
                        width: progressArea.width * 0.08
                        text: f_QSTR(qsTr("Total"))
                        color: m_fontColor
                        font.family: m_fontFamily
                        font.pixelSize: Math.max(1, m_fontSize)
                    }
                    FlatSlider {
                        id: sl_process2
                        objectName: "sl_process2"
                        width: progressArea.width * 0.5
                        minimumValue: 0
                        maximumValue: 1
                        stepSize: 0.01
                        enabled: false
                    }
                    Text {
                        id: txt_process2_val
                        objectName: "txt_process2_val"
                        text: "0.00%"
                        color: m_fontColor
                        font.family: m_fontFamily
                        font.pixelSize: Math.max(1, m_fontSize)
                    }
                }
            }

            FlatButton {
                id: btn_update
                objectName: "btn_update"
                anchors.right: parent.right
                anchors.rightMargin: m_spacing
                anchors.verticalCenter: parent.verticalCenter
                width: chooseFileButton.width
                height: chooseFileButton.height
                text: f_QSTR(qsTr("Update"))
                onClicked: f_updateClicked()
            }
        }

        // Log
        Rectangle {
            id: logArea
            objectName: "logArea"
            anchors.top: progressArea.bottom
            anchors.topMargin: m_spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 2 * m_spacing
            x: listArea.x
            width: listArea.width
            color: "transparent"
            border.color: "white"
            border.width: 1
            enabled: !isPebro

            ExclusiveGroup { id: logKind }

            Row {
                id: logTitleRow
                anchors.left: parent.left
                anchors.leftMargin: m_spacing
                anchors.top: parent.top
                anchors.topMargin: m_spacing / 2
                spacing: 2 * m_spacing
                Text {
                    text: f_QSTR(qsTr("Log"))
                    color: m_fontColor
                    font.family: m_fontFamily
                    font.pixelSize: Math.max(1, m_fontSize * 1.2)
                }
                FlatCheckBox {
                    id: cb_basic
                    objectName: "cb_basic"
                    visible: !isPebro
                    text: f_QSTR(qsTr("Basic"))
                    checked: false
                    exclusiveGroup: logKind
                }
                FlatCheckBox {
                    id: cb_detail
                    objectName: "cb_detail"
                    visible: !isPebro
                    text: f_QSTR(qsTr("Detail"))
                    checked: true
                    exclusiveGroup: logKind
                }
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: m_spacing
                anchors.verticalCenter: logTitleRow.verticalCenter
                spacing: m_spacing
                FlatButton {
                    objectName: "btn_saveLog"
                    width: chooseFileButton.width
                    height: chooseFileButton.height
                    text: f_QSTR(qsTr("Save Log"))
                    onClicked: savefileDialog.open()
                }
                FlatButton {
                    objectName: "btn_clearLog"
                    width: chooseFileButton.width
                    height: chooseFileButton.height
                    text: f_QSTR(qsTr("Clear Log"))
                    onClicked: fta_detaillog.text = ""
                }
            }
            TextArea {
                id: fta_detaillog
                objectName: "fta_detaillog"
                anchors.top: logTitleRow.bottom
                anchors.topMargin: m_spacing / 2
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 2
                readOnly: true
                textFormat: TextEdit.PlainText
                font.family: m_fontFamily
                style: TextAreaStyle {
                    textColor: m_fontColor
                    backgroundColor: m_bgColor
                    selectionColor: "steelblue"
                    selectedTextColor: "#eee"
                }
            }
        }
    }

    // ---------------------------------------------------------------- file dialogs
    FileDialog {
        id: openfileDialog
        title: f_QSTR(qsTr("OpenFile"))
        selectExisting: true
        selectMultiple: false
        nameFilters: ["dat files (*.bin)", "dat files (*.pkg)"]
        selectedNameFilter: "dat files (*.bin *.pkg)"
        sidebarVisible: true
        onAccepted: f_acceptFile(fileUrl, folder)
    }

    FileDialog {
        id: savefileDialog
        title: f_QSTR(qsTr("SaveFile"))
        selectExisting: false
        nameFilters: ["dat files (*.txt)", "dat files (*.dat)", "All files(*.*)"]
        selectedNameFilter: "dat files (*.txt)"
        sidebarVisible: true
        onAccepted: uiproBasefunction.saveLogFile(fta_detaillog.text, fileUrl.toString())
    }

    // ---------------------------------------------------------------- dialog windows
    AbstractWindow {
        id: setting_id
        objectName: "setting_id"
        title: f_QSTR(qsTr("Settings"))
        width: gSizeFactor * 30
        height: gSizeFactor * 30
        flags: Qt.Window
        Settings {
            id: settingform
            objectName: "settingform"
            anchors.fill: parent
            onHideForm: setting_id.hide()
        }
        onShowForm: {
            settingform.f_init()
            settingform.updateTranslate()
        }
    }

    AbstractWindow {
        id: helps_id
        objectName: "helps_id"
        title: f_QSTR(qsTr("Helps"))
        width: gSizeFactor * 30
        height: gSizeFactor * 25
        Helps {
            id: helpsText
            anchors.fill: parent
        }
        onShowForm: helpsText.updateTranslate()
    }

    AbstractWindow {
        id: binFilePath_id
        objectName: "binFilePath_id"
        title: f_QSTR(qsTr("New Bin File"))
        width: gSizeFactor * 40
        height: gSizeFactor * 15
        NewBinFile {
            id: binFileText
            anchors.fill: parent
        }
        onShowForm: binFileText.updateTranslate(autoUpdate.getBinFilePath())
    }

    // The tool screens come from their own files; a window stays empty without them.
    AbstractWindow {
        id: h264_id
        objectName: "h264_id"
        title: "H.264"
        width: gSizeFactor * 50
        height: gSizeFactor * 25
        Loader {
            id: h264Loader
            anchors.fill: parent
        }
        onShowForm: {
            if (h264Loader.status !== Loader.Ready)
                h264Loader.source = "UpdateH264.qml"
            if (h264Loader.item && h264Loader.item.f_Init)
                h264Loader.item.f_Init()
        }
    }

    AbstractWindow {
        id: supplier_id
        objectName: "supplier_id"
        title: f_QSTR(qsTr("Screen File Setting"))
        width: gSizeFactor * 60
        height: gSizeFactor * 25
        Loader {
            id: supplierLoader
            anchors.fill: parent
        }
        onShowForm: {
            if (supplierLoader.status !== Loader.Ready)
                supplierLoader.source = "SupplierSetting.qml"
        }
    }

    AbstractWindow {
        id: otherTool
        objectName: "otherTool"
        title: f_QSTR(qsTr("ToolBox"))
        width: gSizeFactor * 51
        height: gSizeFactor * 45
        flags: Qt.Window
        Loader {
            id: otherToolLoader
            anchors.fill: parent
        }
        onShowForm: {
            if (otherToolLoader.status !== Loader.Ready)
                otherToolLoader.source = "OtherToolSetting.qml"
            if (otherToolLoader.item && otherToolLoader.item.f_init)
                otherToolLoader.item.f_init()
        }
    }

    // ---------------------------------------------------------------- message boxes
    Loader {
        id: messgae_loader
        objectName: "messgae_loader"
        anchors.fill: parent
        z: 3
        source: "qrc:/FlatMessageBox.qml"
    }

    Loader {
        id: messgae_isUpdate
        objectName: "messgae_isUpdate"
        anchors.fill: parent
        z: 4
        source: "qrc:/FlatMessageBox.qml"
    }

    Connections {
        target: messgae_isUpdate.item
        function onMsgBoxOkClick(no) {
            if (no !== 1)
                return
            progressBarUpdate.source = "qrc:/FlatLoadFileProgress.qml"
            progressBarUpdate.visible = true
            autoUpdate.updateApp()
        }
    }

    Loader {
        id: progressBarUpdate
        objectName: "progressBarUpdate"
        anchors.fill: parent
        z: 5
        visible: false
        source: "qrc:/FlatLoadFileProgress.qml"
    }

    // ---------------------------------------------------------------- timers
    Timer {
        id: autoConnectTimer
        objectName: "autoConnectTimer"
        interval: Shell.ms(Shell.AutoConnectDelay)
        repeat: false
        onTriggered: {
            var ret = settingform.autoConnect()
            initUi()
            if (ret && !isPebro)
                uiproTaskdeal.f_getOldVerSion()
        }
    }

    Timer {
        id: timerPebro
        objectName: "timerPebro"
        interval: Shell.ms(Shell.PebroDoneDelay)
        repeat: false
        onTriggered: {
            unloadMsgBox()
            messageBoxCustomWithoutCancel(f_QSTR(qsTr("Update new version done!")))
        }
    }

    Timer {
        id: rnbFile
        interval: 1000
        repeat: true
        onTriggered: m_indicate = !m_indicate
    }

    onM_receiveNewBinFileChanged: {
        if (m_receiveNewBinFile) {
            rnbFile.start()
        } else if (rnbFile.running) {
            rnbFile.stop()
            m_indicate = false
        }
    }

    // ---------------------------------------------------------------- engine reports
    Connections {
        target: uiproTaskdeal
        function onSendUpdateDeviceName(deviceName) {
            mainWindow.f_updateDeviceType(deviceName)
            mainWindow.f_updateConnectState(true)
            m_device = deviceName
            const pebro = f_pebroIndex()
            if (pebro >= 0)
                f_initPebro(pebro)
            else
                uiproTaskdeal.f_setPebro(false)
        }
        function onSendUpdateDeviceSN(sn) {
            mainWindow.f_updateSn(sn)
            mainWindow.f_updateConnectState(true)
        }
        function onSendUpdateConnectState(state) {
            mainWindow.f_updateConnectState(state)
            // The address shift belongs to the Pebro device that was there; an update start
            // in Pebro mode sets it again.
            if (!state)
                uiproTaskdeal.f_setPebro(false)
            if (!onLinux)
                autoUpdate.setConnectState(state)
        }
        function onSendDeviceType(deviceType) {
            autoUpdate.setDeviceType(deviceType)
            if (!onLinux)
                autoUpdate.setConnectState(true)
        }
        function onSendUpdateVersion(index, ver) {
            if (index >= 0 && index < fileModel.count)
                fileModel.setProperty(index, "m_FileOldVer", ver)
        }
        function onSendUpdateCurChipNum(index) {
            m_curUpgradeIndex = index
        }
        function onSendUpdateProcessValue(per) {
            var text = f_percentText(per, 0.001)
            txt_process1_val.text = text
            sl_process1.value = f_sliderValue(per, 0.001)
            if (m_curUpgradeIndex >= 0 && m_curUpgradeIndex < fileModel.count) {
                fileList.currentIndex = m_curUpgradeIndex
                fileModel.setProperty(m_curUpgradeIndex, "m_upgradePer", text)
            }
        }
        function onSendUpdateAllProcessValue(per) {
            txt_process2_val.text = f_percentText(per, 0.002)
            sl_process2.value = f_sliderValue(per, 0.002)
        }
        function onSendUpdateState(index, stateStr, stateType) {
            if (index < 0 || index >= fileModel.count)
                return
            fileModel.setProperty(index, "m_FileMark", stateStr)
            fileModel.setProperty(index, "m_FileMarkType", stateType)
        }
        function onSendUpdateDone() {
            f_updateEnded()
            if (isPebro)
                timerPebro.start()
            else
                messageBoxCustomWithoutCancel(f_QSTR(qsTr("Update new version done!")))
            m_curUpgradeIndex = -1
        }
        function onSendUpdateFail(err_msg) {
            f_updateEnded()
            if (isPebro)
                unloadMsgBox()
            messageBoxCustomWithoutCancel(err_msg)
        }
        function onSendUpdateLog(logStr) {
            if (isPebro)
                return
            fta_detaillog.append(cb_basic.checked ? f_basicLine(logStr) : logStr)
        }
    }

    Connections {
        target: uiproBasefunction
        function onSend_fileDetail(str_fileName, str_fileType, m_fileId, str_fileNewVersion) {
            if (isPebro && str_fileType !== "Mcu")
                return
            fileModel.append({
                "chooseFileState": false,
                "m_FileName": str_fileName,
                "m_FileType": str_fileType,
                "m_FileID": m_fileId,
                "m_FileNewVer": str_fileNewVersion,
                "m_FileOldVer": "?",
                "m_upgradePer": "0.00%",
                "m_FileMark": "",
                "m_FileMarkType": -1,
                "m_translate": false,
                "m_item_enable": true
            })
        }
        function onSend_update_trans(font_type) {
            f_update_font(font_type)
            gLanguageType = font_type
            update_trans()
        }
    }

    // ---------------------------------------------------------------- self-update reports
    Connections {
        target: autoUpdate
        function onSignalIsNeedUpdate(isUpdate, number) {
            if (!isUpdate)
                return
            if (number === 0)
                messgae_isUpdate.item.messageBoxCustomWithOKandCancel(
                            f_QSTR(qsTr("Have a new version released, is it updated?")), 1)
            else
                messgae_isUpdate.item.messageBoxCustomWithOKandCancel(
                            f_QSTR(qsTr("Have new Bin file, whether to download?")), 1)
        }
        function onSignalReceiveDateUpdate(receiData) {
            if (progressBarUpdate.source != "" && progressBarUpdate.item)
                progressBarUpdate.item.fun_realTimeDataChange(receiData)
        }
        function onSignalCurrentDownLoadFile(fileName) {
            if (progressBarUpdate.source != "" && progressBarUpdate.item)
                progressBarUpdate.item.fun_currentDownLoadFile(fileName)
        }
        function onSignalUpdateComplete(isOk, errorMessage) {
            progressBarUpdate.source = ""
            if (isOk) {
                messgae_loader.item.messageBoxCustomWithoutCancel(f_QSTR(qsTr("Download completed!")))
                autoUpdate.exitApp()
            } else {
                messgae_loader.item.messageBoxCustomWithoutCancel(qsTr("Update failed: " + errorMessage))
            }
        }
        function onNewBinFileBeLoaded(isLoad) {
            m_receiveNewBinFile = isLoad
            uiprocCofig.writeUpgradeParams({"newBinFile": isLoad})
        }
    }

    onMsgBoxOkClick: {
        if (no === 666)
            f_upgradeData()
        else if (no === 667)
            f_stopUpgrade()
        else if (no === 668)
            f_breakUpgrade()
    }

    Component.onCompleted: {
        uiproBasefunction.get_initLan()
        autoConnectTimer.start()
    }

    // ---------------------------------------------------------------- functions
    function initUi() {
        update_all = 0
        cb_all.checked = false
    }

    function f_update_font(index) {
        if (index === 0)
            glfontFamily = "Verdana"
        else if (index === 1)
            glfontFamily = "微软雅黑"
    }

    function f_buttonText() {
        if (update_all === 1)
            return qsTr("Stop")
        if (update_all === 2)
            return qsTr("Stopping")
        return qsTr("Update")
    }

    function update_trans() {
        btn_update.text = f_buttonText()
        for (var i = 0; i < fileModel.count; ++i)
            fileModel.setProperty(i, "m_translate", !fileModel.get(i).m_translate)
        if (isPebro)
            ftf_fileUrl.text = f_pebroFileText()
    }

    function f_markText(type) {
        switch (type) {
        case 1: return qsTr("SUCCESS")
        case 2: return qsTr("FAIL")
        case 4: return qsTr("SKIP")
        case 6: return qsTr("COM Fail")
        case 7: return qsTr("Termination")
        case 8: return qsTr("NS Skip")
        case 9: return qsTr("Stop")
        default: return ""
        }
    }

    function f_percentText(per, tolerance) {
        if (Math.abs(per - 1) < tolerance || per > 1)
            return "100.00%"
        return (per * 100).toFixed(2) + "%"
    }

    function f_sliderValue(per, tolerance) {
        if (Math.abs(per - 1) < tolerance || per > 1)
            return 1
        return Math.round(per * 100) / 100
    }

    // "Basic" drops the first "(...)" of a line.
    function f_basicLine(line) {
        var open = line.indexOf("(")
        if (open < 0)
            return line
        var close = line.indexOf(")", open)
        if (close < 0)
            return line
        return line.substring(0, open) + line.substring(close + 1)
    }

    function f_chooseAll(checked) {
        for (var i = 0; i < fileModel.count; ++i) {
            var row = fileModel.get(i)
            var choose = checked && row.m_FileNewVer !== row.m_FileOldVer && row.m_FileOldVer !== "-.-"
            fileModel.setProperty(i, "chooseFileState", choose)
        }
    }

    // The name check of a chosen update file, on the file's own name (the last path element).
    function f_fileNameMatches(path) {
        var name = path.substring(path.lastIndexOf("/") + 1)
        var first = name.split("_")[0]
        var rulo = ["HALVORULO", "HALVORULOBEK", "HALVORULOVINKO", "HALVORULODAP", "HALVORULOVIN"]
        if (rulo.indexOf(m_device) >= 0)
            return first.indexOf("HALVORULO") === 0
        return first === m_device
    }

    // Reads the file at `path` into rows that replace the present ones. A file that gives no
    // section announces nothing, and the present rows stay (false).
    function f_loadRows(path) {
        var before = fileModel.count
        if (!uiproBasefunction.getFileUrl(path))
            return false
        if (before > 0)
            fileModel.remove(0, before)
        return true
    }

    // `folderUrl` is the dialog's folder; the file need not lie in it (a typed path).
    function f_acceptFile(fileUrl, folderUrl) {
        var path = Shell.localFile(fileUrl)
        if (!f_fileNameMatches(path) || !f_loadRows(path)) {
            messgae_loader.item.messageBoxCustomWithoutCancel(f_QSTR(qsTr("Please select the correct file!")))
            return
        }
        ftf_fileUrl.text = path
        uiprocCofig.writeUpgradeParams({"filePath": path})
        cb_all.checked = false
        if (!isPebro)
            uiproTaskdeal.f_getOldVerSion()
    }

    function f_pebroFileText() {
        return m_device + " " + (m_pebroFileMissing
                                 ? qsTr("built-in firmware file is missing, this device cannot be upgraded!")
                                 : qsTr("firmware is ready with Brenvo automatically!"))
    }

    function f_initPebro(index) {
        if (ftf_fileUrl.text !== "") {
            ftf_fileUrl.text = ""
            uiprocCofig.writeUpgradeParams({"filePath": ""})
        }
        m_pebroFileMissing = false
        ftf_fileUrl.text = f_pebroFileText()
        fileModel.clear()
        uiproTaskdeal.f_setPebro(true)
        m_pebroFileMissing = !uiproBasefunction.getPebroFileUrl(index)
        if (m_pebroFileMissing) {
            // The engine's list is not this model's: nothing is read from or written to the device.
            ftf_fileUrl.text = f_pebroFileText()
            messgae_loader.item.messageBoxCustomWithoutCancel(ftf_fileUrl.text)
            return
        }
        uiproTaskdeal.f_getPebroOldVerSion()
    }

    function f_pebroIndex() {
        return pebroModels.indexOf(m_device)
    }

    function f_updateClicked() {
        if (update_all === 0) {
            if (!deviceKnown)
                messgae_loader.item.messageBoxCustomWithoutCancel(f_QSTR(qsTr("Please connect the device!")))
            else if (isPebro && m_pebroFileMissing)
                messgae_loader.item.messageBoxCustomWithoutCancel(f_pebroFileText())
            else
                messageBoxCustomWithOKandCancel(f_QSTR(qsTr("Whether to upgrade the firmware?")), 666)
        } else if (update_all === 1) {
            messageBoxCustomWithOKandCancel(f_QSTR(qsTr("Stop upgrading the firmware?")), 667)
        } else if (update_all === 2) {
            messageBoxCustomWithOKandCancel(f_QSTR(qsTr("Immediately stop upgrading the firmware")), 668)
        }
    }

    function f_setRowsEnabled(on) {
        for (var i = 0; i < fileModel.count; ++i)
            fileModel.setProperty(i, "m_item_enable", on)
    }

    function f_updateEnded() {
        update_all = 0
        cb_all.enabled = true
        btn_update.enabled = true
        chooseFileButton.enabled = true
        btn_update.text = f_QSTR(qsTr("Update"))
        f_setRowsEnabled(true)
    }

    // The engine refused to start: nothing will report an end, so the page returns to idle.
    function f_startRefused() {
        f_updateEnded()
        messageBoxCustomWithoutCancel(f_QSTR(qsTr("Please select the correct file!")))
    }

    function f_upgradeData() {
        if (isPebro && m_pebroFileMissing) {
            messgae_loader.item.messageBoxCustomWithoutCancel(f_pebroFileText())
            return
        }
        if (!settingform.autoConnect()) {
            messageBoxCustomWithoutCancel(f_QSTR(qsTr("Connect error!")))
            mainWindow.f_updateConnectState(false)
            return
        }
        mainWindow.f_updateConnectState(true)
        if (isPebro) {
            messageBoxWait(f_QSTR(qsTr("Firmware updating, please do not power off!")),
                           Shell.ms(Shell.PebroWaitTimeout))
            update_all = 1
            btn_update.text = f_QSTR(qsTr("Stop"))
            uiproTaskdeal.f_setPebro(true)
            if (!uiproTaskdeal.f_updateManyChip("all", 1000)) {
                unloadMsgBox()
                f_startRefused()
            }
            return
        }
        var indices = []
        for (var i = 0; i < fileModel.count; ++i) {
            if (fileModel.get(i).chooseFileState)
                indices.push(i)
        }
        if (indices.length === 0) {
            messageBoxCustomWithoutCancel(f_QSTR(qsTr("You have not select any items!")))
            return
        }
        // The file is read again; when it no longer gives the sections the rows show, the rows
        // are built again from it and nothing starts, so that no ticked row names another section.
        if (!uiproBasefunction.refreshFileData(ftf_fileUrl.text)) {
            if (f_loadRows(ftf_fileUrl.text)) {
                cb_all.checked = false
                uiproTaskdeal.f_getOldVerSion()
                messageBoxCustomWithoutCancel(
                            f_QSTR(qsTr("The update file has changed since it was chosen, please check the list before upgrading!")))
            } else {
                messageBoxCustomWithoutCancel(f_QSTR(qsTr("Please select the correct file!")))
            }
            return
        }
        var count = indices.length
        var last = indices[count - 1]
        for (var j = 0; j < count; ++j) {
            fileModel.setProperty(indices[j], "m_FileMark", "")
            fileModel.setProperty(indices[j], "m_FileMarkType", -1)
            fileModel.setProperty(indices[j], "m_upgradePer", "0.00%")
        }
        cb_all.enabled = false
        chooseFileButton.enabled = false
        f_setRowsEnabled(false)
        update_all = 1
        btn_update.text = f_QSTR(qsTr("Stop"))
        var started = count === 1 ? uiproTaskdeal.f_updateOneChip(last)
                                  : uiproTaskdeal.f_updateManyChip(indices.join("_"), count)
        if (!started)
            f_startRefused()
    }

    function f_stopUpgrade() {
        btn_update.text = f_QSTR(qsTr("Stopping"))
        update_all = 2
        uiproTaskdeal.f_stopUpdate()
    }

    function f_breakUpgrade() {
        btn_update.text = f_QSTR(qsTr("Update"))
        update_all = 0
        uiproTaskdeal.f_breakUpdate()
    }
}
