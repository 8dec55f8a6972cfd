import QtQuick 2.12
import updatetool.effectSet 1.0

// Makes an effect mask file; the FROPA device takes a one-bit mask against white.
PictureToolPage {
    id: effectPage
    objectName: "effectPage"
    frameHeight: gSizeFactor * 9
    deviceText: f_QSTR(qsTr("Device:"))
    pathText: f_QSTR(qsTr("Path:"))
    fileText: f_QSTR(qsTr("File (*BMP)"))
    openFileText: f_QSTR(qsTr("OpenFile"))
    colorButtonText: f_QSTR(qsTr("Select Background Color"))
    colorTitle: f_QSTR(qsTr("BG Color"))
    makeText: f_QSTR(qsTr("Effect Make"))
    notExistText: f_QSTR(qsTr("The File Do Not Exists."))
    successText: f_QSTR(qsTr("Make Effect File Success."))
    failText: f_QSTR(qsTr("Make Effect File Fail."))
    helpText: f_QSTR(qsTr("1.Special graphic image format is 24 bits BMP format bitmap,photo size cannot be more than the output resolution.")) + "\n"
              + f_QSTR(qsTr("2.The background should be solid color, and the default is pure white.")) + "\n"
              + f_QSTR(qsTr("3.There can be only one graphics, does not support multiple graphics, graphical location in the upper left corner,the best location convenient later stage.")) + "\n"
              + f_QSTR(qsTr("4.The NO. of the generated file, which is from 14 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.")) + "\n"
              + f_QSTR(qsTr("5.The generated file should be saved into the root directory of USB disk that named as “#####\\EFFECT”. If there is no this directory, a new one should be built on U disk.")) + "\n"
              + f_QSTR(qsTr("6.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.")) + "\n"
              + f_QSTR(qsTr("7.The format of U Disk must be FAT32.")) + "\n"
              + f_QSTR(qsTr("Notes: \"#####\" will be named, according to the name of equipment you use. For example: while the device is JURLA,\"#####” named as \"JURLA\"; while the device is GISKO,\"####\" named as “GISKO\"."))
    checkExist: function(path) { return effectMaker.checkFileExist(path) }
    readParams: function() { return uiprocCofig.readEffectParams() }
    writeParams: function(json) {
        uiprocCofig.writeEffectParams(json)
        effectForm.m_isMone = device === 2
    }
    makeForm: effectForm
    restoreDevice: function(json) {
        if (json["device"])
            f_setDevice(json["device"])
        if (json["bgColor"])
            f_setColor(json["bgColor"])
        if (json["device"] === 2) {
            f_setColorEnabled(false)
            f_setColor("#FFFFFF")
        } else {
            f_setColorEnabled(true)
        }
        if (json["sourceFile"])
            f_setPath(json["sourceFile"])
    }

    UiprocEffectSet { id: effectMaker }
    MakeEffectForm { id: effectForm; maker: effectMaker }
}
