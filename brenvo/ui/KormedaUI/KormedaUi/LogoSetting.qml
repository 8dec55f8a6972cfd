import QtQuick 2.12
import updatetool.logoSet 1.0

// Makes a logo file from a picture of at most 256 x 128.
PictureToolPage {
    id: logoPage
    objectName: "logoPage"
    pathText: f_QSTR(qsTr("Path:"))
    fileText: f_QSTR(qsTr("File (*BMP)"))
    openFileText: f_QSTR(qsTr("OpenFile"))
    colorButtonText: f_QSTR(qsTr("Select Background Color"))
    colorTitle: f_QSTR(qsTr("BG Color"))
    transparencyText: f_QSTR(qsTr("Transparency ON/OFF"))
    makeText: f_QSTR(qsTr("Logo Make"))
    notExistText: f_QSTR(qsTr("The File Do Not Exists."))
    sizeText: f_QSTR(qsTr("The Image Size Must Not Exceed 256 x128."))
    successText: f_QSTR(qsTr("Make Logo File Success."))
    failText: f_QSTR(qsTr("Make Logo File Fail."))
    helpText: f_QSTR(qsTr("1.LOGO's image format requirement: a 24 bits in BMP format and the resolution (total pixel size) of the image is not allowed be exceed 256X128.")) + "\n"
              + f_QSTR(qsTr("2.The background should be solid color, and the default is pure white.")) + "\n"
              + f_QSTR(qsTr("3.The NO. of the generated file, which is from 1 to 50. The NO. must be generated in sequence, that means it is not allow to be interrupted.")) + "\n"
              + f_QSTR(qsTr("4.The generated file should be saved into the root directory of USB disk that named as “#####\\LOGO”. If there is no this directory, a new one should be built on U disk.")) + "\n"
              + f_QSTR(qsTr("5.When finished the Custom Logo, please insert the U disk into the USB port on the Comm. Board of device. And import into the device through menu operations.")) + "\n"
              + f_QSTR(qsTr("6.The format of U Disk must be FAT32.")) + "\n"
              + f_QSTR(qsTr("Notes: \"#####\" will be named, according to the name of equipment you use. For example: while the device is JURLA,\"#####” named as \"JURLA\"; while the device is GISKO,\"####\" named as “GISKO\"."))
    checkExist: function(path) { return logoMaker.checkFileExist(path) }
    checkSize: function(path) { return logoMaker.checkFileSize(path) }
    readParams: function() { return uiprocCofig.readLogoParams() }
    writeParams: function(json) { uiprocCofig.writeLogoParams(json) }
    makeForm: logoForm

    UiprocLogoSet { id: logoMaker }
    MakeLogoForm { id: logoForm; maker: logoMaker }
}
