import QtQuick 2.12
import QtQuick.Controls 1.4
import QtQuick.Layouts 1.12
import QtQuick.Dialogs 1.3
import updatetool.osdSet 1.0
import brenvo.shell 1.0
import "../../CONTROLS/Controls"

// Designs the two-line OSD text, applies it to the device, stores it in a device slot,
// keeps it in an INI design file and makes the OSD file for a USB stick.
Rectangle {
    id: osdPage
    objectName: "osdPage"
    color: gBackColor

    readonly property real m_unit: gSizeFactor
    readonly property string m_defaultFamily: "宋体"

    // The twenty OSD settings, from the fields as they stand.
    function f_osdJson() {
        return {
            "checkBox_OSDState": osdSwitch.checked ? 1 : 0,
            "posX": posX.value,
            "posY": posY.value,
            "width": osdWidth.value,
            "height": osdHeight.value,
            "fontTransparent": fontTransparent.checked ? 1 : 0,
            "fontColor": fontSwatch.color.toString(),
            "bgTransparent": bgTransparent.checked ? 1 : 0,
            "bgColor": bgSwatch.color.toString(),
            "rollSpeed": rollSpeed.value,
            "rollArow": rollBox.currentIndex,
            "fontFamilyStr": fontBox.currentText,
            "fontStyle": styleBox.currentIndex,
            "isStrikeOut": strikeOut.checked,
            "isUnderLine": underLine.checked,
            "inputInfo1": line1.text,
            "fontSize_0": size1.value,
            "inputInfo2": line2.text,
            "fontSize_1": size2.value,
            "alignment": alignBox.currentIndex
        }
    }

    function f_setColor(swatch, label, value) {
        swatch.color = value
        label.text = "{" + value + "}"
    }

    function f_selectFamily(family) {
        var i = fontBox.find(family)
        if (i >= 0)
            fontBox.currentIndex = i
    }

    // Stored settings: a 0, false or empty value keeps the field as it is.
    function f_updataByConfigFile(json) {
        if (json["checkBox_OSDState"]) osdSwitch.checked = true
        if (json["posX"]) posX.value = json["posX"]
        if (json["posY"]) posY.value = json["posY"]
        if (json["width"]) osdWidth.value = json["width"]
        if (json["height"]) osdHeight.value = json["height"]
        if (json["fontTransparent"]) fontTransparent.checked = true
        if (json["fontColor"]) f_setColor(fontSwatch, fontColorText, json["fontColor"])
        if (json["bgTransparent"]) bgTransparent.checked = true
        if (json["bgColor"]) f_setColor(bgSwatch, bgColorText, json["bgColor"])
        if (json["rollSpeed"]) rollSpeed.value = json["rollSpeed"]
        if (json["rollArow"]) rollBox.currentIndex = json["rollArow"]
        if (json["fontFamilyStr"]) f_selectFamily(json["fontFamilyStr"])
        if (json["fontStyle"]) styleBox.currentIndex = json["fontStyle"]
        if (json["isStrikeOut"]) strikeOut.checked = true
        if (json["isUnderLine"]) underLine.checked = true
        if (json["inputInfo1"]) line1.text = json["inputInfo1"]
        if (json["fontSize_0"]) size1.value = json["fontSize_0"]
        if (json["inputInfo2"]) line2.text = json["inputInfo2"]
        if (json["fontSize_1"]) size2.value = json["fontSize_1"]
        if (json["alignment"]) alignBox.currentIndex = json["alignment"]
    }

    function f_updateData(paramType, json) {
        var name = osdProc.getParamStrJson()[String(paramType)]
        if (name === undefined || json[name] === undefined) {
            console.log("OSD: no value for parameter", paramType)
            return
        }
        var v = json[name]
        var on = v === true || (typeof v === "number" && v !== 0)
        switch (paramType) {
        case UiprocOSDSet.PARAM_OSD_SWITCH: osdSwitch.checked = on; break
        case UiprocOSDSet.PARAM_OSD_POSX: posX.value = v; break
        case UiprocOSDSet.PARAM_OSD_POSY: posY.value = v; break
        case UiprocOSDSet.PARAM_OSD_SIZEX: osdWidth.value = v; break
        case UiprocOSDSet.PARAM_OSD_SIZEY: osdHeight.value = v; break
        case UiprocOSDSet.PARAM_OSD_FontFamilyStr: f_selectFamily(v); break
        case UiprocOSDSet.PARAM_OSD_FontSIZE_1: size1.value = v; break
        case UiprocOSDSet.PARAM_OSD_FontSIZE_2: size2.value = v; break
        case UiprocOSDSet.PARAM_OSD_FontStyle: styleBox.currentIndex = v; break
        case UiprocOSDSet.PARAM_OSD_FontStrikeOut: strikeOut.checked = on; break
        case UiprocOSDSet.PARAM_OSD_FontUnderLine: underLine.checked = on; break
        case UiprocOSDSet.PARAM_OSD_FontAlignment: alignBox.currentIndex = v; break
        case UiprocOSDSet.PARAM_OSD_FontColor: f_setColor(fontSwatch, fontColorText, v); break
        case UiprocOSDSet.PARAM_OSD_BgColor: f_setColor(bgSwatch, bgColorText, v); break
        case UiprocOSDSet.PARAM_OSD_FontTransparent: fontTransparent.checked = on; break
        case UiprocOSDSet.PARAM_OSD_BgTransparent: bgTransparent.checked = on; break
        case UiprocOSDSet.PARAM_OSD_InputInfo_1: line1.text = v; break
        case UiprocOSDSet.PARAM_OSD_InputInfo_2: line2.text = v; break
        case UiprocOSDSet.PARAM_OSD_RollSpeed: rollSpeed.value = v; break
        case UiprocOSDSet.PARAM_OSD_RollArow: rollBox.currentIndex = v; break
        }
    }

    // The list texts cannot be bound; each list keeps its selection.
    function f_fillModel(box, model, texts) {
        var index = box.currentIndex
        box.currentIndex = -1
        model.clear()
        for (var i = 0; i < texts.length; ++i)
            model.append({"text": texts[i]})
        box.currentIndex = index < 0 ? 0 : index
    }

    function f_reTranslate() {
        f_fillModel(rollBox, rollModel, [qsTr("Not Roll"), qsTr("Left Roll"), qsTr("Right Roll")])
        f_fillModel(styleBox, styleModel, [qsTr("Normal"), qsTr("Bold"), qsTr("Italic")])
        f_fillModel(alignBox, alignModel, [qsTr("Left"), qsTr("Center"), qsTr("Right")])
    }

    function f_message(text) { root_OtherStyle.messageBoxCustomWithoutCancel(text) }

    function f_apply() {
        if (!settingform.autoConnect()) {
            f_message(f_QSTR(qsTr("Connect error!")))
            return
        }
        var json = f_osdJson()
        root_OtherStyle.messageBoxWait(f_QSTR(qsTr("It is Oerating,please wait...")),
                                       Shell.ms(Shell.OsdApplyWait))
        uiprocCofig.writeOSDParams(json)
        osdProc.setApplyOsd(json)
    }

    function f_saveToDevice(index) {
        if (!settingform.autoConnect()) {
            f_message(f_QSTR(qsTr("Connect error!")))
            return
        }
        root_OtherStyle.messageBoxWait(f_QSTR(qsTr("Save OSD...")), Shell.ms(Shell.OsdSaveWait))
        osdProc.saveOsdtoDevice(index)
    }

    function f_clear(index) {
        if (!settingform.autoConnect()) {
            f_message(f_QSTR(qsTr("Connect error!")))
            return
        }
        root_OtherStyle.messageBoxWait(f_QSTR(qsTr("Clear OSD...")), Shell.ms(Shell.OsdSaveWait))
        osdProc.clearOsdtoDevice(index)
    }

    function f_saveToComputer() {
        makeForm.f_setJSonData(f_osdJson())
        makeForm.show()
    }

    UiprocOSDSet {
        id: osdProc
        objectName: "osdProc"
        onUpdateData: osdPage.f_updateData(ParamType, json)
        onSendMsg: osdPage.f_message(str)
    }

    ListModel { id: rollModel }
    ListModel { id: styleModel }
    ListModel { id: alignModel }

    Component.onCompleted: {
        f_reTranslate()
        f_selectFamily(m_defaultFamily)
        f_updataByConfigFile(uiprocCofig.readOSDParams())
        osdProc.connectBIZ()
    }
    onVisibleChanged: if (visible) f_updataByConfigFile(uiprocCofig.readOSDParams())

    Connections {
        target: mainWindow
        function onGLanguageTypeChanged() { osdPage.f_reTranslate() }
    }

    SaveOSD2Device {
        id: saveForm
        onSig_SaveOSD: osdPage.f_saveToDevice(index)
    }
    ClearOSDSetting {
        id: clearForm
        onSig_Clear: osdPage.f_clear(index)
    }
    MakeOSDForm {
        id: makeForm
        // A success names the file written.
        onSig_MakeResult: osdPage.f_message(result
                                            ? f_QSTR(qsTr("Make OSD File Success.")) + "\n" + makeForm.m_madeFile
                                            : f_QSTR(qsTr("Make OSD File Fail.")))
    }

    FileDialog {
        id: importDialog
        title: f_QSTR(qsTr("OpenFile"))
        selectExisting: true
        nameFilters: ["InI Files (*.ini)"]
        onAccepted: osdProc.loadConfigFile(Shell.localFile(fileUrl))
    }
    FileDialog {
        id: exportDialog
        title: f_QSTR(qsTr("SaveFile"))
        selectExisting: false
        nameFilters: ["InI Files (*.ini)"]
        onAccepted: osdProc.saveConfigFile(Shell.localFile(fileUrl), osdPage.f_osdJson())
    }

    // A fresh colour dialog for every choice.
    Component {
        id: colorDialogComponent
        ColorDialog {
            modality: Qt.ApplicationModal
            property var swatch
            property var label
            onAccepted: {
                swatch.color = color
                label.text = "{" + color.toString().toUpperCase() + "}"
                destroy()
            }
            onRejected: destroy()
        }
    }
    function f_chooseColor(title, swatch, label) {
        var dialog = colorDialogComponent.createObject(osdPage, {"title": title, "swatch": swatch, "label": label,
                                                                 "color": swatch.color})
        dialog.open()
    }

    component OsdLabel: Text {
        color: gFontColor
        font.family: glfontFamily
        verticalAlignment: Text.AlignVCenter
    }
    component Frame: Rectangle {
        Layout.fillWidth: true
        color: "transparent"
        radius: 5
        border.width: 1.5
        border.color: gFontColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: glDialogSpace

        OsdLabel { text: f_QSTR(qsTr("OSD Title")) }
        Frame {
            Layout.preferredHeight: m_unit * 14
            GridLayout {
                anchors.fill: parent
                anchors.margins: glDialogSpace
                columns: 8
                FlatCheckBox { id: osdSwitch; objectName: "osdSwitch"; checked: true; Layout.columnSpan: 8
                    text: f_QSTR(qsTr("OSD ON/OFF")) }
                OsdLabel { text: "X" }
                FlatSpinBox { id: posX; objectName: "osdPosX"; minimumValue: 0; maximumValue: 65535; Layout.fillWidth: true }
                OsdLabel { text: "Y" }
                FlatSpinBox { id: posY; objectName: "osdPosY"; minimumValue: 0; maximumValue: 65535; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Width")) }
                FlatSpinBox { id: osdWidth; objectName: "osdWidth"; minimumValue: 0; maximumValue: 3840; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Height")) }
                FlatSpinBox { id: osdHeight; objectName: "osdHeight"; minimumValue: 0; maximumValue: 3200; Layout.fillWidth: true }
                FlatCheckBox { id: fontTransparent; objectName: "osdFontTransparent"; Layout.columnSpan: 4
                    text: f_QSTR(qsTr("Font Transparency ON/OFF")) }
                FlatButton { objectName: "osdFontColor"; Layout.columnSpan: 2; text: f_QSTR(qsTr("Font Color"))
                    onClicked: osdPage.f_chooseColor(f_QSTR(qsTr("Font Color")), fontSwatch, fontColorText) }
                Rectangle { id: fontSwatch; objectName: "osdFontSwatch"; color: "#ffffff"; border.color: "white"
                    implicitWidth: osdSwitch.height; implicitHeight: osdSwitch.height }
                OsdLabel { id: fontColorText; objectName: "osdFontColorText"; text: "{#FFFFFF}" }
                FlatCheckBox { id: bgTransparent; objectName: "osdBgTransparent"; Layout.columnSpan: 4
                    text: f_QSTR(qsTr("BackGround Transparency ON/OFF")) }
                FlatButton { objectName: "osdBgColor"; Layout.columnSpan: 2; text: f_QSTR(qsTr("BackGround Color"))
                    onClicked: osdPage.f_chooseColor(f_QSTR(qsTr("BG Color")), bgSwatch, bgColorText) }
                Rectangle { id: bgSwatch; objectName: "osdBgSwatch"; color: "#000000"; border.color: "white"
                    implicitWidth: osdSwitch.height; implicitHeight: osdSwitch.height }
                OsdLabel { id: bgColorText; objectName: "osdBgColorText"; text: "{#000000}" }
                OsdLabel { text: f_QSTR(qsTr("Roll Speed")) }
                FlatSpinBox { id: rollSpeed; objectName: "osdRollSpeed"; minimumValue: 1; maximumValue: 16; value: 1
                    Layout.columnSpan: 3; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Roll")) }
                FlatComboBox { id: rollBox; objectName: "osdRoll"; editable: false; model: rollModel; textRole: "text"
                    Layout.columnSpan: 3; Layout.fillWidth: true }
            }
        }

        OsdLabel { text: f_QSTR(qsTr("Font Set")) }
        Frame {
            Layout.preferredHeight: m_unit * 3.5
            GridLayout {
                anchors.fill: parent
                anchors.margins: glDialogSpace
                columns: 8
                OsdLabel { text: f_QSTR(qsTr("Font")) }
                FlatComboBox { id: fontBox; objectName: "osdFont"; editable: false; model: Qt.fontFamilies()
                    Layout.fillWidth: true; Layout.columnSpan: 2 }
                OsdLabel { text: f_QSTR(qsTr("Font Type")) }
                FlatComboBox { id: styleBox; objectName: "osdFontType"; editable: false; model: styleModel
                    textRole: "text"; Layout.fillWidth: true; Layout.columnSpan: 2 }
                FlatCheckBox { id: strikeOut; objectName: "osdStrikeOut"; text: f_QSTR(qsTr("Strike Out")) }
                FlatCheckBox { id: underLine; objectName: "osdUnderLine"; text: f_QSTR(qsTr("Under Line")) }
            }
        }

        OsdLabel { text: f_QSTR(qsTr("Input Info")) }
        Frame {
            Layout.preferredHeight: m_unit * 9
            GridLayout {
                anchors.fill: parent
                anchors.margins: glDialogSpace
                columns: 8
                OsdLabel { text: f_QSTR(qsTr("Line 1")) }
                FlatTextField { id: line1; objectName: "osdLine1"; text: "Hello."; Layout.columnSpan: 5; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Size")) }
                FlatSpinBox { id: size1; objectName: "osdSize1"; minimumValue: 1; maximumValue: 1000; value: 20; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Line 2")) }
                FlatTextField { id: line2; objectName: "osdLine2"; Layout.columnSpan: 5; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Size")) }
                FlatSpinBox { id: size2; objectName: "osdSize2"; minimumValue: 1; maximumValue: 1000; value: 20; Layout.fillWidth: true }
                OsdLabel { text: f_QSTR(qsTr("Alignment")) }
                FlatComboBox { id: alignBox; objectName: "osdAlignment"; editable: false; model: alignModel
                    textRole: "text"; Layout.columnSpan: 3; Layout.fillWidth: true }
                FlatButton { objectName: "osdImport"; Layout.columnSpan: 2; text: f_QSTR(qsTr("Import Input Info"))
                    onClicked: importDialog.open() }
                FlatButton { objectName: "osdExport"; Layout.columnSpan: 2; text: f_QSTR(qsTr("Save Input Info"))
                    onClicked: exportDialog.open() }
            }
        }

        Frame {
            Layout.preferredHeight: m_unit * 3.5
            GridLayout {
                anchors.fill: parent
                anchors.margins: glDialogSpace
                columns: 4
                FlatButton { objectName: "osdSaveToDevice"; Layout.fillWidth: true; text: f_QSTR(qsTr("Save To Device"))
                    onClicked: saveForm.show() }
                FlatButton { objectName: "osdClear"; Layout.fillWidth: true; text: f_QSTR(qsTr("Clear OSD"))
                    onClicked: clearForm.show() }
                FlatButton { objectName: "osdSaveToComputer"; Layout.fillWidth: true; text: f_QSTR(qsTr("Save To Computer"))
                    onClicked: osdPage.f_saveToComputer() }
                FlatButton { objectName: "osdApply"; Layout.fillWidth: true; text: f_QSTR(qsTr("Apply"))
                    onClicked: osdPage.f_apply() }
            }
        }
        Item { Layout.fillHeight: true }
    }
}
