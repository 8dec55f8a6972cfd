import QtQuick 2.12
import updatetool.stillSet 1.0

// Makes a still file from a picture of at most 128 x 128.
PictureToolPage {
    id: stillPage
    objectName: "stillPage"
    pathText: f_QSTR(qsTr("Path:"))
    fileText: f_QSTR(qsTr("File (*BMP)"))
    openFileText: f_QSTR(qsTr("OpenFile"))
    colorButtonText: f_QSTR(qsTr("Select Background Color"))
    colorTitle: f_QSTR(qsTr("BG Color"))
    transparencyText: f_QSTR(qsTr("Transparency ON/OFF"))
    makeText: f_QSTR(qsTr("STILL Make"))
    notExistText: f_QSTR(qsTr("The File Do Not Exists."))
    sizeText: f_QSTR(qsTr("The Image Size Must Not Exceed 128 x128."))
    successText: f_QSTR(qsTr("Make Still File Success."))
    failText: f_QSTR(qsTr("Make Still File Fail."))
    helpText: f_QSTR(qsTr("1.STILL's image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.")) + "\n"
              + f_QSTR(qsTr("2.The background should be solid color, and the default is pure white.")) + "\n"
              + f_QSTR(qsTr("3.The NO. of the generated file, which is from 1 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.")) + "\n"
              + f_QSTR(qsTr("4.The generated file should be saved into the root directory of USB disk that named as “#####\\STILL”. If there is no this directory, a new one should be built on U disk.")) + "\n"
              + f_QSTR(qsTr("5.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.")) + "\n"
              + f_QSTR(qsTr("6.The format of U Disk must be FAT32.")) + "\n"
              + f_QSTR(qsTr("Notes: \"#####\" will be named, according to the name of equipment you use. For example: while the device is JURLA,\"#####” named as \"JURLA\"; while the device is GISKO,\"####\" named as “GISKO\"."))
    checkExist: function(path) { return stillMaker.checkFileExist(path) }
    checkSize: function(path) { return stillMaker.checkFileSize(path) }
    readParams: function() { return uiprocCofig.readStillParams() }
    writeParams: function(json) { uiprocCofig.writeStillParams(json) }
    makeForm: stillForm

    UiprocStillSet { id: stillMaker }
    MakeStillForm { id: stillForm; maker: stillMaker }
}
